#include "Befehlszeile.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QCommandLineOption Hilfe({QStringLiteral("h"), QStringLiteral("help")}, QString());
const QCommandLineOption Version({QStringLiteral("v"), QStringLiteral("version")}, QString());

// The help is written here in full and in German, like the rest of the game: Qt's own help text
// would be English, because the translations load only with the application object.
const char Hilfetext[] = "Aufruf: tavelin [--help] [--version]\n"
                         "Tavelin, ein Legespiel: Gruppen gleichfarbiger Steine abräumen und Punkte sammeln.\n"
                         "\n"
                         "  -h, --help     zeigt diese Hilfe und endet\n"
                         "  -v, --version  zeigt die Version und endet\n"
                         "\n"
                         "Dazu gelten die Optionen jeder Qt-Anwendung, etwa -platform und -display.\n"
                         "Mehr in der Handbuchseite tavelin(6).\n";

void Optionen_Setzen(QCommandLineParser& parser)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(Hilfe);
    parser.addOption(Version);
}

} // namespace

std::optional<int> Befehlszeile_Vorab(const QStringList& argumente)
{
    QCommandLineParser parser;
    Optionen_Setzen(parser);
    // Qt's own options are still among the arguments here: unknown ones are checked later.
    parser.parse(argumente);
    if (parser.isSet(Hilfe)) {
        std::fputs(Hilfetext, stdout);
        return 0;
    }
    if (parser.isSet(Version)) {
        std::fputs("Tavelin " TAVELIN_VERSION "\n", stdout);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> Befehlszeile_Pruefen(const QStringList& argumente)
{
    QCommandLineParser parser;
    Optionen_Setzen(parser);
    if (!parser.parse(argumente)) {
        std::fprintf(stderr, "tavelin: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "tavelin: unerwartetes Argument: %s\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}
