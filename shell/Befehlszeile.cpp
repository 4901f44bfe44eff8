#include "Befehlszeile.h"

#include <QCommandLineParser>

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

QStringList Befehlszeile_Argumente(int argc, char** argv)
{
    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    return argumente;
}

std::optional<int> Befehlszeile_Vorab(const QStringList& argumente, std::FILE* aus)
{
    QCommandLineParser parser;
    Optionen_Setzen(parser);
    // Qt's own options are still among the arguments here: unknown ones are checked later.
    parser.parse(argumente);
    if (parser.isSet(Hilfe)) {
        std::fputs(Hilfetext, aus);
        return 0;
    }
    if (parser.isSet(Version)) {
        std::fputs("Tavelin " TAVELIN_VERSION "\n", aus);
        return 0;
    }
    return std::nullopt;
}

std::optional<int> Befehlszeile_Pruefen(const QStringList& argumente, std::FILE* fehler)
{
    QCommandLineParser parser;
    Optionen_Setzen(parser);
    if (!parser.parse(argumente)) {
        std::fprintf(fehler, "tavelin: %s\n", qPrintable(parser.errorText()));
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(fehler, "tavelin: unerwartetes Argument: %s\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}
