// The command line of tavelin: the input's pieces between zero bytes as the arguments after the
// program's name, in the system's encoding, through the check before the start and the one after
// Qt took its own options. Never a crash; help or version (status 0) go to standard output alone,
// an error (status 2) is one message "tavelin: ..." on standard error alone, and a command line
// that passes holds nothing but the program's own options, which then give help or version.
#include "Befehlszeile.h"
#include "support/Eingabe.h"

#include <QRegularExpression>

namespace {

// What a call wrote to a stream.
class TMitschrift {
public:
    TMitschrift() : Strom(open_memstream(&Puffer, &Laenge)) { Fuzz_Pruefen(Strom != nullptr); }
    ~TMitschrift()
    {
        std::fclose(Strom);
        std::free(Puffer);
    }
    TMitschrift(const TMitschrift&) = delete;
    TMitschrift& operator=(const TMitschrift&) = delete;

    QByteArray Text()
    {
        std::fflush(Strom);
        return QByteArray(Puffer, qsizetype(Laenge));
    }

    std::FILE* const Strom;

private:
    char* Puffer = nullptr;
    std::size_t Laenge = 0;
};

bool Eigene_Option(const QString& argument)
{
    static const QRegularExpression Form(QStringLiteral("^--?(h|help|v|version)$"));
    return Form.match(argument).hasMatch();
}

// Help or version written, and nothing else.
void Vorab_Pruefen(const std::optional<int>& ende, TMitschrift& aus)
{
    const QByteArray text = aus.Text();
    if (!ende) {
        Fuzz_Pruefen(text.isEmpty());
        return;
    }
    Fuzz_Pruefen(*ende == 0);
    Fuzz_Pruefen(text.startsWith("Aufruf: tavelin [--help] [--version]\n")
                 || (text.startsWith("Tavelin ") && text.endsWith('\n') && text.count('\n') == 1));
}

// An error: one message naming the program; nothing when the command line passes.
void Fehler_Pruefen(const std::optional<int>& ende, TMitschrift& fehler)
{
    const QByteArray text = fehler.Text();
    if (ende) {
        Fuzz_Pruefen(*ende == 2 && text.startsWith("tavelin: ") && text.endsWith('\n'));
        return;
    }
    Fuzz_Pruefen(text.isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    std::vector<std::string> teile = Fuzz_Argumente(daten, groesse);
    teile.insert(teile.begin(), "tavelin");
    std::vector<char*> argv;
    for (std::string& teil : teile)
        argv.push_back(teil.data());
    argv.push_back(nullptr);
    const QStringList argumente = Befehlszeile_Argumente(int(teile.size()), argv.data());
    Fuzz_Pruefen(argumente.size() == qsizetype(teile.size()));

    TMitschrift aus;
    const std::optional<int> vorab = Befehlszeile_Vorab(argumente, aus.Strom);
    Vorab_Pruefen(vorab, aus);
    TMitschrift fehler;
    const std::optional<int> geprueft = Befehlszeile_Pruefen(argumente, fehler.Strom);
    Fehler_Pruefen(geprueft, fehler);
    if (geprueft)
        return 0;
    // Passed: only the program's own options, and a "--" at the end that ends them.
    bool eigene = false;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const bool letztes_ende = argumente[i] == QStringLiteral("--") && i + 1 == argumente.size();
        Fuzz_Pruefen(Eigene_Option(argumente[i]) || letztes_ende);
        eigene = eigene || Eigene_Option(argumente[i]);
    }
    Fuzz_Pruefen(vorab.has_value() == eigene);
    return 0;
}
