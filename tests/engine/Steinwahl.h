#pragma once
// For the tests that click on a dealt board: where a stone of a group stands, and how many stones a
// click highlighted.

#include "Spielregeln.h"

#include <cstdint>
#include <optional>

inline int Markierte(const TSpielstand& stand)
{
    int anzahl = 0;
    for (const auto& spalte : stand.Feld)
        for (std::uint8_t code : spalte)
            anzahl += Ist_Markiert(code);
    return anzahl;
}

// The first cell where passt holds, column by column from erste to letzte, each from the top.
template <class TOrt, class TPasst>
std::optional<TOrt> Erste_Zelle(const TPasst& passt, int erste = 0, int letzte = Spaltenanzahl - 1)
{
    for (int spalte = erste; spalte <= letzte; ++spalte)
        for (int zeile = 0; zeile < Zeilenanzahl; ++zeile)
            if (passt(spalte, zeile))
                return TOrt{spalte, zeile};
    return std::nullopt;
}

// A plain stone of a group whose left neighbour, where it has one, has another colour, searched
// as Erste_Zelle.
template <class TOrt>
std::optional<TOrt> Gruppenstein(const TSpielregeln& regeln, int erste = 0, int letzte = Spaltenanzahl - 1)
{
    return Erste_Zelle<TOrt>(
        [&regeln](int spalte, int zeile) {
            const std::uint8_t code = regeln.Code(spalte, zeile);
            return Ist_Stein(code) && regeln.Hat_Gleichen_Nachbarn(spalte, zeile)
                   && (spalte == 0 || regeln.Code(spalte - 1, zeile) != code);
        },
        erste, letzte);
}
