/*
 * Keeps the undo history as a ring: saving writes just past the newest slot, and when the ring is
 * full the oldest slot is overwritten.
 */
#include "Stufen.h"

void TStufen::Stufe_Speichern(const TSpielstand& Spielstand)
{
    if (Stufen_Anzahl == Maximum)
        Aelteste = std::uint16_t((Aelteste + 1) % Maximum);
    else
        ++Stufen_Anzahl;
    // When full, with Aelteste 0 and 100 states, Aelteste becomes 1 and the write goes to index (1
    // + 100 - 1) % 100 = 0, the former oldest slot.
    Stufen[(Aelteste + Stufen_Anzahl - 1) % Maximum] = Spielstand;
}

// With Aelteste 98, slot 3 is index (98 + 3 - 1) % 100 = 0.
const TSpielstand& TStufen::Stufe(std::uint16_t nummer) const { return Stufen[(Aelteste + nummer - 1) % Maximum]; }

void TStufen::Neueste_Entfernen()
{
    if (Stufen_Anzahl > 0)
        --Stufen_Anzahl;
}
