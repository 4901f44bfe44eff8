#pragma once
// The frame pictures of the main window, drawn at the size of a window of 890 × 607 pixels; with a
// faktor of 2 the same drawing at twice that size, for screens of two device pixels to a pixel.

#include <QImage>

namespace Skinmaler {

inline constexpr int Kopfbreite = 863;  // stretched over the window right of the upper corner
inline constexpr int Fussbreite = 830;  // stretched over the window right of the lower corner
inline constexpr int Seitenhoehe = 480; // stretched over the side panel's height

QImage Kopf(int faktor = 1);             // title strip: drag strip on top, a name plate under the title
QImage Ecke_Oben_Links(int faktor = 1);  // 27 × 100, shown at its own size
QImage Ecke_Unten_Links(int faktor = 1); // 60 × 27, shown at its own size
QImage Fuss(int faktor = 1);
QImage Seitenleiste(int faktor = 1);

} // namespace Skinmaler
