#pragma once

#include <QString>

class Clipboard;
class MessageBoxes;

// Shows the plain name code and, when the player says Yes, puts exactly that text on the clipboard.
void showNameCode(const QString& code, MessageBoxes& messages, Clipboard& clipboard);
