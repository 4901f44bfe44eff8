// Program entry: one instance per program folder, then the windows, the loading behind the splash screen
// and the message loop until the main window closes.
#include "Anwendung.h"
#include "Befehlszeile.h"
#include "Bildressourcen.h"
#include "Datenordner.h"
#include "Einzelinstanz.h"
#include "Endesignale.h"
#include "Programm.h"
#include "Schriften.h"
#include "Weckruf.h"

#include <QIcon>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// How long a second start waits for the running game's answer, in milliseconds.
constexpr int Frist_Des_Weckrufs = 2000;

// The start, then the message loop until the main window closes; the program's exit code. The
// program's folder is checked first: a name Qt cannot hold would lose the skin, stones and files.
int Ausfuehren(std::optional<TProgramm>& programm, const TEndesignale& endesignale)
{
    try {
        programm.emplace(Programmordner());
        programm->Starten();
        // A signal during the start came before the loop that would have ended.
        if (endesignale.Verlangt())
            return 0;
    } catch (const TFehler& fehler) {
        // During start-up an error ends the program after its box; standard error has it too, for
        // whoever started the game from a terminal.
        std::fprintf(stderr, "%s\n", fehler.Text().toLocal8Bit().constData());
        TAnwendung::Fehler_Zeigen(fehler);
        return 1;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto ende = Befehlszeile_Vorab(Befehlszeile_Argumente(argc, argv)))
        return *ende;
    // A file size limit (ulimit -f) would kill the game in the middle of a write; ignored, the
    // write fails instead, the old file stays and the player gets the error.
    std::signal(SIGXFSZ, SIG_IGN);

    // A second start from the same folder brings the running game to the front and ends, without
    // a window or a message of its own, also when the running game does not answer.
    const QString programmordner = Ordner_Des_Programms();
    const QString sperren = Sperrordner();
    const QString weckruf = Weckruf_Adresse(programmordner, sperren);
    const TEinzelinstanz instanz(programmordner, sperren);
    if (instanz.Andere_Instanz()) {
        const QCoreApplication ruf(argc, argv);
        Wecken(weckruf, Frist_Des_Weckrufs);
        return 0;
    }

    TAnwendung anwendung(argc, argv);
    if (const auto ende = Befehlszeile_Pruefen(QCoreApplication::arguments()))
        return *ende;
    // The name only, not a display name: Qt would append that to every window title.
    QCoreApplication::setApplicationName(QStringLiteral("Tavelin"));
    QGuiApplication::setWindowIcon(QIcon(Ressourcenpfad(TBildressource::Programmsymbol)));
    Schriften_Einrichten();

    std::optional<TProgramm> programm;
    const TWeckruf wecker(weckruf);
    QObject::connect(&wecker, &TWeckruf::Geweckt, [&programm] {
        if (programm)
            programm->Nach_Vorne();
    });
    // Ended by a signal as by its own close: the loop ends, also a dialog's, and the settings are
    // written below; the game in play is kept after every move anyway.
    const TEndesignale endesignale;
    QObject::connect(&endesignale, &TEndesignale::Ende_Verlangt, [] { QCoreApplication::exit(0); });
    const int ende = Ausfuehren(programm, endesignale);
    if (programm)
        programm->Beenden();
    return ende;
}
