/*
 * Applies the game's rules to one TSpielstand and sends every cell write through Setzen, so the
 * observer sees each change in the order it is made. A null observer is replaced by one that does
 * nothing, so calls on Beobachter need no check. A move is Auswahl_Treffen, which highlights a
 * group and turns Auswahl_Punkte from a stone count into points, then Gruppe_Entfernen, which
 * saves the state, empties the group, lets stones fall and closes columns. Verlauf and Vorwaerts
 * hold the undo and redo states: each removal clears Vorwaerts, and undo and redo move states
 * between the two through Stufe_Wechseln.
 */
#include "Spielregeln.h"

namespace {
// Shared by every engine given no observer; its methods all do nothing.
TSpielbeobachter Kein_Beobachter;
}

TSpielregeln::TSpielregeln(TSpielbeobachter* beobachter) : Beobachter(beobachter ? beobachter : &Kein_Beobachter)
{
    Spiel_Zuruecksetzen();
}

void TSpielregeln::Beobachter_Setzen(TSpielbeobachter* beobachter)
{
    Beobachter = beobachter ? beobachter : &Kein_Beobachter;
}

void TSpielregeln::Setzen(int Spalte, int Zeile, std::uint8_t Code)
{
    Stand.Feld[Spalte][Zeile] = Code;
    Beobachter->Stein_Zeichnen(Spalte, Zeile, Code);
}

void TSpielregeln::Spiel_Zuruecksetzen()
{
    Verlauf.Leeren();
    Wiederholbare_Vergessen();
    // Cells are filled directly rather than through Setzen, which is why no cell is reported here.
    for (auto& spalte : Stand.Feld)
        spalte.fill(Leer);
    Stand.Anzahl.fill(0);
    Auswahl_Punkte = 0;
    Stand.Gesamt = 0;
    Stand.Erste_Spalte = 0;
    Stand.Letzte_Spalte = Spaltenanzahl - 1;
    Beobachter->Rueck_Freigeben(false);
    Beobachter->Anzeige_Nullen();
}

void TSpielregeln::Spielfeld_Fuellen()
{
    // The generator's state is read before any draw, so a generator seeded with it replays this
    // deal exactly, as the other overload does.
    Ausgeteilt = {Zufall.Zustand_Lesen(), Farben};
    Fuellen(Zufall, Farben);
}

void TSpielregeln::Spielfeld_Fuellen(const TAusgabe& ausgabe)
{
    Ausgeteilt = ausgabe;
    // A generator of its own, so the engine's Zufall keeps its place in its sequence.
    TZufall generator;
    generator.Setzen(ausgabe.Startwert);
    Fuellen(generator, ausgabe.Farbanzahl);
}

void TSpielregeln::Fuellen(TZufall& generator, std::uint8_t farbanzahl)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            // The draw plus one is a stone code, so Anzahl is indexed by the draw itself. Counts
            // are added to and never cleared here, so Spiel_Zuruecksetzen must come first for
            // Anzahl to match the board.
            const auto farbe = std::uint8_t(generator.Ziehen(farbanzahl) + 1);
            ++Stand.Anzahl[farbe - 1];
            Setzen(s, z, farbe);
        }
}

void TSpielregeln::Wiederholbare_Vergessen()
{
    Vorwaerts.Leeren();
    Beobachter->Wieder_Freigeben(false);
}

// Recursive on purpose: the order in which cells are reported follows the recursion
// (left, right, up, down), and the depth is at most one call per cell.
void TSpielregeln::Gruppe_Markieren(int Spalte, int Zeile, std::uint8_t Code)
{
    // This also ends the recursion: each visited cell is rewritten to a code other than Code, so
    // no cell is counted twice.
    if (Stand.Feld[Spalte][Zeile] != Code)
        return;
    // Given a plain stone it highlights (code + 5); given a highlighted code, as Gruppe_Entfernen
    // passes, it empties the cell. Horizontal steps stay inside the column bounds.
    Setzen(Spalte, Zeile, Ist_Stein(Code) ? std::uint8_t(Code + Markiert_Versatz) : Leer);
    ++Auswahl_Punkte;
    if (Spalte - 1 >= Stand.Erste_Spalte)
        Gruppe_Markieren(Spalte - 1, Zeile, Code);
    if (Spalte + 1 <= Stand.Letzte_Spalte)
        Gruppe_Markieren(Spalte + 1, Zeile, Code);
    if (Zeile - 1 >= 0)
        Gruppe_Markieren(Spalte, Zeile - 1, Code);
    if (Zeile + 1 <= Letzte_Zeile)
        Gruppe_Markieren(Spalte, Zeile + 1, Code);
}

void TSpielregeln::Auswahl_Treffen(int Spalte, int Zeile)
{
    // Only a plain stone starts a highlight; marking from any other code would empty cells.
    if (!Auf_Dem_Feld(Spalte, Zeile) || !Ist_Stein(Stand.Feld[Spalte][Zeile]))
        return;
    Auswahl_Punkte = 0;
    Gruppe_Markieren(Spalte, Zeile, Stand.Feld[Spalte][Zeile]);
    // A group of one is undone at once; otherwise the count becomes its points, e.g. 4 stones give
    // 10.
    if (Auswahl_Punkte < 2)
        Auswahl_Aufheben();
    else
        Auswahl_Punkte = Gruppen_Punkte(Auswahl_Punkte);
    Beobachter->Anzeige_Aktualisieren();
}

void TSpielregeln::Auswahl_Aufheben()
{
    for (int s = Stand.Erste_Spalte; s <= Stand.Letzte_Spalte; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Ist_Markiert(Stand.Feld[s][z]))
                Setzen(s, z, std::uint8_t(Stand.Feld[s][z] - Markiert_Versatz));
    Auswahl_Punkte = 0;
    Beobachter->Anzeige_Aktualisieren();
}

void TSpielregeln::Gruppe_Entfernen(int Spalte, int Zeile)
{
    if (!Auf_Dem_Feld(Spalte, Zeile) || !Ist_Markiert(Stand.Feld[Spalte][Zeile]))
        return;
    const std::uint8_t h = Stand.Feld[Spalte][Zeile];
    // Saved before anything changes, so taking back restores the board with this group on it; a
    // new removal also ends any redo.
    Verlauf.Stufe_Speichern(Stand);
    Wiederholbare_Vergessen();

    Auswahl_Punkte = 0;
    // Marking again from the highlighted code empties the group and counts its stones into n.
    Gruppe_Markieren(Spalte, Zeile, h);
    const std::uint16_t n = Auswahl_Punkte;

    // Rows are scanned top to bottom, so each empty cell pulls the stones above it down one; rows
    // 0 to 3 holding A, empty, empty, B end as empty, empty, A, B.
    for (int s = Stand.Erste_Spalte; s <= Stand.Letzte_Spalte; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Stand.Feld[s][z] == Leer)
                Spalte_Nachruecken(s, z);
    Spalten_Schliessen();

    Beobachter->Rueck_Freigeben(true);
    // h - 5 is the plain colour, whose count sits at index h - 6.
    Stand.Anzahl[h - Markiert_Versatz - 1] -= n;
    Stand.Gesamt = std::uint16_t(Stand.Gesamt + Gruppen_Punkte(n));
    Auswahl_Punkte = 0;
    Beobachter->Anzeige_Aktualisieren();
}

void TSpielregeln::Spalte_Nachruecken(int Spalte, int Zeile)
{
    // Stopping at the first empty code is enough: the top-down scan has already packed the rows
    // above, so only empty cells lie over it.
    for (int z = Zeile; z >= 0; --z) {
        const std::uint8_t code = z > 0 ? Stand.Feld[Spalte][z - 1] : Leer;
        Setzen(Spalte, z, code);
        if (code == Leer)
            break;
    }
}

void TSpielregeln::Spalte_Kopieren(int Ziel, int Quelle, bool quelle_gueltig)
{
    for (int z = Letzte_Zeile; z >= 0; --z)
        Setzen(Ziel, z, quelle_gueltig ? Stand.Feld[Quelle][z] : Leer);
}

void TSpielregeln::Spalten_Schliessen()
{
    // Both parts work from the bounds as they were on entry, though either may move them.
    const int L = Stand.Erste_Spalte;
    const int R = Stand.Letzte_Spalte;
    if (L <= Mittelspalte - 1)
        Links_Schliessen(L);
    if (R >= Mittelspalte + 1)
        Rechts_Schliessen(R);
}

void TSpielregeln::Links_Schliessen(int L)
{
    // Walks from column 12 leftwards. An empty column c with k empty columns ending at it is
    // filled by shifting columns L to c - k right by k; with column 12 empty and 11 not, k = 1, so
    // 11 moves to 12, 10 to 11, and column L ends empty.
    for (int c = Mittelspalte; c >= L + 1; --c) {
        // A column counts as empty when its bottom cell is, which holds because the stones have
        // already fallen.
        if (!Spalte_Leer(c))
            continue;
        int k = 0;
        while (c - k >= L && Spalte_Leer(c - k))
            ++k;
        // Columns L to c are all empty, so the lower bound moves in to c and every column left of
        // the bounds stays empty.
        if (c - k < L) {
            Stand.Erste_Spalte = c;
            continue;
        }
        for (int x = c; x >= L; --x)
            Spalte_Kopieren(x, x - k, x - k >= L);
    }
}

void TSpielregeln::Rechts_Schliessen(int R)
{
    // The mirror of Links_Schliessen: columns right of an empty c move left by k, and when no
    // stone lies from c to the last column the upper bound moves in to c.
    for (int c = Mittelspalte; c <= R - 1; ++c) {
        if (!Spalte_Leer(c))
            continue;
        int k = 0;
        while (c + k <= Spaltenanzahl - 1 && Spalte_Leer(c + k))
            ++k;
        if (c + k > Spaltenanzahl - 1) {
            Stand.Letzte_Spalte = c;
            continue;
        }
        for (int x = c; x <= R; ++x)
            Spalte_Kopieren(x, x + k, x + k <= R);
    }
}

std::uint16_t TSpielregeln::Gruppen_Punkte(std::uint16_t n)
{
    // Computes 1 + 2 + ... + n. A group filling the whole board, 345 stones, gives 59685, so no
    // group can wrap the 16-bit result.
    std::uint16_t punkte = 1;
    for (std::uint16_t i = 2; i <= n; ++i)
        punkte = std::uint16_t(punkte + i);
    return punkte;
}

bool TSpielregeln::Hat_Gleichen_Nachbarn(int Spalte, int Zeile) const
{
    const std::uint8_t code = Stand.Feld[Spalte][Zeile];
    // Empty cells also match each other, which is why Zug_Moeglich skips them before asking.
    return (Spalte - 1 >= Stand.Erste_Spalte && Stand.Feld[Spalte - 1][Zeile] == code)
           || (Spalte + 1 <= Stand.Letzte_Spalte && Stand.Feld[Spalte + 1][Zeile] == code)
           || (Zeile >= 1 && Stand.Feld[Spalte][Zeile - 1] == code)
           || (Zeile <= Letzte_Zeile - 1 && Stand.Feld[Spalte][Zeile + 1] == code);
}

bool TSpielregeln::Zug_Moeglich() const
{
    for (int s = Stand.Erste_Spalte; s <= Stand.Letzte_Spalte; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Stand.Feld[s][z] != Leer && Hat_Gleichen_Nachbarn(s, z))
                return true;
    return false;
}

void TSpielregeln::Stand_Setzen(const TSpielstand& stand)
{
    Stand = stand;
    std::uint16_t markiert = 0;
    for (const auto& spalte : Stand.Feld)
        for (auto code : spalte)
            markiert = std::uint16_t(markiert + Ist_Markiert(code));
    Auswahl_Punkte = markiert ? Gruppen_Punkte(markiert) : 0;
}

TPartie TSpielregeln::Partie() const { return {Ohne_Markierung(Stand), Verlauf, Vorwaerts, Ausgeteilt, Farben, {}}; }

void TSpielregeln::Partie_Setzen(const TPartie& partie)
{
    // Every cell, as a new board reports them: the board shown before may be none at all.
    Stand = Ohne_Markierung(partie.Stand);
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            Beobachter->Stein_Zeichnen(s, z, Stand.Feld[s][z]);
    Auswahl_Punkte = 0;
    Verlauf = partie.Verlauf;
    Vorwaerts = partie.Vorwaerts;
    Ausgeteilt = partie.Ausgabe;
    Farben = partie.Farbanzahl;
    // Undo and redo are offered exactly when their histories hold a state.
    Beobachter->Rueck_Freigeben(Verlauf.Anzahl() > 0);
    Beobachter->Wieder_Freigeben(Vorwaerts.Anzahl() > 0);
    Beobachter->Anzeige_Aktualisieren();
}

void TSpielregeln::Stand_Wechseln(const TSpielstand& stand)
{
    // Compared against the old state before it is replaced, so only the changed cells are redrawn.
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (stand.Feld[s][z] != Stand.Feld[s][z])
                Beobachter->Stein_Zeichnen(s, z, stand.Feld[s][z]);
    Stand = stand;
}

// Puts the newest state of one history on the board and saves the board's state, without its
// highlight, in the other.
void TSpielregeln::Stufe_Wechseln(TStufen& Quelle, TStufen& Ziel)
{
    Auswahl_Aufheben();
    Ziel.Stufe_Speichern(Stand);
    Stand_Wechseln(Quelle.Neueste());
    // Removed only after Stand_Wechseln has copied it onto the board.
    Quelle.Neueste_Entfernen();
}

bool TSpielregeln::Zug_Zuruecknehmen()
{
    if (Verlauf.Anzahl() == 0)
        return false;
    Stufe_Wechseln(Verlauf, Vorwaerts);
    // The state from Verlauf may carry the highlight it had when Gruppe_Entfernen saved it, so the
    // highlight is cleared again, which also updates the counts shown.
    Auswahl_Aufheben();
    if (Verlauf.Anzahl() == 0)
        Beobachter->Rueck_Freigeben(false);
    Beobachter->Wieder_Freigeben(true);
    return true;
}

bool TSpielregeln::Zug_Wiederherstellen()
{
    if (Vorwaerts.Anzahl() == 0)
        return false;
    Stufe_Wechseln(Vorwaerts, Verlauf);
    Beobachter->Rueck_Freigeben(true);
    if (Vorwaerts.Anzahl() == 0)
        Beobachter->Wieder_Freigeben(false);
    // The update inside Stufe_Wechseln came before the state changed, so the restored state's
    // counts are shown only here.
    Beobachter->Anzeige_Aktualisieren();
    return true;
}
