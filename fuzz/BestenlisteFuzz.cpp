// The high-score reader and the append on arbitrary file contents: a list, a conversion or
// "Stream-Read-Fehler", never a crash; and after an append that succeeds, the file reads whole.
#include "Bestenliste.h"
#include "Fehler.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// In memory where the system has it: a conversion flushes its new file to the disk, and thousands
// of runs on a busy disk would take minutes.
QString Arbeitsordner()
{
    const QString basis = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    return basis + QStringLiteral("/tavelin-fuzz-XXXXXX");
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const QTemporaryDir ordner(Arbeitsordner());
    static const bool locale_gesetzt = (QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)), true);
    (void)locale_gesetzt;

    TBestenliste liste(ordner.path());
    QFile datei(liste.Pfad());
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    datei.write(reinterpret_cast<const char*>(daten), qint64(groesse));
    datei.close();

    for (const int spalte : {TBestenliste::Nach_Datum, TBestenliste::Nach_Name, TBestenliste::Nach_Punkten}) {
        liste.SortSpalte_Setzen(spalte);
        if (Gelesen(liste) && liste.PunkteListe().size() > groesse / Punktedatei::Alte_Satzlaenge)
            std::abort();
    }
    const TPunkte neu{QStringLiteral("Fuzz"), 12345, 1.5};
    try {
        liste.Punkte_Speichern(neu);
    } catch (const TFehler&) {
        return 0;
    }
    if (!Gelesen(liste) || liste.PunkteListe().empty() || liste.PunkteListe().front().Punkte < neu.Punkte)
        std::abort();
    return 0;
}
