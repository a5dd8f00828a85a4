#pragma once

#include <QClipboard>
#include <QString>

class QMimeData;

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
};

class SystemClipboard final : public Clipboard
{
public:
    void setText(const QString& text) override;
};

// More characters than this of a paste or a drop are never looked at: the name has sixteen cells, and
// what is left out is counted only up to LeftOutBound.
constexpr qsizetype LeftOutBound = 10'000;
constexpr qsizetype PastedCharacters = LeftOutBound + 1'000;

// The start of a pasted or dropped text, as far as the program uses it.
struct PastedText {
    QString text;     // at most PastedCharacters whole characters
    bool cut = false; // the text went on: more than LeftOutBound characters were left out

    friend bool operator==(const PastedText&, const PastedText&) = default;
};

// The text a drag or the clipboard offers. Bytes in UTF-8 are decoded only as far as PastedCharacters;
// the one copy of the whole text is the one the platform hands over.
[[nodiscard]] PastedText pastedText(const QMimeData* mime);
[[nodiscard]] PastedText clipboardText(QClipboard::Mode mode = QClipboard::Clipboard);
