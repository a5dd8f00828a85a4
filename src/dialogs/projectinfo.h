#pragma once

#include <QString>

// This project's own contact details, shown by the help and about windows and named in the README.
namespace ProjectInfo
{
inline const QString EmailAddress = QStringLiteral("glintwork@hueweave.org");
inline const QString HomePage = QStringLiteral("https://hueweave.org/glintwork/");
inline const QString CreditLine = QStringLiteral("Made by the Hueweave project");
} // namespace ProjectInfo

class QLabel;

inline const QString ContactPrompt = QStringLiteral("Problems, Comments suggestions? Email:");

// The prompt takes two lines, "Email:" on the second, where the address stands beside it.
void fitContactPrompt(QLabel* label);
