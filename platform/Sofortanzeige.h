#pragma once
// A window shown and painted at once, while no event loop runs yet (the start-up). Under a window
// manager a shown window reaches the screen only later, and Qt paints nothing until it is there:
// the window system's answers are awaited first, with a limit, so that a display that never puts
// the window on the screen cannot hold up the start.

class QWidget;

// Shows the window, waits until it is on the screen (at most two seconds, handling no input on
// the way) and paints it. Later repaints of its controls reach the screen at once.
void Zeigen_Und_Malen(QWidget& Fenster);
