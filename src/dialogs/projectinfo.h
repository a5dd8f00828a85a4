#pragma once

#include <QString>

// This project's own contact details, shown by the help and about windows and named in the README.
namespace ProjectInfo
{
inline const QString EmailAddress = QStringLiteral("glintwork@hueweave.org");
inline const QString HomePage = QStringLiteral("https://hueweave.org/glintwork/");
// Translated where it is shown, once the desktop's language is loaded.
inline constexpr const char* CreditLine = QT_TRANSLATE_NOOP("ProjectInfo", "Made by the Hueweave project");
} // namespace ProjectInfo

class QLabel;
class QPoint;
class QRect;
class QWidget;

inline constexpr const char* ContactPrompt =
    QT_TRANSLATE_NOOP("ProjectInfo", "Problems, Comments, suggestions? Email:");

// The program's logo at its own size.
QLabel* addLogo(QWidget* parent, const char* name, QPoint at);

// The contact prompt over two lines, with the e-mail address in bold beside "Email:" on the second, a
// space after it (at `address` unless the word reaches further).
void addContact(QWidget* parent, const char* promptName, QRect prompt, const char* addressName,
                QPoint address);
