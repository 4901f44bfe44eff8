#pragma once
// What the controls share when they draw text: the alignment flag and the effect copies drawn
// under the text.

#include "Farben.h"
#include "TextTypen.h"

#include <vector>

// The DrawText flag for a horizontal placement.
unsigned DT_Ausrichtung(TAlignment alignment);

// A copy of a text drawn for an effect: moved by (Dx, Dy), in one colour.
struct TTextKopie {
    int Dx;
    int Dy;
    TColor Farbe;
};

// The copies an effect draws under the text, in drawing order: for taShadow one at every distance
// from `schattenVon` to `schattenBis` right and down; for taOuter white up-left and black
// down-right (lit from the top left), for taInner the other way round (pressed in).
std::vector<TTextKopie> Effektkopien(TTextStyle stil, TColor schattenfarbe, int schattenVon, int schattenBis);
