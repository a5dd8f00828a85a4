#pragma once

class QApplication;
class QFont;
class QString;

// Wayland compositors may configure any window maximised, and Qt's own title bar there offers maximise
// on every window, fixed or not; a window that then keeps its fixed size breaks the protocol and the
// compositor ends the connection, and with it the program. So on Wayland every top-level window may
// take whatever size it is given, while its widgets keep their own fixed places. Where a title bar is
// drawn around the windows (Qt's own on Wayland, a window manager's on X11), a window narrower than its
// title is widened until the title shows whole.
void letCompositorSizeWindows(QApplication& app);

// The width a window needs for Qt's own Wayland title bar to show this title whole, the frame left out;
// enough too for the title bars of X11 window managers, which draw titles smaller, beside fewer buttons.
[[nodiscard]] int titleBarWidth(const QString& title, const QFont& font);
