#pragma once
// The board as the search plays it: the same rules as the rules engine, made for speed. One byte
// per cell in a flat array with a border of empty cells, each column stored from the bottom up,
// groups listed by union-find and flooded with an explicit stack, no highlight, no undo history,
// no observer; a copy is a few hundred bytes, so the search copies positions, never takes back.

#include "Spielstand.h"

#include <array>
#include <cstdint>

// One group that can be removed: a cell of it, its colour and its size.
struct TGruppe {
    std::uint16_t Feld;
    std::uint8_t Farbe;
    std::uint16_t Groesse;
};

class TSuchbrett {
public:
    // Columns are 16 cells apart: rows 0 to 14 counted from the bottom, then one empty cell that
    // borders the column above and the next column below. Column −1 and column 23 stay empty.
    static constexpr int Abstand = 16;
    static constexpr int Zellenanzahl = (Spaltenanzahl + 2) * Abstand;
    // Most groups a board can hold: every group has two stones at least.
    static constexpr int Hoechstens_Gruppen = Spaltenanzahl * Zeilenanzahl / 2;
    static constexpr std::uint8_t Leer_Feld = 0;

    // The position of the engine; a highlighted stone counts as its plain colour.
    explicit TSuchbrett(const TSpielstand& Stand);

    static constexpr int Feld(int Spalte, int Zeile) { return (Spalte + 1) * Abstand + (Letzte_Zeile - Zeile); }
    static constexpr int Spalte(int feld) { return feld / Abstand - 1; }
    static constexpr int Zeile(int feld) { return Letzte_Zeile - feld % Abstand; }

    // The engine's cell code at a cell: 1 to 5 a stone, Leer none.
    std::uint8_t Code(int Spalte, int Zeile) const;
    std::uint8_t Farbe(int feld) const { return Zellen[feld]; }
    std::uint32_t Punkte() const { return Gesamt; }
    int Anzahl(std::uint8_t Farbe) const { return Steine[Farbe - 1]; }
    int Steinanzahl() const;
    // Stones in the column, from the bottom cell Feld(Spalte, Letzte_Zeile) upwards.
    int Hoehe_In(int Spalte) const { return Hoehe[Spalte]; }

    // The k-th stone, counted column by column from the bottom, k from 0 to Steinanzahl() − 1.
    int Stein(int k) const;
    // Whether the stone at the cell has a neighbour of its colour, so that it belongs to a group.
    bool In_Gruppe(int feld) const
    {
        const std::uint8_t f = Zellen[feld];
        return Zellen[feld - 1] == f || Zellen[feld + 1] == f || Zellen[feld - Abstand] == f
               || Zellen[feld + Abstand] == f;
    }
    // Writes every group of two stones or more into Ziel, each with its lowest cell, and returns how
    // many there are.
    int Gruppen(TGruppe* Ziel) const;
    // True while two neighbouring cells share a colour.
    bool Zug_Moeglich() const;
    // The lowest cell of the group at the cell, the same for each of its cells.
    int Erstes(int feld) const;
    // Size of the group at the cell; 1 for a lone stone, 0 for an empty cell.
    int Groesse(int feld) const;
    // Removes the group at the cell (two stones at least): stones fall, columns close up towards
    // column 12. Returns the points it gave.
    std::uint32_t Entfernen(int feld);

    // A number that differs between positions with high probability.
    std::uint64_t Kennung() const;

private:
    template <typename Besuch>
    int Fuellen(int start, std::uint64_t* gesehen, Besuch&& besuch) const;
    void Spalte_Setzen(int Spalte);
    void Spalten_Schliessen();

    std::array<std::uint8_t, Zellenanzahl> Zellen{};
    std::array<std::uint8_t, Spaltenanzahl> Hoehe{};
    std::array<std::int16_t, Farbenanzahl> Steine{};
    std::uint32_t Gesamt = 0;
};
