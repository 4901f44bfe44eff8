// Program entry: one instance per program folder, then the windows, the loading behind the splash screen
// and the message loop until the main window closes.
#include "Anwendung.h"
#include "Befehlszeile.h"
#include "EmbeddedAssets.h"
#include "Einzelinstanz.h"
#include "Programm.h"
#include "Schriften.h"

#include <QIcon>

namespace {

QStringList Argumente(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto ende = Befehlszeile_Vorab(Argumente(argc, argv)))
        return *ende;

    // A second start from the same folder ends at once, without a window or a message.
    const TEinzelinstanz instanz(Ordner_Des_Programms());
    if (instanz.Andere_Instanz())
        return 0;

    TAnwendung anwendung(argc, argv);
    if (const auto ende = Befehlszeile_Pruefen(QCoreApplication::arguments()))
        return *ende;
    // The name only, not a display name: Qt would append that to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("Tavelin"));
    QGuiApplication::setWindowIcon(QIcon(embeddedPicturePath(EmbeddedPicture::Icon)));
    Schriften_Einrichten();

    TProgramm programm(QCoreApplication::applicationDirPath());
    try {
        programm.Starten();
    } catch (const TFehler& fehler) {
        // During start-up an error ends the program after its box.
        TAnwendung::Fehler_Zeigen(fehler);
        return 1;
    }
    return anwendung.exec();
}
