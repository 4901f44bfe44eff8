#pragma once
// The board of the day: dealt from the date alone, with five colours, so that every player on
// every machine gets the same board on the same date, whatever the time of day, and another one
// the next day. The date is the player's local calendar date.

#include "Spielregeln.h"

#include <chrono>
#include <optional>

// What the board of the day is dealt from.
TAusgabe Tagesausgabe(std::chrono::year_month_day Tag);

// The day among the last `Tage` days up to `Heute` whose board of the day was dealt from this,
// if any: a game of the day begun late in the evening is still one after midnight.
std::optional<std::chrono::year_month_day> Tag_Der_Ausgabe(const TAusgabe& Ausgabe, std::chrono::year_month_day Heute,
                                                           int Tage = 7);
