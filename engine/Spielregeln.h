#pragma once
// The rules engine: the board of 23 × 15 cells, dealing, highlighting and removing groups,
// falling stones, closing columns towards column 12, points, the move test and taking back.
// It knows no screen; every change of a cell is reported to the observer in the order made.

#include "Spielbeobachter.h"
#include "Spielstand.h"
#include "Stufen.h"
#include "Zufall.h"

#include <cstdint>

// What a board was dealt from: the generator's state before the first draw and the colours.
// Putting both back and dealing again gives the same board.
struct TAusgabe {
    std::uint32_t Startwert = 0;
    std::uint8_t Farbanzahl = 0;

    bool operator==(const TAusgabe&) const = default;
};

// How a game has been played since its board was dealt: removals (a redo is one too), removals
// taken back, hints shown. The rules keep no count; whoever hands the player the game does.
struct TZaehlung {
    std::uint16_t Zuege = 0;
    std::uint16_t Ruecknahmen = 0;
    std::uint16_t Tipps = 0;

    bool operator==(const TZaehlung&) const = default;
};

// A game as it can be kept and put back: the position, both histories, what its board was dealt
// from, the colours of the next board, and how it was played so far.
struct TPartie {
    TSpielstand Stand{};
    TStufen Verlauf;
    TStufen Vorwaerts;
    TAusgabe Ausgabe;
    std::uint8_t Farbanzahl = 5;
    TZaehlung Zaehlung;
};

class TSpielregeln {
public:
    explicit TSpielregeln(TSpielbeobachter* beobachter = nullptr);

    void Beobachter_Setzen(TSpielbeobachter* beobachter);

    // The generator that deals every board of this engine; the program seeds it once at start,
    // and each board continues where the last one left it.
    void Zufall_Setzen(std::uint32_t Startwert) { Zufall.Setzen(Startwert); }
    // Colours dealt on the next new board, 1 to 5, initially 5.
    void Farbanzahl_Setzen(std::uint8_t Anzahl) { Farben = Anzahl; }
    std::uint8_t Farbanzahl() const { return Farben; }
    // What the board in play was dealt from; all zero before the first board.
    const TAusgabe& Ausgabe() const { return Ausgeteilt; }

    // Empties the state and the undo history for a new game. No cell is reported.
    void Spiel_Zuruecksetzen();
    // Deals a stone into every cell, column by column, top to bottom, from the engine's generator
    // with its number of colours.
    void Spielfeld_Fuellen();
    // Deals the board that the seed and colours give, as Spielfeld_Fuellen did for them; the
    // engine's own generator and colour count stay as they are.
    void Spielfeld_Fuellen(const TAusgabe& Ausgabe);
    // Highlights the group of the plain stone at the cell; a lone stone stays as it is.
    void Auswahl_Treffen(int Spalte, int Zeile);
    // Turns every highlighted cell back into its plain colour.
    void Auswahl_Aufheben();
    // Removes the highlighted group that holds the cell: stones fall, columns close up.
    void Gruppe_Entfernen(int Spalte, int Zeile);
    // True while two neighbouring cells share a code.
    bool Zug_Moeglich() const;
    // Puts the newest saved state back; false when nothing is saved.
    bool Zug_Zuruecknehmen();
    // Puts back the removal taken back last, with its points; false when nothing was taken back
    // since the last removal or new game.
    bool Zug_Wiederherstellen();
    // The game in play, its position without the highlight.
    TPartie Partie() const;
    // Puts a kept game in place of the one in play: every cell is reported, then what the histories
    // allow and the counts.
    void Partie_Setzen(const TPartie& partie);
    // Puts a given position on the board; its highlighted cells count as the selection.
    // Nothing is reported.
    void Stand_Setzen(const TSpielstand& stand);

    // Points for a group of n stones: n(n+1)/2 in unsigned 16-bit arithmetic, 1 for n = 0.
    static std::uint16_t Gruppen_Punkte(std::uint16_t n);

    // Whether the stone at the cell shares its code with a neighbour within the column bounds.
    bool Hat_Gleichen_Nachbarn(int Spalte, int Zeile) const;

    const TSpielstand& Spielstand() const { return Stand; }
    std::uint8_t Code(int Spalte, int Zeile) const { return Stand.Feld[Spalte][Zeile]; }
    std::uint16_t Auswahl() const { return Auswahl_Punkte; }
    const TStufen& Stufen() const { return Verlauf; }
    // The states after the removals taken back, the one to put back first as the newest.
    const TStufen& Wiederholbare() const { return Vorwaerts; }

    static bool Auf_Dem_Feld(int Spalte, int Zeile)
    {
        return Spalte >= 0 && Spalte < Spaltenanzahl && Zeile >= 0 && Zeile < Zeilenanzahl;
    }

private:
    void Setzen(int Spalte, int Zeile, std::uint8_t Code);
    void Gruppe_Markieren(int Spalte, int Zeile, std::uint8_t Code);
    void Fuellen(TZufall& Generator, std::uint8_t Farbanzahl);
    // Replaces the state by another, reporting the cells that differ.
    void Stand_Wechseln(const TSpielstand& stand);
    void Wiederholbare_Vergessen();
    void Stufe_Wechseln(TStufen& Quelle, TStufen& Ziel);
    void Spalte_Nachruecken(int Spalte, int Zeile);
    void Spalten_Schliessen();
    void Links_Schliessen(int L);
    void Rechts_Schliessen(int R);
    void Spalte_Kopieren(int Ziel, int Quelle, bool quelle_gueltig);
    bool Spalte_Leer(int Spalte) const { return Stand.Feld[Spalte][Letzte_Zeile] == Leer; }

    TSpielstand Stand{};
    std::uint16_t Auswahl_Punkte = 0;
    TStufen Verlauf;
    // Never more than the history holds, as every entry was taken from it.
    TStufen Vorwaerts;
    TSpielbeobachter* Beobachter;
    TZufall Zufall;
    std::uint8_t Farben = 5;
    TAusgabe Ausgeteilt;
};
