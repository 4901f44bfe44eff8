#pragma once
// Where each stone goes when the highlighted group of a position is removed: the stones above the
// gap fall, keeping their order, and the columns left close up towards column 12 as the rules close
// them. A picture of the move is drawn from it; the rules themselves never ask.

#include "Spielstand.h"

#include <cstdint>
#include <vector>

struct TSteinweg {
    std::uint8_t Code;
    int Spalte;
    int Zeile;
    int Zielspalte;
    int Zielzeile;

    bool operator==(const TSteinweg&) const = default;
};

// The ways of every stone that stays when the highlighted cells of Vorher are removed, column by
// column from the left, each from the bottom up. A stone that does not move has its own cell as
// its goal; the highlighted stones vanish and have no way.
std::vector<TSteinweg> Steinwege(const TSpielstand& Vorher);
