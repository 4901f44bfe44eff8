#pragma once
// The stone sets the program ships: one folder each beside the program, ten bitmaps per folder and
// beside each its larger picture, Steine<number>@4x.bmp.

#include "StonePainter.h"

#include <QImage>
#include <array>

struct StoneSet {
    const char* folder; // begins with SET, so that the program finds it
    StoneStyle style;
};

inline constexpr std::array<StoneSet, 3> StoneSets = {{
    {"SET1_Kugeln", StoneStyle::Spheres},
    {"SET2_Edelsteine", StoneStyle::Gems},
    {"SET3_Formen", StoneStyle::Shapes},
}};

inline constexpr int StoneFileCount = 10;

// The picture of file Steine<number>.bmp: numbers 1 to 5 the plain colours, 6 to 10 the same colours
// highlighted, the cell codes of the board. size: StoneSize, or LargeStoneSize for the larger picture.
QImage stoneImage(StoneStyle style, int number, int size = StoneSize);
