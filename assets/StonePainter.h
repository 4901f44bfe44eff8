#pragma once
// Draws the 32 × 32 stones of the three stone sets, each on the black board.

#include <QImage>

enum class StoneStyle {
    Spheres, // shaded balls
    Gems,    // cut octagonal gems
    Shapes,  // one shape per colour, far apart in brightness, for red-green colour blindness
};

inline constexpr int StoneSize = 32;
inline constexpr int StoneColourCount = 5;

// colour: 0 to 4 in the order blue, yellow, green, purple, red. A highlighted stone is brighter and
// glows, so that the selected group stands out while every stone keeps its colour.
QImage paintStone(StoneStyle style, int colour, bool highlighted);
