#pragma once
// The shading of the window frame as a function of one coordinate. The header and the foot vary
// only from row to row and the side panel only from column to column, so the program can stretch
// them along the other axis without distortion, and the corner pieces and button faces can repeat
// exactly the tone of the frame behind them.

#include <QColor>
#include <QImage>

namespace FrameTones {

inline constexpr int HeaderHeight = 100;
inline constexpr int DragStripHeight = 25;
inline constexpr int FootHeight = 27;
inline constexpr int PanelWidth = 154;

QColor header(int y);
QColor foot(int y);
QColor panel(int x);

// An image whose every row (or column) has the tone given for its index.
QImage rows(int width, int height, QColor (*tone)(int));
QImage columns(int width, int height, QColor (*tone)(int));

} // namespace FrameTones
