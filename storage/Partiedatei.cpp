/*
 * Turns a TPartie into the byte layout of tavelin.spiel and back, and keeps that file in the
 * program's folder. Kodieren appends the fields in file order and ends with a CRC over all bytes
 * before it; Dekodieren checks header, length and CRC first, then reads the body with TLeser,
 * whose failure is sticky, so a short read needs checking only after the reads. Each position read
 * is checked against the rules and has its stone counts rebuilt from the cells.
 */
#include "Partiedatei.h"

#include "Dateistrom.h"
#include "Lesedatei.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace Partiedatei {

namespace {

template <typename T>
void Zahl_Anhaengen(QByteArray& bytes, T zahl)
{
    // Written little-endian whatever the host's byte order, as Dekodieren reads it.
    char teil[sizeof(T)];
    qToLittleEndian(zahl, teil);
    bytes.append(teil, qsizetype(sizeof(T)));
}

void Stellung_Anhaengen(QByteArray& bytes, const TSpielstand& stand)
{
    // Column by column, the same order TLeser::Stellung copies them back in.
    for (const auto& spalte : stand.Feld)
        bytes.append(reinterpret_cast<const char*>(spalte.data()), qsizetype(spalte.size()));
    Zahl_Anhaengen(bytes, stand.Gesamt);
    bytes.append(char(stand.Erste_Spalte));
    bytes.append(char(stand.Letzte_Spalte));
}

void Stufen_Anhaengen(QByteArray& bytes, const TStufen& stufen)
{
    Zahl_Anhaengen(bytes, stufen.Anzahl());
    for (std::uint16_t nummer = 1; nummer <= stufen.Anzahl(); ++nummer)
        Stellung_Anhaengen(bytes, stufen.Stufe(nummer));
}

// Reads the bytes front to back; a read past the end leaves it failed.
class TLeser {
public:
    explicit TLeser(QByteArrayView bytes) : Bytes(bytes) {}

    template <typename T>
    T Zahl()
    {
        // Once a read has failed, each later one returns 0 and leaves Stelle where it is; callers
        // check Gut or Am_Ende afterwards.
        if (!Vorhanden(sizeof(T)))
            return 0;
        const T zahl = qFromLittleEndian<T>(Bytes.data() + Stelle);
        Stelle += qsizetype(sizeof(T));
        return zahl;
    }
    std::optional<TSpielstand> Stellung();
    bool Stufen(TStufen& stufen);
    // True only when nothing failed and every byte was used, so trailing bytes reject the file.
    bool Am_Ende() const { return Gut && Stelle == Bytes.size(); }

private:
    bool Vorhanden(std::size_t n)
    {
        Gut = Gut && Bytes.size() - Stelle >= qsizetype(n);
        return Gut;
    }

    QByteArrayView Bytes;
    qsizetype Stelle = 0;
    bool Gut = true;
};

// Whether the cells are a position the rules can reach: every code in range, the stones of each
// column resting on the bottom, no stone outside the columns in play. Counts the stones meanwhile.
bool Stellung_Pruefen(TSpielstand& stand)
{
    // The middle column must still be in play and the last column must lie on the board.
    if (stand.Erste_Spalte > Mittelspalte || stand.Letzte_Spalte < Mittelspalte || stand.Letzte_Spalte >= Spaltenanzahl)
        return false;
    stand.Anzahl.fill(0);
    for (int s = 0; s < Spaltenanzahl; ++s) {
        const bool im_spiel = s >= stand.Erste_Spalte && s <= stand.Letzte_Spalte;
        bool stein_darueber = false;
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const std::uint8_t code = stand.Feld[s][z];
            // Within a column, once a cell holds a stone every later cell must hold one too; an
            // empty cell after a stone is refused.
            if (code < 1 || code > Leer || (code != Leer && !im_spiel) || (code == Leer && stein_darueber))
                return false;
            stein_darueber = code != Leer;
            if (code != Leer)
                ++stand.Anzahl[(code - 1) % Farbenanzahl];
        }
    }
    return true;
}

std::optional<TSpielstand> TLeser::Stellung()
{
    // The whole block is checked at once, so neither the copy nor the three reads below can run
    // past the end.
    if (!Vorhanden(Stellungslaenge))
        return std::nullopt;
    TSpielstand stand{};
    for (auto& spalte : stand.Feld) {
        std::copy_n(Bytes.data() + Stelle, spalte.size(), spalte.data());
        Stelle += qsizetype(spalte.size());
    }
    stand.Gesamt = Zahl<std::uint16_t>();
    stand.Erste_Spalte = Zahl<std::uint8_t>();
    stand.Letzte_Spalte = Zahl<std::uint8_t>();
    if (!Stellung_Pruefen(stand))
        return std::nullopt;
    return stand;
}

bool TLeser::Stufen(TStufen& stufen)
{
    const auto anzahl = Zahl<std::uint16_t>();
    // A short read has left anzahl 0 and Gut false; a count above the maximum is refused before
    // any position is read.
    if (!Gut || anzahl > TStufen::Maximum)
        return false;
    for (std::uint16_t i = 0; i < anzahl; ++i) {
        const auto stand = Stellung();
        if (!stand)
            return false;
        stufen.Stufe_Speichern(*stand);
    }
    return true;
}

bool Farben_Gueltig(std::uint8_t farben) { return farben >= 1 && farben <= Farbenanzahl; }

} // namespace

QByteArray Kodieren(const TPartie& partie)
{
    QByteArray bytes(Kopf, Kopflaenge);
    bytes.reserve(Hoechstlaenge);
    Zahl_Anhaengen(bytes, Version);
    Zahl_Anhaengen(bytes, partie.Ausgabe.Startwert);
    bytes.append(char(partie.Ausgabe.Farbanzahl));
    bytes.append(char(partie.Farbanzahl));
    for (const std::uint16_t zahl : {partie.Zaehlung.Zuege, partie.Zaehlung.Ruecknahmen, partie.Zaehlung.Tipps})
        Zahl_Anhaengen(bytes, zahl);
    Stellung_Anhaengen(bytes, partie.Stand);
    Stufen_Anhaengen(bytes, partie.Verlauf);
    Stufen_Anhaengen(bytes, partie.Vorwaerts);
    Zahl_Anhaengen(bytes, qChecksum(bytes, Qt::ChecksumIso3309));
    return bytes;
}

std::optional<TPartie> Dekodieren(QByteArrayView bytes)
{
    // Anything shorter than header, version and CRC cannot be a game. The CRC covers every byte
    // before it, header included, as Kodieren computes it.
    if (bytes.size() < Kopflaenge + 4 || !bytes.startsWith(QByteArrayView(Kopf, Kopflaenge))
        || qFromLittleEndian<std::uint16_t>(bytes.data() + bytes.size() - 2)
               != qChecksum(bytes.chopped(2), Qt::ChecksumIso3309))
        return std::nullopt;
    // The reader sees only the bytes between header and CRC.
    TLeser leser(bytes.sliced(Kopflaenge).chopped(2));
    const auto version = leser.Zahl<std::uint16_t>();
    if (version < Erste_Version || version > Version)
        return std::nullopt;
    TPartie partie;
    partie.Ausgabe.Startwert = leser.Zahl<std::uint32_t>();
    partie.Ausgabe.Farbanzahl = leser.Zahl<std::uint8_t>();
    partie.Farbanzahl = leser.Zahl<std::uint8_t>();
    // A version 1 file has no counters; they stay as TPartie starts them.
    if (version >= 2)
        for (std::uint16_t* zahl : {&partie.Zaehlung.Zuege, &partie.Zaehlung.Ruecknahmen, &partie.Zaehlung.Tipps})
            *zahl = leser.Zahl<std::uint16_t>();
    const auto stand = leser.Stellung();
    // The colour counts are checked only after the whole file is read; any failure discards the
    // partly filled game.
    if (!stand || !leser.Stufen(partie.Verlauf) || !leser.Stufen(partie.Vorwaerts) || !leser.Am_Ende()
        || !Farben_Gueltig(partie.Ausgabe.Farbanzahl) || !Farben_Gueltig(partie.Farbanzahl))
        return std::nullopt;
    partie.Stand = *stand;
    return partie;
}

} // namespace Partiedatei

QString Partiedatei_Pfad(const QString& ordner) { return QDir(ordner).filePath(QStringLiteral("tavelin.spiel")); }

std::optional<TPartie> Partie_Lesen(const QString& ordner, TDateisystem& system)
{
    const QString pfad = Partiedatei_Pfad(ordner);
    const QByteArray name = QFile::encodeName(pfad);
    TLesedatei datei(name.toStdString(), system);
    if (!datei.Offen())
        return std::nullopt;
    // One byte more than the largest game: a longer file is no game either.
    const QByteArray bytes = datei.Lesen(Partiedatei::Hoechstlaenge + 1);
    if (datei.Fehler())
        return std::nullopt;
    auto partie = Partiedatei::Dekodieren(bytes);
    // Only a file that opened and read but did not decode is renamed; one that could not be opened
    // or read is left in place.
    if (!partie)
        system.Umbenennen(name, name + ".defekt");
    return partie;
}

void Partie_Speichern(const QString& ordner, const TPartie& partie, TDateisystem& system)
{
    Datei_Ersetzen(Partiedatei_Pfad(ordner), Partiedatei::Kodieren(partie), TErsetzen::Ganz, system);
}

void Partie_Vergessen(const QString& ordner, TDateisystem& system)
{
    system.Entfernen(QFile::encodeName(Partiedatei_Pfad(ordner)));
}
