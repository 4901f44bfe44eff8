// The high-score reader and the append on arbitrary file contents: a list, a conversion or
// "Stream-Read-Fehler", never a crash. A write keeps every whole record that was there before:
// appended to a current file, converted from an older one (each record with the missing date),
// or, when the file is damaged, the file left as it is and the record written beside it. A write
// without a file makes one holding the header and the record.
#include "Bestenliste.h"
#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using namespace Punktedatei;

// In memory where the system has it: a conversion flushes its new file to the disk, and thousands
// of runs on a busy disk would take minutes.
QString Arbeitsordner()
{
    const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return basis + QStringLiteral("/tavelin-fuzz-XXXXXX");
}

void Pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

void Schreiben(const QString& pfad, QByteArrayView inhalt)
{
    QFile datei(pfad);
    Pruefen(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Pruefen(datei.write(inhalt.data(), inhalt.size()) == inhalt.size());
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

bool Gelesen(TBestenliste& liste)
{
    try {
        liste.Bestenliste_Lesen();
        return true;
    } catch (const TFehler&) {
        return false;
    }
}

// The record to store: the input's first 31 bytes read as one, so that every kind of name, points
// and date gets written; a fixed one for shorter inputs.
TPunkte Neuer_Satz(QByteArrayView eingabe)
{
    if (eingabe.size() < Satzlaenge)
        return TPunkte(QStringLiteral("Fuzz"), 12345, 1.5);
    double datum;
    std::memcpy(&datum, eingabe.data() + Datumsstelle, sizeof datum);
    std::uint16_t punkte;
    std::memcpy(&punkte, eingabe.data() + Punktestelle, sizeof punkte);
    return TPunkte::Aus_Namensfeld(eingabe.first(Namenslaenge), punkte, datum);
}

// The 31-byte records of a current file after its header, whole ones only, sorted.
std::vector<QByteArray> Saetze(QByteArrayView inhalt)
{
    std::vector<QByteArray> saetze;
    for (qsizetype stelle = Kopflaenge; stelle + Satzlaenge <= inhalt.size(); stelle += Satzlaenge)
        saetze.push_back(inhalt.sliced(stelle, Satzlaenge).toByteArray());
    std::sort(saetze.begin(), saetze.end());
    return saetze;
}

// An older file was converted: its records that were not empty, each with the missing date, in
// some order, then the new record.
void Umgewandelt_Pruefen(const QByteArray& vorher, const QByteArray& nachher, const QByteArray& satz)
{
    TPunkteListe alte;
    Saetze_Dekodieren(vorher, alte);
    std::vector<QByteArray> erwartet;
    for (const TPunkte& alt : alte)
        erwartet.push_back(Satz_Kodieren(alt));
    std::sort(erwartet.begin(), erwartet.end());
    Pruefen(Hat_Kopf(nachher) && nachher.endsWith(satz));
    Pruefen(Saetze(nachher.first(nachher.size() - Satzlaenge)) == erwartet);
}

// Stores the record over the file with these contents and checks what became of them.
void Speichern_Pruefen(TBestenliste& liste, const QByteArray& vorher, const TPunkte& neu)
{
    const QByteArray satz = Satz_Kodieren(neu);
    const QByteArray kopf(Kopf, Kopflaenge);
    const QString daneben = liste.Pfad() + QStringLiteral(".neu");
    try {
        liste.Punkte_Speichern(neu);
    } catch (const TFehler& fehler) {
        Pruefen(fehler.Text().startsWith(QStringLiteral("Stream-Read-Fehler\n")));
        Pruefen(Inhalt(liste.Pfad()) == vorher && Inhalt(daneben) == kopf + satz);
        return;
    }
    const QByteArray nachher = Inhalt(liste.Pfad());
    if (Hat_Kopf(vorher))
        Pruefen(nachher == vorher.first(vorher.size() - (vorher.size() - Kopflaenge) % Satzlaenge) + satz);
    else
        Umgewandelt_Pruefen(vorher, nachher, satz);
    Pruefen(Gelesen(liste));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QTemporaryDir ordner(Arbeitsordner());
    static const bool locale_gesetzt = (QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)), true);
    (void)locale_gesetzt;

    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    TBestenliste liste(ordner.path());
    Schreiben(liste.Pfad(), eingabe);
    QFile::remove(liste.Pfad() + QStringLiteral(".neu"));

    for (const int spalte : {TBestenliste::Nach_Datum, TBestenliste::Nach_Name, TBestenliste::Nach_Punkten}) {
        liste.SortSpalte_Setzen(spalte);
        if (Gelesen(liste))
            Pruefen(liste.PunkteListe().size() <= groesse / Alte_Satzlaenge);
    }
    const TPunkte neu = Neuer_Satz(eingabe);
    Speichern_Pruefen(liste, eingabe, neu);

    QFile::remove(liste.Pfad());
    liste.Punkte_Speichern(neu);
    Pruefen(Inhalt(liste.Pfad()) == QByteArray(Kopf, Kopflaenge) + Satz_Kodieren(neu));
    return 0;
}
