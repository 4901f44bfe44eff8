#pragma once
// The high-score file morvanek.dat, byte for byte. All numbers are little-endian.
//
//   current format:  "MORVANEK" (8 bytes, no terminator), then records of 31 bytes:
//                    name (21), points (2, unsigned), date (8, IEEE-754 double)
//   older format:    no header, records of 23 bytes: name (21), points (2), no date
//
// A name field holds the name's Windows-1252 bytes up to its first zero byte, or all 21 bytes
// when it has none. A file is in the current format exactly when it starts with the header.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// One high-score record.
struct TPunkte {
    // The value of a missing date: one day before 1 January of the year 1, older than any real date.
    static constexpr double Kein_Datum = -693594.0;

    QString Name;
    std::uint16_t Punkte = 0;
    // OLE Automation date in local time: days since 30 December 1899, the fraction the time of day.
    double Datum = Kein_Datum;
};

using TPunkteListe = std::vector<TPunkte>;

namespace Punktedatei {

inline constexpr char Kopf[] = "MORVANEK";
constexpr qsizetype Kopflaenge = 8;
constexpr qsizetype Namenslaenge = 21;
constexpr qsizetype Satzlaenge = 31;
constexpr qsizetype Alte_Satzlaenge = 23;

// Whether the bytes start with the header of the current format.
bool Hat_Kopf(QByteArrayView inhalt);

// The 31 bytes of a record. A name is cut to the field's 21 bytes; a character that
// Windows-1252 cannot hold is written as "?".
QByteArray Satz_Kodieren(const TPunkte& punkte);

// Appends the records of a whole file, in either format, to the list in file order, leaving out
// those with an empty name and 0 points. A file shorter than its header, or whose last record is
// cut short, raises "Stream-Read-Fehler"; the records before it are in the list by then.
void Saetze_Dekodieren(QByteArrayView inhalt, TPunkteListe& liste);

} // namespace Punktedatei
