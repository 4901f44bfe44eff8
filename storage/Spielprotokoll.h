#pragma once
// The game log tavelin-spiele.tsv beside the high-score file: one line for every finished game,
// appended, never rewritten, in UTF-8 text that a spreadsheet opens. Its first line names the
// columns, separated by tabs:
//
//   Datum  Uhrzeit  Name  Punkte  Startwert  Farben  Spiel des Tages  Züge  Rücknahmen  Tipps
//   Reststeine  Rechner
//
// Datum is the local date as 2026-12-20, Uhrzeit the local time as 14:03:22; Startwert and Farben
// are what the board was dealt from; Spiel des Tages is "ja" or "nein"; Rechner, the computer's
// points on that board, is empty until known. A tab or line break in a name is written as a blank.
//
// Columns are found by their names in the first line, so that a log of an older program, with
// fewer columns, reads as well (what it lacks is unknown), and one of a newer program keeps what
// this one knows. A line that cannot be read (cut short by a crash, edited by hand) is skipped and
// counted; it never keeps the rest from being read.

#include "Dateisystem.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct TProtokollzeile {
    QDateTime Zeitpunkt;
    QString Name;
    int Punkte = 0;
    std::uint32_t Startwert = 0;
    // 1 to 5; 0 where unknown, written as an empty field.
    int Farben = 0;
    bool Tagesspiel = false;
    // Unknown in a log of an older program that lacks the column.
    std::optional<int> Zuege;
    std::optional<int> Ruecknahmen;
    std::optional<int> Tipps;
    std::optional<int> Reststeine;
    std::optional<int> Rechner;

    bool operator==(const TProtokollzeile&) const = default;
};

struct TProtokoll {
    std::vector<TProtokollzeile> Zeilen;
    // Lines that could not be read and were skipped.
    int Beschaedigt = 0;
};

namespace Spielprotokoll {

// The first line of a log this program starts, its line break included.
QByteArray Kopfzeile();
// One line of the log, its line break included.
QByteArray Kodieren(const TProtokollzeile& zeile);
// The lines the bytes hold. Without a first line that names at least Datum, Uhrzeit and Punkte,
// every line counts as damaged.
TProtokoll Dekodieren(QByteArrayView bytes);

} // namespace Spielprotokoll

// The path of the log in a folder.
QString Spielprotokoll_Pfad(const QString& ordner);

// The log in the folder; an empty one when there is none. Raises "Datei <Pfad> kann nicht
// geöffnet werden" or "Stream-Read-Fehler" when it is there but cannot be read.
TProtokoll Protokoll_Lesen(const QString& ordner, TDateisystem& system = Dateisystem());

// Appends the line to the log, which is made with its first line when there is none. A log whose
// first line differs (an older program's) is written anew in this program's columns first, through
// a new file and a rename. A log whose last line was cut short gets a line break before the new
// line, so that only the broken line stays broken. Raises "Datei <Pfad> kann nicht erstellt werden"
// or "Stream-Write-Fehler" when it cannot; the log is then left as it was.
void Protokoll_Anhaengen(const QString& ordner, const TProtokollzeile& zeile, TDateisystem& system = Dateisystem());
