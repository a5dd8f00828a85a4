#include "platform/keys.h"

#include <QKeyEvent>

QKeySequence colourKeys(int paletteNumber, bool wholeName)
{
    const auto digit = Qt::Key(Qt::Key_0 + paletteNumber);
    return wholeName ? QKeySequence(Qt::CTRL | Qt::SHIFT | digit) : QKeySequence(Qt::CTRL | digit);
}

QString shownKeys(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

int digitRowKey(const QKeyEvent& event)
{
    const quint32 code = event.nativeScanCode();
#if defined(Q_OS_WIN)
    // Set 1 scan codes: 0x02 for "1" to 0x0B for "0".
    constexpr quint32 First = 0x02;
#else
    // X11 and Wayland both report XKB key codes, the kernel's plus 8: 10 for "1" to 19 for "0".
    // Events made up by a program carry 0.
    constexpr quint32 First = 10;
#endif
    if (code < First || code > First + 9)
        return 0;
    return int((code - First + 1) % 10);
}
