#pragma once

#include "name/gamerules.h"

#include <QString>

// The code Code and Apply use for a name whose code does not fit, chosen exactly among every code that the
// game draws the same (each visible character in its colour, no typed caret made a code), by, in order:
// the most of the name's visible characters, the first ones first, that the server keeps whole in their
// colours (a black one in any colour on a server that removes black); then whether it keeps any visible
// character at all; then, where it does, the most of the name's spaces that it keeps; then the fewest
// bytes. When no code keeps the whole name, the code holds just what the server keeps: the characters it
// cuts are left out, and no colour code is left without a character after it. `bytes` is the most a server
// keeps. A name of more than 64 visible characters, which no sixteen
// cells make, is returned as it is.
[[nodiscard]] QString bestCode(const QString& code, const ServerRule& rule, int bytes = ServerNameBytes);

// The code that Code and Apply use: the plain code while it fits on a server and no code keeps more of the
// name there (the best code's order, bytes aside), else the best code.
[[nodiscard]] QString gameCode(const QString& plainCode, const ServerRule& rule);

// What the server makes of the code that Code and Apply use, saying where it leaves out the name's end.
[[nodiscard]] ServerName gameServerName(const QString& plainCode, const ServerRule& rule);
