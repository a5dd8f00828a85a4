/*
 * Declares the four help-window texts, each returned freshly translated.
 */
#pragma once

#include <QString>

namespace HelpTopics
{
[[nodiscard]] QString initialText();
[[nodiscard]] QString gettingStarted();
[[nodiscard]] QString usingYourName();
[[nodiscard]] QString findingNameCode();
} // namespace HelpTopics
