#pragma once
// The picture of a removal over time: first the highlighted group shrinks away, then the stones
// above the gap fall, then the columns slide towards column 12, each with an ease-out. It is
// computed from the position before the removal alone; the rules have moved on at once, and the
// last frame is the board they left.

#include "Spielstand.h"
#include "Steinwege.h"

#include <cstdint>
#include <vector>

// A stone as one frame shows it: its code, its place in cells (fractions lie between two cells)
// and its size as a share of a cell, shrunk about the cell's centre.
struct TBildstein {
    std::uint8_t Code;
    double Spalte;
    double Zeile;
    double Groesse;

    bool operator==(const TBildstein&) const = default;
};

class TAnimation {
public:
    // The removal of the highlighted group of Vorher.
    explicit TAnimation(const TSpielstand& Vorher);

    // The whole length in milliseconds: the vanishing, and the fall and the slide where stones
    // fall or columns slide.
    int Dauer() const { return Schwunddauer + Falldauer + Schiebedauer; }
    // The stones of the frame at the time, in milliseconds from the start: the vanishing ones
    // first while they last, then every stone that stays.
    std::vector<TBildstein> Bild(int Zeit) const;

private:
    struct TSchwund {
        std::uint8_t Code;
        int Spalte;
        int Zeile;
    };

    std::vector<TSchwund> Schwund;
    std::vector<TSteinweg> Wege;
    int Schwunddauer;
    int Falldauer;
    int Schiebedauer;
};
