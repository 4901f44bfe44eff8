/*
 * Drives the rules engine as a clicking player would: Klick copies the main window's two-step
 * click, the pickers draw cells from the caller's generator until one fits, and Neues_Brett seeds,
 * resets and deals a board.
 */
#include "Zufallsspieler.h"

void Klick(TSpielregeln& regeln, int s, int z)
{
    const auto code = regeln.Code(s, z);
    if (Ist_Markiert(code)) {
        regeln.Gruppe_Entfernen(s, z);
    } else if (code != Leer) {
        regeln.Auswahl_Aufheben();
        regeln.Auswahl_Treffen(s, z);
    }
}

std::pair<int, int> Stein_Waehlen(const TSpielregeln& regeln, std::mt19937& wahl)
{
    int s = 0, z = 0;
    // Redraws until the cell is not empty, so the board must still hold a stone or this loop never
    // ends.
    do {
        s = int(wahl() % Spaltenanzahl);
        z = int(wahl() % Zeilenanzahl);
    } while (regeln.Code(s, z) == Leer);
    return {s, z};
}

std::pair<int, int> Gruppe_Waehlen(const TSpielregeln& regeln, std::mt19937& wahl)
{
    std::pair<int, int> zelle;
    do
        zelle = Stein_Waehlen(regeln, wahl);
    while (!regeln.Hat_Gleichen_Nachbarn(zelle.first, zelle.second));
    return zelle;
}

void Neues_Brett(TSpielregeln& regeln, std::uint32_t startwert)
{
    regeln.Zufall_Setzen(startwert);
    regeln.Spiel_Zuruecksetzen();
    regeln.Spielfeld_Fuellen();
}
