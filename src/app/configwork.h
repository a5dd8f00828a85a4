#pragma once

#include <QString>

#include <functional>

class Clipboard;
class MessageBoxes;
class QWidget;

// Runs work that reads the game's configs off the window's thread, so that the window keeps drawing and
// taking keys while it runs; returns once it is done. Message boxes and the clipboard that the work uses
// are handed over to the window's thread. When the work takes longer than a frame, the window says what it
// is doing (a label over `over`).
void runConfigWork(QWidget* over, MessageBoxes& messages, Clipboard& clipboard,
                   const std::function<void(MessageBoxes&, Clipboard&)>& work);

[[nodiscard]] QString readingConfigsText();
