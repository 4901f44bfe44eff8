#pragma once
// The frame pictures of the main window, drawn at the size of a window of 890 × 607 pixels.

#include <QImage>

namespace SkinPainter {

inline constexpr int HeaderWidth = 863; // stretched over the window right of the upper corner
inline constexpr int FootWidth = 830;   // stretched over the window right of the lower corner
inline constexpr int PanelHeight = 480; // stretched over the side panel's height

QImage header();      // title strip: drag strip on top, a name plate under the title
QImage upperCorner(); // 27 × 100, shown at its own size
QImage lowerCorner(); // 60 × 27, shown at its own size
QImage foot();
QImage sidePanel();

} // namespace SkinPainter
