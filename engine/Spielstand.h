#pragma once
// The state of one game, copied whole by the undo history, its cell codes and its plain position.

#include <array>
#include <cstdint>

constexpr int Spaltenanzahl = 23;
constexpr int Zeilenanzahl = 15;
constexpr int Letzte_Zeile = Zeilenanzahl - 1;
// Empty columns close up towards this column from both sides (twelve columns left, ten right).
constexpr int Mittelspalte = 12;

// Cell codes: 1 to 5 a stone of that colour, 6 to 10 the same colour highlighted, 11 no stone.
enum Farbe : std::uint8_t { Blau = 1, Gelb = 2, Gruen = 3, Lila = 4, Rot = 5 };
constexpr std::uint8_t Farbenanzahl = 5;
constexpr std::uint8_t Markiert_Versatz = 5;
constexpr std::uint8_t Leer = 11;

constexpr bool Ist_Stein(std::uint8_t code) { return code >= 1 && code <= 5; }
constexpr bool Ist_Markiert(std::uint8_t code) { return code >= 6 && code <= 10; }

struct TSpielstand {
    // Column-major: Feld[column][row], column 0 leftmost, row 0 at the top.
    std::array<std::array<std::uint8_t, Zeilenanzahl>, Spaltenanzahl> Feld;
    // Stones of each colour still on the board; Anzahl[c - 1] for colour c.
    std::array<std::int32_t, Farbenanzahl> Anzahl;
    std::uint16_t Gesamt;
    std::int32_t Erste_Spalte;
    std::int32_t Letzte_Spalte;

    bool operator==(const TSpielstand&) const = default;
};

// The position with every highlighted stone back to its plain colour: what a position is worth
// comparing by, since a highlight changes no stone.
inline TSpielstand Ohne_Markierung(TSpielstand stand)
{
    for (auto& spalte : stand.Feld)
        for (std::uint8_t& code : spalte)
            if (Ist_Markiert(code))
                code = std::uint8_t(code - Markiert_Versatz);
    return stand;
}
