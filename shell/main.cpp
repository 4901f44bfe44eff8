// Program entry: one instance per user, the main window with its settings, skin and stones, the
// first board, then the message loop until the window closes.
#include "Anwendung.h"
#include "EmbeddedAssets.h"
#include "Einzelinstanz.h"
#include "Morvanek_U.h"
#include "Schriften.h"

#include <QIcon>

#include <memory>

namespace {

// Steps 4 to 9 of the start: an error here ends the program after the error box.
std::unique_ptr<TFMorvanek> Hauptfenster_Starten()
{
    auto fenster = std::make_unique<TFMorvanek>(QCoreApplication::applicationDirPath());
    fenster->Einstellungen_Lesen();
    fenster->Layout_Laden();
    fenster->Steine_Laden();
    fenster->Neues_Spielfeld();
    fenster->show();
    return fenster;
}

} // namespace

int main(int argc, char** argv)
{
    // A second start ends at once, without a window or a message.
    const TEinzelinstanz instanz(QStringLiteral("Tavelin"));
    if (instanz.Andere_Instanz())
        return 0;

    TAnwendung anwendung(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tavelin"));
    QGuiApplication::setWindowIcon(QIcon(embeddedPicturePath(EmbeddedPicture::Icon)));
    Schriften_Einrichten();

    std::unique_ptr<TFMorvanek> FMorvanek;
    try {
        FMorvanek = Hauptfenster_Starten();
    } catch (const TFehler& fehler) {
        TAnwendung::Fehler_Zeigen(fehler);
        return 1;
    }
    return anwendung.exec();
}
