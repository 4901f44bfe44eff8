#pragma once
// A player who clicks at random, shared by the engine benchmark and the soak run: clicks as the
// main window makes them, on stones picked at random, on boards dealt from a given seed.

#include "Spielregeln.h"

#include <cstdint>
#include <random>
#include <utility>

// One click as the main window makes it: a highlighted stone removes its group, a plain stone
// becomes the new selection.
void Klick(TSpielregeln& regeln, int s, int z);

// A cell holding a stone, picked at random.
std::pair<int, int> Stein_Waehlen(const TSpielregeln& regeln, std::mt19937& wahl);

// A stone with a neighbour of its colour, picked at random; call only while a move is left.
std::pair<int, int> Gruppe_Waehlen(const TSpielregeln& regeln, std::mt19937& wahl);

// A new game dealt from the seed.
void Neues_Brett(TSpielregeln& regeln, std::uint32_t startwert);
