// The soak run: many random games with take-backs through the rules engine, with the board picture
// drawing every reported cell from a real stone set. It reports the resident memory after the
// first thousand games and at the end, and fails when it grew by more than a small margin: a
// move allocates nothing, so a growing process is a leak.
//   Dauerlauf [--games N]   (default 100,000)
#include "Spielfeldbild.h"
#include "Zufallsspieler.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

constexpr long Einschwingen = 1000;     // games before the first reading
constexpr long Spielraum = 1024 * 1024; // growth in bytes still taken as noise of the allocator

long Spiele_Aus(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--games") == 0)
        return std::atol(argv[2]);
    if (argc == 1)
        return 100000;
    std::fprintf(stderr, "usage: %s [--games N]\n", argv[0]);
    std::exit(2);
}

// Resident set size in bytes, from the second field of /proc/self/statm.
long Resident()
{
    long gesamt = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> gesamt >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

struct TZaehler {
    long Klicks = 0;
    long Zuruecknahmen = 0;
};

// One game to its end, clicking groups only, so that a game takes few clicks; after about one
// removal in five the move is taken back, so that every game also runs through the undo history
// and the redraws it reports.
void Spielen(TSpielregeln& regeln, std::uint32_t startwert, std::mt19937& wahl, TZaehler& zaehler)
{
    Neues_Brett(regeln, startwert);
    while (regeln.Zug_Moeglich()) {
        const auto [s, z] = Gruppe_Waehlen(regeln, wahl);
        Klick(regeln, s, z);
        Klick(regeln, s, z);
        zaehler.Klicks += 2;
        if (wahl() % 5 == 0 && regeln.Zug_Zuruecknehmen())
            ++zaehler.Zuruecknahmen;
    }
}

TSteinbilder Steinsatz()
{
    TSteinbilder bilder;
    QStringList sets = Sets_Finden(TAVELIN_RUNTIME_DIR);
    int nummer = 0;
    TBildbudget budget;
    Steine_Laden(bilder, sets, nummer, budget);
    return bilder;
}

} // namespace

int main(int argc, char** argv)
{
    const long spiele = Spiele_Aus(argc, argv);
    const TSteinbilder bilder = Steinsatz();
    TSpielfeldbild feldbild(bilder);
    TSpielregeln regeln(&feldbild);
    std::mt19937 wahl(2026);
    TZaehler zaehler;
    const auto anfang = std::chrono::steady_clock::now();
    long nach_einschwingen = 0;
    for (long spiel = 0; spiel < spiele; ++spiel) {
        if (spiel == Einschwingen)
            nach_einschwingen = Resident();
        Spielen(regeln, std::uint32_t(spiel), wahl, zaehler);
    }
    const long am_ende = Resident();
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    std::printf("%ld games, %ld clicks, %ld take-backs in %.1f s\n", spiele, zaehler.Klicks, zaehler.Zuruecknahmen,
                sekunden);
    if (spiele <= Einschwingen) {
        std::printf("resident at the end: %ld KiB (no comparison below %ld games)\n", am_ende / 1024, Einschwingen + 1);
        return 0;
    }
    std::printf("resident after %ld games: %ld KiB, at the end: %ld KiB, growth %ld KiB\n", Einschwingen,
                nach_einschwingen / 1024, am_ende / 1024, (am_ende - nach_einschwingen) / 1024);
    if (am_ende - nach_einschwingen > Spielraum) {
        std::printf("FAIL: grew by more than %ld KiB\n", Spielraum / 1024);
        return 1;
    }
    return 0;
}
