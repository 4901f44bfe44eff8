#pragma once
// The undo history: up to 100 saved game states in a fixed array, the oldest dropped first.
// The slots form a ring, so dropping the oldest state moves nothing.

#include "Spielstand.h"

#include <array>
#include <cstdint>

class TStufen {
public:
    static constexpr std::uint16_t Maximum = 100;

    // Saves a copy of the state as the newest slot; when all slots are full the oldest is lost.
    void Stufe_Speichern(const TSpielstand& Spielstand);
    void Leeren() { Stufen_Anzahl = 0; }

    std::uint16_t Anzahl() const { return Stufen_Anzahl; }
    // Slot 1 is the oldest saved state, slot Anzahl() the newest.
    const TSpielstand& Stufe(std::uint16_t nummer) const;
    const TSpielstand& Neueste() const { return Stufe(Stufen_Anzahl); }
    void Neueste_Entfernen();

private:
    std::array<TSpielstand, Maximum> Stufen{};
    std::uint16_t Aelteste = 0; // ring index of slot 1
    std::uint16_t Stufen_Anzahl = 0;
};
