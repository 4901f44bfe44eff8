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

#include <array>
#include <cstdint>
#include <vector>

// One high-score record, held as the file holds it, so that reading a large file allocates nothing
// per record.
class TPunkte {
public:
    // The value of a missing date: one day before 1 January of the year 1, older than any real date.
    static constexpr double Kein_Datum = -693594.0;
    static constexpr std::size_t Namenslaenge = 21;

    TPunkte() = default;
    // The name as it will be stored: cut to the field's 21 bytes of Windows-1252, a character the
    // code page cannot hold written as "?", and so is the zero character (a paste can bring it),
    // which the field cannot hold inside a name.
    TPunkte(const QString& name, std::uint16_t punkte, double datum = Kein_Datum);
    // A name field as the file holds it.
    static TPunkte Aus_Namensfeld(QByteArrayView feld, std::uint16_t punkte, double datum);

    // Whether a character of a name goes into the field as itself: one of Windows-1252 that is no
    // control character (the zero byte would end the name early, and a line break would not
    // survive the settings file, which remembers the name).
    static bool Zeichen_Speicherbar(QChar zeichen);

    QString Name() const;
    // The bytes of the name: those before the field's first zero byte, or all 21.
    QByteArrayView Namensbytes() const;
    // The same record: the same name bytes, points and date.
    bool operator==(const TPunkte& anderer) const
    {
        return Namensbytes() == anderer.Namensbytes() && Punkte == anderer.Punkte && Datum == anderer.Datum;
    }
    // The 21 bytes of the field, zero bytes after the name.
    QByteArrayView Namensfeld() const { return QByteArrayView(Feld.data(), qsizetype(Feld.size())); }

    std::uint16_t Punkte = 0;
    // OLE Automation date in local time: days since 30 December 1899, the fraction the time of day.
    double Datum = Kein_Datum;

private:
    std::array<char, Namenslaenge> Feld{};
};

using TPunkteListe = std::vector<TPunkte>;

namespace Punktedatei {

inline constexpr char Kopf[] = "MORVANEK";
constexpr qsizetype Kopflaenge = 8;
constexpr qsizetype Namenslaenge = qsizetype(TPunkte::Namenslaenge);
constexpr qsizetype Punktestelle = Namenslaenge;     // within a record
constexpr qsizetype Datumsstelle = Punktestelle + 2; // within a record
constexpr qsizetype Satzlaenge = 31;
constexpr qsizetype Alte_Satzlaenge = 23;

// Whether the bytes start with the header of the current format.
bool Hat_Kopf(QByteArrayView inhalt);

// The 31 bytes of a record.
QByteArray Satz_Kodieren(const TPunkte& punkte);

// Appends the records of a whole file, in either format, to the list in file order, leaving out
// those with an empty name and 0 points. A file shorter than its header, or whose last record is
// cut short, raises "Stream-Read-Fehler"; the records before it are in the list by then.
void Saetze_Dekodieren(QByteArrayView inhalt, TPunkteListe& liste);

} // namespace Punktedatei
