/*
 * Maps a caption's alignment to DrawText flags and builds the offset, coloured copies that
 * controls draw in order under or as their text, for shadowed, raised, sunken and disabled looks.
 */
#include "Texteffekte.h"

#include "TextZeichnen.h"

unsigned DT_Ausrichtung(TAlignment alignment)
{
    switch (alignment) {
    case TAlignment::taRightJustify:
        return DT_RIGHT;
    case TAlignment::taCenter:
        return DT_CENTER;
    default:
        return DT_LEFT;
    }
}

unsigned Textformat(TAlignment alignment, bool umbruch)
{
    return DT_EXPANDTABS | (umbruch ? DT_WORDBREAK : 0) | DT_Ausrichtung(alignment);
}

std::vector<TTextKopie> Effektkopien(TTextStyle stil, TColor schattenfarbe, int schattenVon, int schattenBis)
{
    std::vector<TTextKopie> kopien;
    if (stil == TTextStyle::taShadow) {
        // Copies run from near to far. With 1 to 3 that is (1,1), (2,2) and (3,3), and a start
        // past the end gives no copies.
        for (int d = schattenVon; d <= schattenBis; ++d)
            kopien.push_back({d, d, schattenfarbe});
    } else if (stil == TTextStyle::taOuter || stil == TTextStyle::taInner) {
        const bool aussen = stil == TTextStyle::taOuter;
        kopien.push_back({-1, -1, aussen ? clWhite : clBlack});
        kopien.push_back({1, 1, aussen ? clBlack : clWhite});
    }
    return kopien;
}

std::vector<TTextKopie> Gesperrter_Text() { return {{1, 1, clBtnHighlight}, {0, 0, clBtnShadow}}; }
