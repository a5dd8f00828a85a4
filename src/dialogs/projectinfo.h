#pragma once

#include <QString>

// This project's own contact details, shown by the help and about windows and named in the README.
namespace ProjectInfo
{
inline const QString EmailAddress = QStringLiteral("glintwork@hueweave.org");
inline const QString HomePage = QStringLiteral("https://hueweave.org/glintwork/");
inline const QString CreditLine = QStringLiteral("Made by the Hueweave project");
} // namespace ProjectInfo
