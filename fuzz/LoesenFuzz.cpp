// The command line of tavelin-loesen: the input's pieces between zero bytes as its arguments. Never
// a crash; bad arguments give status 2 and one message on the error stream alone, --help gives
// status 0 and the help alone. A call that is read holds only options and whole numbers, has its
// values in their ranges and a seed unless it asks for help, and written out again as arguments it
// reads back the same.
#include "Loeser.h"
#include "support/Eingabe.h"

#include <algorithm>
#include <sstream>

namespace {

// The arguments that ask for the call, every value spelt out.
std::vector<std::string> Ausgeschrieben(const TAufruf& aufruf)
{
    std::vector<std::string> argumente = {"--farben", std::to_string(aufruf.Farbanzahl),
                                          "--zeit",   std::to_string(aufruf.Zeit.count()),
                                          "--faeden", std::to_string(aufruf.Faeden)};
    if (aufruf.Nur_Tipps)
        argumente.emplace_back("--tipp");
    if (aufruf.Strahl)
        argumente.emplace_back("--strahl");
    if (aufruf.Hilfe)
        argumente.emplace_back("--help");
    for (const std::uint32_t startwert : aufruf.Startwerte)
        argumente.push_back(std::to_string(startwert));
    return argumente;
}

// An option of the program or a whole decimal number.
bool Erlaubt(const std::string& argument)
{
    static const std::vector<std::string> Optionen = {"--help", "--tipp", "--strahl", "--farben", "--zeit", "--faeden"};
    return std::find(Optionen.begin(), Optionen.end(), argument) != Optionen.end()
           || (!argument.empty()
               && std::all_of(argument.begin(), argument.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

void Aufruf_Pruefen(const std::vector<std::string>& argumente, const TAufruf& aufruf)
{
    Fuzz_Pruefen(std::all_of(argumente.begin(), argumente.end(), Erlaubt));
    Fuzz_Pruefen(aufruf.Farbanzahl >= 1 && aufruf.Farbanzahl <= 5);
    Fuzz_Pruefen(aufruf.Zeit.count() >= 0 && aufruf.Zeit.count() <= 86400000);
    Fuzz_Pruefen(aufruf.Faeden >= 1 && aufruf.Faeden <= 64);
    Fuzz_Pruefen(aufruf.Hilfe || !aufruf.Startwerte.empty());
    const auto wieder = Aufruf_Lesen(Ausgeschrieben(aufruf));
    Fuzz_Pruefen(std::holds_alternative<TAufruf>(wieder) && std::get<TAufruf>(wieder) == aufruf);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::vector<std::string> argumente = Fuzz_Argumente(daten, groesse);
    const auto gelesen = Aufruf_Lesen(argumente);
    const auto* aufruf = std::get_if<TAufruf>(&gelesen);
    if (aufruf)
        Aufruf_Pruefen(argumente, *aufruf);
    // The whole program only where it ends without searching.
    if (aufruf && !aufruf->Hilfe)
        return 0;
    std::ostringstream aus, fehler;
    const int status = Loesen(argumente, aus, fehler);
    if (aufruf) {
        Fuzz_Pruefen(status == 0 && aus.str().starts_with("Aufruf: tavelin-loesen ") && fehler.str().empty());
        return 0;
    }
    const std::string& meldung = std::get<std::string>(gelesen);
    Fuzz_Pruefen(!meldung.empty() && status == 2 && aus.str().empty());
    Fuzz_Pruefen(fehler.str() == "tavelin-loesen: " + meldung + "\n(tavelin-loesen --help erklärt den Aufruf)\n");
    return 0;
}
