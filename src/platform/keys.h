#pragma once

class QKeyEvent;

// The digit printed on the physical key of the keyboard's digit row that sent this event, whatever
// the layout makes that key type (a French layout types "&" on the key that carries "1"); 0 for any
// other key, or where the platform does not say which key it was.
[[nodiscard]] int digitRowKey(const QKeyEvent& event);
