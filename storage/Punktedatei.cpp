#include "Punktedatei.h"

#include "Ansi.h"
#include "Fehler.h"

#include <QtEndian>

#include <bit>

namespace Punktedatei {

namespace {

TPunkte Satz_Dekodieren(const char* satz, bool mit_datum)
{
    TPunkte punkte;
    const QByteArrayView feld(satz, Namenslaenge);
    const qsizetype ende = feld.indexOf('\0');
    punkte.Name = Ansi_Dekodieren(ende < 0 ? feld : feld.first(ende));
    punkte.Punkte = qFromLittleEndian<std::uint16_t>(satz + Namenslaenge);
    if (mit_datum)
        punkte.Datum = std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(satz + Namenslaenge + 2));
    return punkte;
}

} // namespace

bool Hat_Kopf(QByteArrayView inhalt)
{
    return inhalt.startsWith(QByteArrayView(Kopf, Kopflaenge));
}

QByteArray Satz_Kodieren(const TPunkte& punkte)
{
    QByteArray satz(Satzlaenge, '\0');
    const QByteArray name = Ansi_Kodieren(punkte.Name).left(Namenslaenge);
    std::copy(name.begin(), name.end(), satz.begin());
    qToLittleEndian(punkte.Punkte, satz.data() + Namenslaenge);
    qToLittleEndian(std::bit_cast<std::uint64_t>(punkte.Datum), satz.data() + Namenslaenge + 2);
    return satz;
}

void Saetze_Dekodieren(QByteArrayView inhalt, TPunkteListe& liste)
{
    if (inhalt.size() < Kopflaenge)
        throw TFehler(QStringLiteral("Stream-Read-Fehler"));
    const bool aktuell = Hat_Kopf(inhalt);
    const qsizetype laenge = aktuell ? Satzlaenge : Alte_Satzlaenge;
    qsizetype stelle = aktuell ? Kopflaenge : 0;
    liste.reserve(liste.size() + std::size_t((inhalt.size() - stelle) / laenge));
    for (; stelle < inhalt.size(); stelle += laenge) {
        if (inhalt.size() - stelle < laenge)
            throw TFehler(QStringLiteral("Stream-Read-Fehler"));
        TPunkte punkte = Satz_Dekodieren(inhalt.data() + stelle, aktuell);
        if (!punkte.Name.isEmpty() || punkte.Punkte != 0)
            liste.push_back(std::move(punkte));
    }
}

} // namespace Punktedatei
