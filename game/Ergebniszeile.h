#pragma once
// The line a player shares after a game, e.g. "Tavelin, Spiel des Tages 20.12.2026: 2.431 Punkte
// (Rechner 3.512)"; another board says "Spiel vom" and the day it was played. The computer's points
// are there once known. Numbers and dates are written the German way.

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

QString Ergebniszeile(std::uint32_t Punkte, const QDate& Tag, bool Tagesspiel, std::optional<std::uint32_t> Rechner);
