// Draws every picture Tavelin ships. Run by the build; see Bildausgabe.h for what each option writes.
//   tavelin_bildgenerator [--runtime DIR] [--embedded DIR] [--desktop DIR] [--preview DIR]

#include "Bildausgabe.h"
#include "Desktopsymbol.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    // No display is needed to paint into images; fonts still need the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication anwendung(argc, argv);

    QCommandLineParser befehlszeile;
    befehlszeile.setApplicationDescription(u"Draws the pictures of Tavelin."_s);
    befehlszeile.addHelpOption();
    const QCommandLineOption programmordner(u"runtime"_s, u"Write Layout/ and the SET... folders into <dir>."_s,
                                            u"dir"_s);
    const QCommandLineOption ressourcen(u"embedded"_s, u"Write icon, logo and splash picture into <dir>."_s, u"dir"_s);
    const QCommandLineOption desktop(
        u"desktop"_s, u"Write the desktop icons tavelin.svg and tavelin-<size>.png into <dir>."_s, u"dir"_s);
    const QCommandLineOption vorschau(u"preview"_s, u"Write mock-ups of the window and sheets into <dir>."_s, u"dir"_s);
    befehlszeile.addOptions({programmordner, ressourcen, desktop, vorschau});
    befehlszeile.process(anwendung);

    try {
        if (befehlszeile.isSet(programmordner))
            Bildausgabe::Programmordner_Schreiben(befehlszeile.value(programmordner));
        if (befehlszeile.isSet(ressourcen))
            Bildausgabe::Ressourcenbilder_Schreiben(befehlszeile.value(ressourcen));
        if (befehlszeile.isSet(desktop))
            Desktopsymbol::Schreiben(befehlszeile.value(desktop));
        if (befehlszeile.isSet(vorschau))
            Bildausgabe::Vorschauen_Schreiben(befehlszeile.value(vorschau));
    } catch (const std::exception& fehler) {
        std::fprintf(stderr, "tavelin_bildgenerator: %s\n", fehler.what());
        return 1;
    }
    return 0;
}
