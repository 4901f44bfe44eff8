#include "Bestenliste.h"

#include "Ansi.h"
#include "Dateistrom.h"
#include "Fehler.h"
#include "Sortierfolge.h"

#include <QDir>
#include <QFileInfo>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Dates in a total order: a NaN from a damaged file sorts as the oldest date instead of breaking
// the sort.
double Datum_Schluessel(double datum) { return std::isnan(datum) ? -std::numeric_limits<double>::infinity() : datum; }

// Positive when a is greater.
template <typename T>
int Vorzeichen(T a, T b)
{
    return (a > b) - (a < b);
}

int Punkte_Vergleich(const TPunkte& a, const TPunkte& b) { return Vorzeichen(b.Punkte, a.Punkte); }

int Datum_Vergleich(const TPunkte& a, const TPunkte& b)
{
    if (const int datum = Vorzeichen(Datum_Schluessel(b.Datum), Datum_Schluessel(a.Datum)))
        return datum;
    return Punkte_Vergleich(a, b);
}

// Players are few and play often: each distinct name once, and for each record the number of
// its name among them.
struct TNamen {
    std::vector<QByteArrayView> Verschieden;
    std::vector<std::uint32_t> Nummer;
};

// An open-addressed table of name numbers, twice as large as the list: a million records need a
// few megabytes and no allocation per name.
TNamen Namen_Sammeln(const TPunkteListe& liste)
{
    constexpr std::uint32_t Frei = std::numeric_limits<std::uint32_t>::max();
    const std::size_t maske = std::bit_ceil(2 * liste.size() + 1) - 1;
    std::vector<std::uint32_t> tafel(maske + 1, Frei);
    TNamen namen;
    namen.Nummer.reserve(liste.size());
    namen.Verschieden.reserve(liste.size());
    for (const TPunkte& punkte : liste) {
        const QByteArrayView name = punkte.Namensbytes();
        std::size_t platz = qHash(name) & maske;
        while (tafel[platz] != Frei && namen.Verschieden[tafel[platz]] != name)
            platz = (platz + 1) & maske;
        if (tafel[platz] == Frei) {
            tafel[platz] = std::uint32_t(namen.Verschieden.size());
            namen.Verschieden.push_back(name);
        }
        namen.Nummer.push_back(tafel[platz]);
    }
    return namen;
}

// The rank of each name in collation order, names that collate equal sharing one: one collation
// key per name, instead of a collator call per comparison.
std::vector<std::uint32_t> Raenge(const std::vector<QByteArrayView>& namen)
{
    TSortierfolge folge;
    folge.Vorbereiten(namen.size());
    std::array<char16_t, TPunkte::Namenslaenge> text;
    for (const QByteArrayView name : namen) {
        Ansi_Dekodieren(name, text.data());
        folge.Aufnehmen(QStringView(text.data(), name.size()));
    }
    return folge.Raenge();
}

bool Mehr_Punkte(const TPunkte& a, const TPunkte& b) { return Punkte_Vergleich(a, b) < 0; }

// Where each record goes: a counting sort by the rank of its name, which gives every name its
// stretch of the list in one pass. Also gives where each stretch begins, the end as last entry.
std::vector<std::uint32_t> Ziele_Nach_Rang(const TNamen& namen, std::vector<std::uint32_t>& anfang)
{
    const std::vector<std::uint32_t> raenge = Raenge(namen.Verschieden);
    anfang.assign(namen.Verschieden.size() + 1, 0);
    for (const std::uint32_t nummer : namen.Nummer)
        ++anfang[raenge[nummer] + 1];
    std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
    std::vector<std::uint32_t> platz(anfang.begin(), anfang.end() - 1);
    std::vector<std::uint32_t> ziele;
    ziele.reserve(namen.Nummer.size());
    for (const std::uint32_t nummer : namen.Nummer)
        ziele.push_back(platz[raenge[nummer]]++);
    return ziele;
}

// Moves every record to its place by following the cycles of the permutation, so that a large
// list needs no second copy of itself.
void Umstellen(TPunkteListe& liste, std::vector<std::uint32_t>& ziele)
{
    for (std::uint32_t i = 0; i < ziele.size(); ++i)
        while (ziele[i] != i) {
            const std::uint32_t j = ziele[i];
            std::swap(liste[i], liste[j]);
            std::swap(ziele[i], ziele[j]);
        }
}

void Nach_Namen_Sortieren(TPunkteListe& liste)
{
    const TNamen namen = Namen_Sammeln(liste);
    std::vector<std::uint32_t> anfang;
    std::vector<std::uint32_t> ziele = Ziele_Nach_Rang(namen, anfang);
    Umstellen(liste, ziele);
    for (std::size_t rang = 0; rang + 1 < anfang.size(); ++rang)
        std::sort(liste.begin() + anfang[rang], liste.begin() + anfang[rang + 1], Mehr_Punkte);
}

} // namespace

TBestenliste::TBestenliste(const QString& ordner, const QString& ausweichordner, std::chrono::milliseconds sperrfrist,
                           TDateisystem& system)
    : Dateipfad(QDir(ordner).filePath(QStringLiteral("morvanek.dat"))),
      Ausweichordner(QDir::cleanPath(ausweichordner) == QDir::cleanPath(ordner) ? QString() : ausweichordner),
      Sperrfrist(sperrfrist), System(system)
{
}

void TBestenliste::Bestenliste_Lesen()
{
    Liste.clear(); // keeps its memory for the next read: the file only grows
    if (!QFileInfo::exists(Dateipfad))
        return;
    const QByteArray inhalt = TDateistrom(Dateipfad, TDateistrom::TZugriff::Lesen, Sperrfrist, System).Alles_Lesen();
    Punktedatei::Saetze_Dekodieren(inhalt, Liste);
    Sortieren();
}

void TBestenliste::Punkte_Speichern(const TPunkte& punkte)
{
    bool gespeichert = false;
    try {
        gespeichert = In_Datei_Speichern(Dateipfad, punkte);
    } catch (const TGesperrt&) {
        throw; // held for a while only: tried again, the list stays in one file
    } catch (const TFehler& fehler) {
        if (Ausweichordner.isEmpty())
            throw;
        Ausweichen(fehler, punkte);
    }
    if (!gespeichert)
        Daneben_Speichern(punkte);
}

void TBestenliste::Daneben_Speichern(const TPunkte& punkte)
{
    // The damaged file stays as it is for whoever can mend it; the game is kept beside it.
    const QString daneben = Dateipfad + QStringLiteral(".neu");
    if (!In_Datei_Speichern(daneben, punkte))
        throw TFehler(QStringLiteral("Stream-Read-Fehler\nDateien %1 und %2 sind beschädigt und bleiben unverändert. "
                                     "Ihr Ergebnis konnte nicht gespeichert werden.")
                          .arg(Dateipfad, daneben));
    throw TFehler(QStringLiteral("Stream-Read-Fehler\nDatei %1 ist beschädigt und bleibt unverändert. "
                                 "Ihr Ergebnis wurde in Datei %2 gespeichert.")
                      .arg(Dateipfad, daneben));
}

void TBestenliste::Ausweichen(const TFehler& grund, const TPunkte& punkte) const
{
    // Where the start would have put the files, had the folder been as it is now.
    QDir().mkpath(Ausweichordner);
    TBestenliste dort(Ausweichordner, {}, Sperrfrist, System);
    try {
        dort.Punkte_Speichern(punkte);
    } catch (const TGesperrt& fehler) {
        throw TGesperrt(grund.Text() + QLatin1Char('\n') + fehler.Text());
    } catch (const TFehler& fehler) {
        throw TFehler(grund.Text() + QLatin1Char('\n') + fehler.Text());
    }
    throw TFehler(grund.Text() + QStringLiteral("\nIhr Ergebnis wurde in Datei %1 gespeichert.").arg(dort.Pfad()));
}

bool TBestenliste::In_Datei_Speichern(const QString& pfad, const TPunkte& punkte)
{
    const QByteArray satz = Punktedatei::Satz_Kodieren(punkte);
    const QByteArray kopf(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    Reste_Entfernen(pfad, System);
    if (!QFileInfo(pfad).isFile() && Datei_Anlegen(pfad, kopf + satz, System))
        return true;
    TDateistrom datei(pfad, TDateistrom::TZugriff::Anhaengen, Sperrfrist, System);
    if (!Punktedatei::Hat_Kopf(datei.Anfang_Lesen(Punktedatei::Kopflaenge)))
        return Umwandeln(pfad, datei.Alles_Lesen(), punkte);
    Anhaengen(datei, satz);
    return true;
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
bool TBestenliste::Umwandeln(const QString& pfad, const QByteArray& inhalt, const TPunkte& punkte)
{
    Liste.clear();
    try {
        Punktedatei::Saetze_Dekodieren(inhalt, Liste);
    } catch (const TFehler&) {
        Liste.clear();
        return false;
    }
    Sortieren();
    QByteArray neu(Punktedatei::Kopf, Punktedatei::Kopflaenge);
    neu.reserve(Punktedatei::Kopflaenge + qsizetype(Liste.size() + 1) * Punktedatei::Satzlaenge);
    for (const TPunkte& alt : Liste)
        neu += Punktedatei::Satz_Kodieren(alt);
    neu += Punktedatei::Satz_Kodieren(punkte);
    Datei_Ersetzen(pfad, neu, TErsetzen::Ganz, System);
    Liste.clear();
    return true;
}

int TBestenliste::Bestenliste_Vergleich(const TPunkte& a, const TPunkte& b) const
{
    switch (Spalte) {
    case Nach_Datum:
        return Datum_Vergleich(a, b);
    case Nach_Name:
        if (const int name = TSortierfolge().Vergleich(a.Name(), b.Name()))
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
        std::sort(Liste.begin(), Liste.end(),
                  [](const TPunkte& a, const TPunkte& b) { return Datum_Vergleich(a, b) < 0; });
    else if (Spalte == Nach_Punkten)
        std::sort(Liste.begin(), Liste.end(),
                  [](const TPunkte& a, const TPunkte& b) { return Punkte_Vergleich(a, b) < 0; });
}
