#pragma once
// The stone sets the program ships: one folder each beside the program, ten bitmaps per folder and
// beside each its larger picture, Steine<number>@4x.bmp.

#include "Steinmaler.h"

#include <QImage>
#include <array>

struct TSteinsatz {
    const char* Ordner; // begins with SET, so that the program finds it
    TSteinart Art;
};

inline constexpr std::array<TSteinsatz, 3> Steinsaetze = {{
    {"SET1_Kugeln", TSteinart::Kugeln},
    {"SET2_Edelsteine", TSteinart::Edelsteine},
    {"SET3_Formen", TSteinart::Formen},
}};

inline constexpr int Steindateianzahl = 10;

// The picture of file Steine<nummer>.bmp: numbers 1 to 5 the plain colours, 6 to 10 the same colours
// highlighted, the cell codes of the board. groesse: Steingroesse, or Grosse_Steingroesse for the
// larger picture.
QImage Steinbild(TSteinart art, int nummer, int groesse = Steingroesse);
