#include "Steinwege.h"

#include <array>

namespace {

// The stones of one column after the fall, from the bottom up.
std::vector<TSteinweg> Fallen(const TSpielstand& vorher, int spalte)
{
    std::vector<TSteinweg> wege;
    for (int zeile = Letzte_Zeile; zeile >= 0; --zeile) {
        const std::uint8_t code = vorher.Feld[std::size_t(spalte)][std::size_t(zeile)];
        if (Ist_Stein(code))
            wege.push_back({code, spalte, zeile, spalte, Letzte_Zeile - int(wege.size())});
    }
    return wege;
}

} // namespace

std::vector<TSteinweg> Steinwege(const TSpielstand& Vorher)
{
    std::array<std::vector<TSteinweg>, Spaltenanzahl> spalten;
    for (int s = 0; s < Spaltenanzahl; ++s)
        spalten[std::size_t(s)] = Fallen(Vorher, s);
    // The columns that keep stones from 0 to 12 end in column 12; those right of it follow, in
    // column 12 itself only when no column left of it keeps a stone.
    std::array<int, Spaltenanzahl> ziel{};
    int links = Mittelspalte;
    for (int s = Mittelspalte; s >= 0; --s)
        if (!spalten[std::size_t(s)].empty())
            ziel[std::size_t(s)] = links--;
    int rechts = links == Mittelspalte ? Mittelspalte : Mittelspalte + 1;
    for (int s = Mittelspalte + 1; s < Spaltenanzahl; ++s)
        if (!spalten[std::size_t(s)].empty())
            ziel[std::size_t(s)] = rechts++;
    std::vector<TSteinweg> wege;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (TSteinweg weg : spalten[std::size_t(s)]) {
            weg.Zielspalte = ziel[std::size_t(s)];
            wege.push_back(weg);
        }
    return wege;
}
