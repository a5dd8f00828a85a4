#pragma once

class QApplication;

// Wayland compositors may configure any window maximised, and Qt's own title bar there offers maximise
// on every window, fixed or not; a window that then keeps its fixed size breaks the protocol and the
// compositor ends the connection, and with it the program. So on Wayland every top-level window may
// take whatever size it is given, while its widgets keep their own fixed places. Elsewhere nothing
// changes.
void letCompositorSizeWindows(QApplication& app);
