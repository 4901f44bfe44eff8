#pragma once
// Draws the stones of the three stone sets, each on the black board: at 32 × 32 for the board's
// cells and the same drawing at 128 × 128 for boards shown larger.

#include <QImage>

enum class TSteinart {
    Kugeln,     // shaded balls
    Edelsteine, // cut octagonal gems
    Formen,     // one shape per colour, far apart in brightness, for red-green colour blindness
};

inline constexpr int Steingroesse = 32;
inline constexpr int Grosse_Steingroesse = 128;
inline constexpr int Farbenanzahl = 5;

// farbe: 0 to 4 in the order blue, yellow, green, purple, red. A highlighted stone is brighter and
// glows, so that the selected group stands out while every stone keeps its colour.
// groesse: the width and height of the picture; the stone is drawn for 32 and scaled as a drawing.
QImage Stein_Malen(TSteinart art, int farbe, bool markiert, int groesse = Steingroesse);
