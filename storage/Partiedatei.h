#pragma once
// The game in progress, kept in tavelin.spiel beside the settings after every change of the board,
// so that closing the program, a logout or a crash never loses it and the next start puts it back.
// A game that has ended leaves no such file. All numbers are little-endian:
//
//   "TAVSPIEL" (8 bytes), version (2, now 2),
//   the seed (4) and colours (1) the board was dealt from, the colours of the next board (1),
//   from version 2 on the removals, the take-backs and the hints of the game so far (2 each),
//   the position, then the take-back history and the redo history, each as a count (2, at most
//   100) and that many positions, oldest first; last a CRC-16 (2, ISO 3309) of all bytes before.
//
//   A position is 349 bytes: the 345 cell codes column by column (1 to 5 a stone, 6 to 10 the same
//   highlighted, 11 empty), the points (2), the first and the last column still in play (1 each).
//
// The stone counts are not stored: they are counted again from the cells, so they always agree.

#include "Dateisystem.h"
#include "Spielregeln.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Partiedatei {

inline constexpr char Kopf[] = "TAVSPIEL";
constexpr qsizetype Kopflaenge = 8;
constexpr std::uint16_t Version = 2;
// The oldest version still read; its games count as played without removals, take-backs or hints.
constexpr std::uint16_t Erste_Version = 1;
constexpr qsizetype Stellungslaenge = Spaltenanzahl * Zeilenanzahl + 4;
// The file of a game with both histories full.
constexpr qsizetype Hoechstlaenge =
    Kopflaenge + 2 + 6 + 6 + Stellungslaenge + 2 * (2 + TStufen::Maximum * Stellungslaenge) + 2;

QByteArray Kodieren(const TPartie& partie);
// The game the bytes hold, or nothing when they are not a game this program wrote whole: another
// header or version, a wrong length or check sum, or a position the rules cannot reach (a cell code
// out of range, a stone above an empty cell, a stone outside the columns in play).
std::optional<TPartie> Dekodieren(QByteArrayView bytes);

} // namespace Partiedatei

// The path of the file in a folder.
QString Partiedatei_Pfad(const QString& ordner);

// The game kept in the folder, or nothing when there is none. A file that holds no game (damaged,
// cut short, from elsewhere) is not lost and never read again: it is renamed to tavelin.spiel.defekt,
// replacing an older one.
std::optional<TPartie> Partie_Lesen(const QString& ordner, TDateisystem& system = Dateisystem());

// Replaces the kept game by this one, through a new file and a rename; raises "Datei <Pfad> kann
// nicht erstellt werden" when it cannot, the file before left as it was.
void Partie_Speichern(const QString& ordner, const TPartie& partie, TDateisystem& system = Dateisystem());

// The game has ended: the next start deals a new board. A file that cannot be removed is left.
void Partie_Vergessen(const QString& ordner, TDateisystem& system = Dateisystem());
