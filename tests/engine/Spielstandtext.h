#pragma once
// Small positions for the engine tests, written as rows from top to bottom: '1' to '5' a stone,
// 'a' to 'e' the same colours highlighted, '.' an empty cell. Rows given are the bottom rows;
// missing rows above are empty, and short rows are padded with empty cells on the right.

#include "Spielstand.h"

#include <cstdint>
#include <string>
#include <vector>

inline std::uint8_t Code_Aus_Zeichen(char z)
{
    if (z >= '1' && z <= '5')
        return std::uint8_t(z - '0');
    if (z >= 'a' && z <= 'e')
        return std::uint8_t(z - 'a' + 6);
    return Leer;
}

inline char Zeichen_Aus_Code(std::uint8_t code)
{
    if (Ist_Stein(code))
        return char('0' + code);
    if (Ist_Markiert(code))
        return char('a' + code - 6);
    return '.';
}

inline TSpielstand Stand_Aus_Zeilen(const std::vector<std::string>& zeilen, int erste = 0, int letzte = 22)
{
    TSpielstand stand{};
    for (auto& spalte : stand.Feld)
        spalte.fill(Leer);
    const int oben = Zeilenanzahl - int(zeilen.size());
    for (int z = 0; z < int(zeilen.size()); ++z)
        for (int s = 0; s < int(zeilen[z].size()) && s < Spaltenanzahl; ++s)
            stand.Feld[s][oben + z] = Code_Aus_Zeichen(zeilen[z][s]);
    stand.Anzahl.fill(0);
    for (const auto& spalte : stand.Feld)
        for (auto code : spalte)
            if (code != Leer)
                ++stand.Anzahl[(code - 1) % Markiert_Versatz];
    stand.Gesamt = 0;
    stand.Erste_Spalte = erste;
    stand.Letzte_Spalte = letzte;
    return stand;
}

// The bottom rows of a position as text, in the notation above, trailing empty cells cut.
inline std::vector<std::string> Zeilen_Aus_Stand(const TSpielstand& stand, int anzahl)
{
    std::vector<std::string> zeilen;
    for (int z = Zeilenanzahl - anzahl; z < Zeilenanzahl; ++z) {
        std::string zeile;
        for (int s = 0; s < Spaltenanzahl; ++s)
            zeile += Zeichen_Aus_Code(stand.Feld[s][z]);
        zeile.erase(zeile.find_last_not_of('.') + 1);
        zeilen.push_back(zeile);
    }
    return zeilen;
}
