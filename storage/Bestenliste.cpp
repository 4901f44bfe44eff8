#include "Bestenliste.h"

#include "Dateistrom.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Dates in a total order: a NaN from a damaged file sorts as the oldest date instead of breaking
// the sort.
double Datum_Schluessel(double datum)
{
    return std::isnan(datum) ? -std::numeric_limits<double>::infinity() : datum;
}

// Positive when a is greater.
template <typename T>
int Vorzeichen(T a, T b)
{
    return (a > b) - (a < b);
}

int Punkte_Vergleich(const TPunkte& a, const TPunkte& b)
{
    return Vorzeichen(b.Punkte, a.Punkte);
}

QCollator Sortierer()
{
    QCollator sortierer{QLocale()};
    sortierer.setCaseSensitivity(Qt::CaseSensitive);
    return sortierer;
}

// One collation key per record, computed once, instead of a collator call per comparison.
void Nach_Namen_Sortieren(TPunkteListe& liste)
{
    struct TEintrag {
        QCollatorSortKey Schluessel;
        std::uint16_t Punkte;
        std::size_t Stelle;
    };
    const QCollator sortierer = Sortierer();
    std::vector<TEintrag> eintraege;
    eintraege.reserve(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i)
        eintraege.push_back({sortierer.sortKey(liste[i].Name), liste[i].Punkte, i});
    std::sort(eintraege.begin(), eintraege.end(), [](const TEintrag& a, const TEintrag& b) {
        const int name = a.Schluessel.compare(b.Schluessel);
        return name != 0 ? name < 0 : a.Punkte > b.Punkte;
    });
    TPunkteListe sortiert;
    sortiert.reserve(liste.size());
    for (const TEintrag& eintrag : eintraege)
        sortiert.push_back(std::move(liste[eintrag.Stelle]));
    liste = std::move(sortiert);
}

} // namespace

TBestenliste::TBestenliste(const QString& ordner) : Dateipfad(QDir(ordner).filePath(QStringLiteral("morvanek.dat")))
{
}

void TBestenliste::Bestenliste_Lesen()
{
    Liste = TPunkteListe();
    if (!QFileInfo::exists(Dateipfad))
        return;
    const QByteArray inhalt = TDateistrom(Dateipfad, TDateistrom::TZugriff::Lesen).Alles_Lesen();
    Punktedatei::Saetze_Dekodieren(inhalt, Liste);
    Sortieren();
}

void TBestenliste::Punkte_Speichern(const TPunkte& punkte)
{
    const QByteArray satz = Punktedatei::Satz_Kodieren(punkte);
    const QByteArray kopf(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    if (!QFileInfo::exists(Dateipfad) && Datei_Anlegen(Dateipfad, kopf + satz))
        return;
    TDateistrom datei(Dateipfad, TDateistrom::TZugriff::Anhaengen);
    if (Punktedatei::Hat_Kopf(datei.Anfang_Lesen(Punktedatei::Kopflaenge)))
        Anhaengen(datei, satz);
    else
        Umwandeln(datei.Alles_Lesen(), punkte);
}

// A record cut short by a crash of an older program would shift every record after it, the new
// one too, out of place: its bytes, unreadable anyway, are cut off first.
void TBestenliste::Anhaengen(TDateistrom& datei, const QByteArray& satz)
{
    const qsizetype rest = (datei.Groesse() - Punktedatei::Kopflaenge) % Punktedatei::Satzlaenge;
    if (rest != 0)
        datei.Kuerzen(datei.Groesse() - rest);
    datei.Anhaengen(satz);
}

// Runs while the old file is locked, so no other writer appends to it meanwhile.
void TBestenliste::Umwandeln(const QByteArray& inhalt, const TPunkte& punkte)
{
    Liste = TPunkteListe();
    Punktedatei::Saetze_Dekodieren(inhalt, Liste);
    Sortieren();
    QByteArray neu(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    neu.reserve(Punktedatei::Kopflaenge + qsizetype(Liste.size() + 1) * Punktedatei::Satzlaenge);
    for (const TPunkte& alt : Liste)
        neu += Punktedatei::Satz_Kodieren(alt);
    neu += Punktedatei::Satz_Kodieren(punkte);
    Datei_Ersetzen(Dateipfad, neu);
    Liste = TPunkteListe();
}

int TBestenliste::Bestenliste_Vergleich(const TPunkte& a, const TPunkte& b) const
{
    switch (Spalte) {
    case Nach_Datum:
        if (const int datum = Vorzeichen(Datum_Schluessel(b.Datum), Datum_Schluessel(a.Datum)))
            return datum;
        return Punkte_Vergleich(a, b);
    case Nach_Name:
        if (const int name = Sortierer().compare(a.Name, b.Name))
            return name;
        return Punkte_Vergleich(a, b);
    case Nach_Punkten:
        return Punkte_Vergleich(a, b);
    default:
        return 0;
    }
}

void TBestenliste::Sortieren()
{
    if (Spalte == Nach_Name)
        Nach_Namen_Sortieren(Liste);
    else if (Spalte == Nach_Datum || Spalte == Nach_Punkten)
        std::sort(Liste.begin(), Liste.end(),
                  [this](const TPunkte& a, const TPunkte& b) { return Bestenliste_Vergleich(a, b) < 0; });
}
