#pragma once
// What the controls share when they draw text: the format flags, the effect copies drawn under the
// text and the engraved look of a disabled control's text.

#include "Farben.h"
#include "TextTypen.h"

#include <vector>

// The DrawText flag for a horizontal placement.
unsigned DT_Ausrichtung(TAlignment alignment);

// The DrawText flags of a caption: tabs expanded, the placement, and words wrapped with `umbruch`.
unsigned Textformat(TAlignment alignment, bool umbruch);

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

// A disabled control's text: a highlight copy one pixel right and down, the text in shadow colour
// over it.
std::vector<TTextKopie> Gesperrter_Text();
