#include "Bestenliste.h"

#include "Ansi.h"
#include "Dateistrom.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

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

int Datum_Vergleich(const TPunkte& a, const TPunkte& b)
{
    if (const int datum = Vorzeichen(Datum_Schluessel(b.Datum), Datum_Schluessel(a.Datum)))
        return datum;
    return Punkte_Vergleich(a, b);
}

QCollator Sortierer()
{
    QCollator sortierer{QLocale()};
    sortierer.setCaseSensitivity(Qt::CaseSensitive);
    return sortierer;
}

// Players are few and play often: each distinct name once, and for each record the number of
// its name among them.
struct TNamen {
    std::vector<QByteArrayView> Verschieden;
    std::vector<std::uint32_t> Nummer;
};

TNamen Namen_Sammeln(const TPunkteListe& liste)
{
    TNamen namen;
    QHash<QByteArrayView, std::uint32_t> nummern;
    namen.Nummer.reserve(liste.size());
    for (const TPunkte& punkte : liste) {
        const QByteArrayView name = punkte.Namensbytes();
        QHash<QByteArrayView, std::uint32_t>::const_iterator stelle = nummern.constFind(name);
        if (stelle == nummern.cend()) {
            stelle = nummern.insert(name, std::uint32_t(namen.Verschieden.size()));
            namen.Verschieden.push_back(name);
        }
        namen.Nummer.push_back(*stelle);
    }
    return namen;
}

// The rank of each name in collation order, names that collate equal sharing one: a collation key
// per name, computed once, instead of a collator call per comparison.
std::vector<std::uint32_t> Raenge(const std::vector<QByteArrayView>& namen)
{
    const QCollator sortierer = Sortierer();
    std::vector<QCollatorSortKey> schluessel;
    schluessel.reserve(namen.size());
    for (const QByteArrayView name : namen)
        schluessel.push_back(sortierer.sortKey(Ansi_Dekodieren(name)));
    // Numbers move faster than keys.
    std::vector<std::uint32_t> folge(namen.size());
    std::iota(folge.begin(), folge.end(), 0u);
    std::sort(folge.begin(), folge.end(),
              [&](std::uint32_t a, std::uint32_t b) { return schluessel[a].compare(schluessel[b]) < 0; });
    std::vector<std::uint32_t> raenge(namen.size());
    std::uint32_t rang = 0;
    for (std::size_t k = 0; k < folge.size(); ++k) {
        if (k > 0 && schluessel[folge[k]].compare(schluessel[folge[k - 1]]) != 0)
            ++rang;
        raenge[folge[k]] = rang;
    }
    return raenge;
}

void Nach_Namen_Sortieren(TPunkteListe& liste)
{
    struct TEintrag {
        std::uint32_t Rang;
        std::uint16_t Punkte;
        std::uint32_t Stelle;
    };
    const TNamen namen = Namen_Sammeln(liste);
    const std::vector<std::uint32_t> raenge = Raenge(namen.Verschieden);
    std::vector<TEintrag> eintraege;
    eintraege.reserve(liste.size());
    for (std::uint32_t i = 0; i < liste.size(); ++i)
        eintraege.push_back({raenge[namen.Nummer[i]], liste[i].Punkte, i});
    std::sort(eintraege.begin(), eintraege.end(), [](const TEintrag& a, const TEintrag& b) {
        return a.Rang != b.Rang ? a.Rang < b.Rang : a.Punkte > b.Punkte;
    });
    TPunkteListe sortiert;
    sortiert.reserve(liste.size());
    for (const TEintrag& eintrag : eintraege)
        sortiert.push_back(liste[eintrag.Stelle]);
    liste = std::move(sortiert);
}

} // namespace

TBestenliste::TBestenliste(const QString& ordner) : Dateipfad(QDir(ordner).filePath(QStringLiteral("morvanek.dat")))
{
}

void TBestenliste::Bestenliste_Lesen()
{
    Liste.clear(); // keeps its memory for the next read: the file only grows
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
    Liste.clear();
    Punktedatei::Saetze_Dekodieren(inhalt, Liste);
    Sortieren();
    QByteArray neu(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    neu.reserve(Punktedatei::Kopflaenge + qsizetype(Liste.size() + 1) * Punktedatei::Satzlaenge);
    for (const TPunkte& alt : Liste)
        neu += Punktedatei::Satz_Kodieren(alt);
    neu += Punktedatei::Satz_Kodieren(punkte);
    Datei_Ersetzen(Dateipfad, neu);
    Liste.clear();
}

int TBestenliste::Bestenliste_Vergleich(const TPunkte& a, const TPunkte& b) const
{
    switch (Spalte) {
    case Nach_Datum:
        return Datum_Vergleich(a, b);
    case Nach_Name:
        if (const int name = Sortierer().compare(a.Name(), b.Name()))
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
    else if (Spalte == Nach_Datum)
        std::sort(Liste.begin(), Liste.end(), [](const TPunkte& a, const TPunkte& b) { return Datum_Vergleich(a, b) < 0; });
    else if (Spalte == Nach_Punkten)
        std::sort(Liste.begin(), Liste.end(), [](const TPunkte& a, const TPunkte& b) { return Punkte_Vergleich(a, b) < 0; });
}
