// Arbitrary bytes as tavelin.ini, through the program's own reading and saving of its settings:
// every one of the 19 keys reads as a value or its default, never a crash. Saving the window
// state and the stone set changes those four keys alone, keeps a byte-order mark, and saving the
// same values again leaves the file as it is.
#include "Einstellungen.h"
#include "Fehler.h"
#include "support/Fuzzhilfen.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        std::abort();
    return datei.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const QString ordner = Fuzz_Arbeitsordner();
    const QString pfad = ordner + QStringLiteral("/tavelin.ini");
    const QByteArray vorher(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(vorher) != vorher.size())
            std::abort();
    }

    const TEinstellungen gelesen = Einstellungen_Lesen(ordner);
    // Other values than those read, the ends of the integer range among them.
    TEinstellungen erwartet = gelesen;
    erwartet.Full = !gelesen.Full;
    erwartet.Left = ~gelesen.Left;
    erwartet.Top = ~gelesen.Top;
    erwartet.SetNr = ~gelesen.SetNr;
    const auto speichern = [&] {
        try {
            Einstellungen_Speichern(ordner, {erwartet.Full, erwartet.Left, erwartet.Top, erwartet.SetNr});
        } catch (const TFehler&) {
            std::abort(); // the folder is writable
        }
    };
    speichern();
    const QByteArray nachher = Inhalt(pfad);
    if (!(Einstellungen_Lesen(ordner) == erwartet)
        || vorher.startsWith("\xEF\xBB\xBF") != nachher.startsWith("\xEF\xBB\xBF"))
        std::abort();
    speichern();
    if (Inhalt(pfad) != nachher)
        std::abort();
    return 0;
}
