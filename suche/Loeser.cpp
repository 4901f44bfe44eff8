/*
 * Reads the arguments into a TAufruf, then for each seed deals the board on the rules engine and
 * plays it to the end. Either one search runs (nested adaptation or beam, on one or more threads)
 * and its line is replayed, or the hint adviser is asked for each move. Every line is replayed on
 * TSpielregeln, so the printed points are the engine's and not the search's own count. Loesen
 * sends bad arguments to the error stream with status 2, prints the help with status 0, and
 * otherwise writes one line per seed in the order given.
 */
#include "Loeser.h"

#include "Nrpa.h"
#include "Spielregeln.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <thread>

namespace {

constexpr const char* Hilfe =
    "Aufruf: tavelin-loesen [--farben K] [--zeit MS] [--tipp] [--strahl] [--faeden N] STARTWERT...\n"
    "\n"
    "Teilt für jeden Startwert das Brett aus, das das Spiel austeilt, wenn sein Zufallsgenerator\n"
    "diesen Startwert hält, spielt es bis zum Ende und gibt eine Zeile aus:\n"
    "  STARTWERT PUNKTE s,z s,z ...\n"
    "mit einem Stein jeder entfernten Gruppe in Spielreihenfolge, Spalte s (0 bis 22 von links)\n"
    "und Zeile z (0 bis 14 von oben) auf dem Brett, wie es in dem Moment aussieht.\n"
    "\n"
    "  --farben K  Farben auf dem Brett, 1 bis 5 (Vorgabe 5)\n"
    "  --zeit MS   Suchzeit je Brett in Millisekunden (Vorgabe 10000); mit --tipp je Tipp (Vorgabe 200)\n"
    "  --tipp      jeden Zug beim Tipp des Spiels erfragen, statt einmal zu suchen\n"
    "  --strahl    mit der Strahlsuche suchen statt mit verschachtelter Anpassung der Zugwahl\n"
    "  --faeden N  N Suchen nebeneinander mit eigenen Startwerten, die beste zählt (Vorgabe 1)\n"
    "  --help      diese Hilfe\n";

// A whole decimal number from 0 to the limit, nothing else.
bool Zahl_Lesen(const std::string& text, std::uint64_t grenze, std::uint64_t& zahl)
{
    const char* ende = text.data() + text.size();
    // from_chars takes no sign or leading space. Checking stelle against ende rejects trailing
    // text such as "12x", and an empty text fails explicitly.
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, zahl);
    return !text.empty() && fehler == std::errc() && stelle == ende && zahl <= grenze;
}

} // namespace

std::variant<TAufruf, std::string> Aufruf_Lesen(const std::vector<std::string>& Argumente)
{
    TAufruf aufruf;
    bool zeit_gegeben = false;
    for (std::size_t i = 0; i < Argumente.size(); ++i) {
        const std::string& arg = Argumente[i];
        std::uint64_t zahl = 0;
        if (arg == "--help") {
            aufruf.Hilfe = true;
        } else if (arg == "--tipp") {
            aufruf.Nur_Tipps = true;
        } else if (arg == "--strahl") {
            aufruf.Strahl = true;
        } else if (arg == "--farben" || arg == "--zeit" || arg == "--faeden") {
            // A value option given as the last argument has nothing to read. The ++i below uses up
            // the value so it is not taken for a seed.
            if (i + 1 == Argumente.size())
                return arg + " braucht einen Wert";
            const std::string& wert = Argumente[++i];
            if (arg == "--farben") {
                if (!Zahl_Lesen(wert, 5, zahl) || zahl < 1)
                    return "--farben braucht eine Zahl von 1 bis 5, nicht \"" + wert + "\"";
                aufruf.Farbanzahl = std::uint8_t(zahl);
            } else if (arg == "--faeden") {
                if (!Zahl_Lesen(wert, 64, zahl) || zahl < 1)
                    return "--faeden braucht eine Zahl von 1 bis 64, nicht \"" + wert + "\"";
                aufruf.Faeden = int(zahl);
            } else {
                // Zero is accepted: each search makes one playout before it checks the time, so it
                // still returns a complete line.
                if (!Zahl_Lesen(wert, 86400000, zahl))
                    return "--zeit braucht Millisekunden von 0 bis 86400000, nicht \"" + wert + "\"";
                aufruf.Zeit = std::chrono::milliseconds(zahl);
                zeit_gegeben = true;
            }
        } else if (arg.starts_with("-")) {
            return "unbekannte Option \"" + arg + "\"";
        } else if (Zahl_Lesen(arg, UINT32_MAX, zahl)) {
            aufruf.Startwerte.push_back(std::uint32_t(zahl));
        } else {
            return "ein Startwert ist eine Zahl von 0 bis 4294967295, nicht \"" + arg + "\"";
        }
    }
    // --help alone needs no seed.
    if (aufruf.Startwerte.empty() && !aufruf.Hilfe)
        return "kein Startwert angegeben";
    // This is checked after the loop, so --zeit overrides the 200 ms hint time whether it comes
    // before or after --tipp.
    if (aufruf.Nur_Tipps && !zeit_gegeben)
        aufruf.Zeit = std::chrono::milliseconds(200);
    return aufruf;
}

namespace {

// One search of the board by the method the call asks for.
template <typename Suche>
TLinie Suchen_Mit(const TAufruf& Aufruf, const TSuchbrett& Brett, std::uint64_t Startwert)
{
    Suche suche(Startwert);
    return suche.Suchen(Brett, Aufruf.Zeit);
}

// The best line of the call's searches, run side by side; the first has the board's own seed.
TLinie Suchen(const TAufruf& Aufruf, const TSuchbrett& Brett, std::uint32_t Startwert)
{
    std::vector<TLinie> linien(std::size_t(Aufruf.Faeden));
    std::vector<std::jthread> faeden;
    for (std::size_t i = 0; i < linien.size(); ++i)
        faeden.emplace_back([&, i] {
            // The board's seed goes in the low half and the thread index in the high half; for
            // example, seed 7 on thread 2 gives 7 + (2 << 32). Thread 0 searches with the board's
            // own seed.
            const std::uint64_t startwert = Startwert + (std::uint64_t(i) << 32);
            linien[i] = Aufruf.Strahl ? Suchen_Mit<TSuche>(Aufruf, Brett, startwert)
                                      : Suchen_Mit<TNrpa>(Aufruf, Brett, startwert);
        });
    // Clearing the jthreads joins every thread, so all slots are written before max_element reads
    // them.
    faeden.clear();
    // Faeden is at least 1, so the range is never empty; of equal scores the lowest thread index
    // wins.
    return *std::max_element(linien.begin(), linien.end(),
                             [](const TLinie& a, const TLinie& b) { return a.Punkte < b.Punkte; });
}

} // namespace

TLinie Nachspielen(TSpielregeln& regeln, const std::vector<std::pair<int, int>>& zuege)
{
    TLinie linie;
    for (const auto& [spalte, zeile] : zuege) {
        regeln.Auswahl_Treffen(spalte, zeile);
        // Auswahl_Treffen highlights a group only when the cell belongs to one. An unhighlighted
        // cell means the move hit no group, and the line ends with the moves made so far.
        if (!Ist_Markiert(regeln.Code(spalte, zeile)))
            break;
        regeln.Gruppe_Entfernen(spalte, zeile);
        linie.Zuege.emplace_back(spalte, zeile);
    }
    linie.Punkte = regeln.Spielstand().Gesamt;
    return linie;
}

TLinie Spielen(const TAufruf& Aufruf, std::uint32_t Startwert)
{
    TSpielregeln regeln;
    regeln.Spielfeld_Fuellen({Startwert, Aufruf.Farbanzahl});
    if (!Aufruf.Nur_Tipps)
        return Nachspielen(regeln, Suchen(Aufruf, TSuchbrett(regeln.Spielstand()), Startwert).Zuege);
    TLinie linie;
    TRatgeber ratgeber;
    // The loop ends once the adviser has no move. The adviser remembers its last answer, so the
    // next hint can start from the rest of that line.
    while (const auto zug = ratgeber.Tipp(regeln.Spielstand(), Aufruf.Zeit)) {
        const TLinie schritt = Nachspielen(regeln, {*zug});
        // If the hinted move does not play, asking again from the same position would loop
        // forever.
        if (schritt.Zuege.empty())
            break;
        linie.Zuege.insert(linie.Zuege.end(), schritt.Zuege.begin(), schritt.Zuege.end());
        linie.Punkte = schritt.Punkte;
    }
    return linie;
}

TLinie Rechnerspiel(const TAusgabe& Ausgabe, std::chrono::milliseconds Dauer, const std::atomic<bool>* Halt)
{
    TSpielregeln regeln;
    regeln.Spielfeld_Fuellen(Ausgabe);
    // A single search runs on the calling thread with the dealt seed, and Halt serves as its abort
    // flag.
    TNrpa suche(Ausgabe.Startwert, Halt);
    return Nachspielen(regeln, suche.Suchen(TSuchbrett(regeln.Spielstand()), Dauer).Zuege);
}

std::string Ergebniszeile(std::uint32_t Startwert, const TLinie& Linie)
{
    std::string zeile = std::to_string(Startwert) + ' ' + std::to_string(Linie.Punkte);
    for (const auto& [spalte, reihe] : Linie.Zuege)
        zeile += ' ' + std::to_string(spalte) + ',' + std::to_string(reihe);
    return zeile;
}

int Loesen(const std::vector<std::string>& Argumente, std::ostream& Aus, std::ostream& Fehler)
{
    const auto gelesen = Aufruf_Lesen(Argumente);
    if (const auto* meldung = std::get_if<std::string>(&gelesen)) {
        Fehler << "tavelin-loesen: " << *meldung << "\n(tavelin-loesen --help erklärt den Aufruf)\n";
        return 2;
    }
    const TAufruf& aufruf = std::get<TAufruf>(gelesen);
    if (aufruf.Hilfe) {
        Aus << Hilfe;
        return 0;
    }
    for (std::uint32_t startwert : aufruf.Startwerte)
        Aus << Ergebniszeile(startwert, Spielen(aufruf, startwert)) << std::endl;
    return 0;
}
