#pragma once
// Draws the stones of the three stone sets, each on the black board: at 32 × 32 for the board's
// cells and the same drawing at 128 × 128 for boards shown larger.

#include <QImage>

enum class StoneStyle {
    Spheres, // shaded balls
    Gems,    // cut octagonal gems
    Shapes,  // one shape per colour, far apart in brightness, for red-green colour blindness
};

inline constexpr int StoneSize = 32;
inline constexpr int LargeStoneSize = 128;
inline constexpr int StoneColourCount = 5;

// colour: 0 to 4 in the order blue, yellow, green, purple, red. A highlighted stone is brighter and
// glows, so that the selected group stands out while every stone keeps its colour.
// size: the width and height of the picture; the stone is drawn for 32 and scaled as a drawing.
QImage paintStone(StoneStyle style, int colour, bool highlighted, int size = StoneSize);
