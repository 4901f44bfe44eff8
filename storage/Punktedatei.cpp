/*
 * Converts high-score records between TPunkte and the fixed-size byte records of the score file,
 * and reads whole files in the headered or the older headerless layout. TPunkte keeps the name as
 * the zero-padded bytes the file holds, so encoding and decoding only copy that field. Only the
 * constructor and Name() pass through the code page.
 */
#include "Punktedatei.h"

#include "Ansi.h"
#include "Fehler.h"

#include <QtEndian>

#include <bit>

// Feld starts as all zeros, so a shorter name leaves zero bytes after it, and a name of 25 encoded
// bytes keeps only its first 21.
TPunkte::TPunkte(const QString& name, std::uint16_t punkte, double datum) : Punkte(punkte), Datum(datum)
{
    // A zero byte would end the name early when it is read back.
    const QByteArray bytes = Ansi_Kodieren(name).left(qsizetype(Feld.size())).replace('\0', '?');
    std::copy(bytes.begin(), bytes.end(), Feld.begin());
}

TPunkte TPunkte::Aus_Namensfeld(QByteArrayView feld, std::uint16_t punkte, double datum)
{
    TPunkte satz;
    // Copies at most 21 bytes with no conversion. A shorter field leaves the rest zero, and a zero
    // inside is kept, so Namensbytes ends there.
    std::copy_n(feld.begin(), std::min(feld.size(), qsizetype(satz.Feld.size())), satz.Feld.begin());
    satz.Punkte = punkte;
    satz.Datum = datum;
    return satz;
}

bool TPunkte::Zeichen_Speicherbar(QChar zeichen)
{
    if (zeichen.category() == QChar::Other_Control)
        return false;
    // The code page writes whatever it cannot hold as a question mark.
    return zeichen == u'?' || Ansi_Kodieren(QString(zeichen)) != QByteArrayView("?");
}

QString TPunkte::Name() const { return Ansi_Dekodieren(Namensbytes()); }

QByteArrayView TPunkte::Namensbytes() const
{
    const QByteArrayView feld = Namensfeld();
    const qsizetype ende = feld.indexOf('\0');
    return ende < 0 ? feld : feld.first(ende);
}

namespace Punktedatei {

namespace {

TPunkte Satz_Dekodieren(const char* satz, bool mit_datum)
{
    // A record of the older format has no date bytes and gets Kein_Datum; otherwise its 8
    // little-endian bytes are taken as the bits of the double.
    const double datum =
        mit_datum ? std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(satz + Datumsstelle)) : TPunkte::Kein_Datum;
    return TPunkte::Aus_Namensfeld(QByteArrayView(satz, Namenslaenge),
                                   qFromLittleEndian<std::uint16_t>(satz + Punktestelle), datum);
}

} // namespace

bool Hat_Kopf(QByteArrayView inhalt) { return inhalt.startsWith(QByteArrayView(Kopf, Kopflaenge)); }

QByteArray Satz_Kodieren(const TPunkte& punkte)
{
    QByteArray satz = punkte.Namensfeld().toByteArray();
    // Grows the 21-byte name field to 31, so the points go into bytes 21 and 22 and the date into
    // bytes 23 to 30.
    satz.resize(Satzlaenge);
    qToLittleEndian(punkte.Punkte, satz.data() + Punktestelle);
    qToLittleEndian(std::bit_cast<std::uint64_t>(punkte.Datum), satz.data() + Datumsstelle);
    return satz;
}

void Saetze_Dekodieren(QByteArrayView inhalt, TPunkteListe& liste)
{
    if (inhalt.size() < Kopflaenge)
        throw TFehler(QStringLiteral("Stream-Read-Fehler"));
    const bool aktuell = Hat_Kopf(inhalt);
    const qsizetype laenge = aktuell ? Satzlaenge : Alte_Satzlaenge;
    qsizetype stelle = aktuell ? Kopflaenge : 0;
    // Only whole records count here: 8 + 70 bytes in the current format reserve 2, and the loop
    // then raises on the 8 bytes left over.
    liste.reserve(liste.size() + std::size_t((inhalt.size() - stelle) / laenge));
    for (; stelle < inhalt.size(); stelle += laenge) {
        if (inhalt.size() - stelle < laenge)
            throw TFehler(QStringLiteral("Stream-Read-Fehler"));
        const TPunkte punkte = Satz_Dekodieren(inhalt.data() + stelle, aktuell);
        if (!punkte.Namensbytes().isEmpty() || punkte.Punkte != 0)
            liste.push_back(punkte);
    }
}

} // namespace Punktedatei
