#include "platform/clipboard.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QStringDecoder>

namespace
{

const QString Utf8Text = QStringLiteral("text/plain;charset=utf-8");

// Where the text's first `characters` whole characters end, or its size when it has fewer.
qsizetype endOfCharacters(QStringView text, qsizetype characters)
{
    qsizetype end = 0;
    for (qsizetype counted = 0; end < text.size() && counted < characters; ++counted)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return end;
}

PastedText cutText(QStringView text)
{
    const qsizetype end = endOfCharacters(text, PastedCharacters);
    return {text.first(end).toString(), end < text.size()};
}

PastedText decodeStart(const QByteArray& utf8)
{
    // In pieces, so that no more of the bytes is decoded than the characters need.
    constexpr qsizetype Piece = 4 * PastedCharacters;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text;
    qsizetype used = 0;
    while (used < utf8.size() && text.size() <= 2 * PastedCharacters) {
        const qsizetype size = std::min(Piece, utf8.size() - used);
        text += decoder.decode(QByteArrayView(utf8).sliced(used, size));
        used += size;
        if (endOfCharacters(text, PastedCharacters) < text.size())
            break;
    }
    PastedText start = cutText(text);
    start.cut = start.cut || used < utf8.size();
    return start;
}

} // namespace

void SystemClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

PastedText pastedText(const QMimeData* mime)
{
    if (!mime)
        return {};
    // Another program's text comes as bytes; asking for it as a string would decode all of it.
    if (mime->hasFormat(Utf8Text))
        return decodeStart(mime->data(Utf8Text));
    // This program's own, or text that is a string already: only its start is copied.
    return cutText(mime->text());
}

PastedText clipboardText(QClipboard::Mode mode)
{
    return pastedText(QGuiApplication::clipboard()->mimeData(mode));
}
