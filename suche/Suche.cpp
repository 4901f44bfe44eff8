#include "Suche.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Room for the removals of one game: each takes two stones at least.
constexpr int Hoechstens_Zuege = Spaltenanzahl * Zeilenanzahl / 2;

// The colour with the most stones: the playouts spare it.
std::uint8_t Haeufigste_Farbe(const TSuchbrett& Brett)
{
    std::uint8_t farbe = 1;
    for (std::uint8_t f = 2; f <= Farbenanzahl; ++f)
        if (Brett.Anzahl(f) > Brett.Anzahl(farbe))
            farbe = f;
    return farbe;
}

} // namespace

// A position in the beam, the removals that led to it from the start, and its playout's result.
struct TSuche::TKnoten {
    TSuchbrett Brett;
    std::vector<std::uint16_t> Weg;
    std::uint32_t Wert;
};

TSuche::TSuche(std::uint64_t Startwert, const std::atomic<bool>* abbruch)
    : Abbruch(abbruch), Zustand(Startwert * 0x9E3779B97F4A7C15ull + 1)
{
}

bool TSuche::Vorbei() const
{
    return Halt.load(std::memory_order_relaxed) || (Abbruch && Abbruch->load(std::memory_order_relaxed))
           || std::chrono::steady_clock::now() >= Ende;
}

// A number from 0 to n − 1 (xorshift64*, the upper half scaled to n).
std::uint32_t TSuche::Wuerfeln(std::uint32_t n)
{
    Zustand ^= Zustand >> 12;
    Zustand ^= Zustand << 25;
    Zustand ^= Zustand >> 27;
    const auto zahl = std::uint32_t((Zustand * 0x2545F4914F6CDD1Dull) >> 32);
    return std::uint32_t((std::uint64_t(zahl) * n) >> 32);
}

namespace {

// A stone of a group, looked for column by column from a given column on, all columns round: the
// first not of the spared colour, else the first of it; −1 when no move is left.
int Stein_In_Gruppe(const TSuchbrett& Brett, int erste_spalte, std::uint8_t geschont)
{
    int geschonter = -1;
    for (int i = 0; i < Spaltenanzahl; ++i) {
        const int s = (erste_spalte + i) % Spaltenanzahl;
        const int unten = TSuchbrett::Feld(s, Letzte_Zeile);
        for (int feld = unten; feld < unten + Brett.Hoehe_In(s); ++feld) {
            if (!Brett.In_Gruppe(feld))
                continue;
            if (Brett.Farbe(feld) != geschont)
                return feld;
            if (geschonter < 0)
                geschonter = feld;
        }
    }
    return geschonter;
}

} // namespace

// Plays the position to its end, sparing the colour most frequent at the start: a stone picked at
// random whose group is not of that colour (so a larger group is picked more often), or, when a
// few picks miss, the next such stone from a random column on; that colour only when nothing else
// is left.
std::uint32_t TSuche::Ausspielen(TSuchbrett& Brett, std::uint16_t* Felder, int& Anzahl)
{
    ++Gespielt;
    const std::uint8_t geschont = Haeufigste_Farbe(Brett);
    for (int steine; (steine = Brett.Steinanzahl()) > 0;) {
        int feld = -1;
        for (int versuch = 0; versuch < 8 && feld < 0; ++versuch) {
            const int f = Brett.Stein(int(Wuerfeln(std::uint32_t(steine))));
            if (Brett.Farbe(f) != geschont && Brett.In_Gruppe(f))
                feld = f;
        }
        if (feld < 0)
            feld = Stein_In_Gruppe(Brett, int(Wuerfeln(Spaltenanzahl)), geschont);
        if (feld < 0)
            break;
        Felder[Anzahl++] = std::uint16_t(feld);
        Brett.Entfernen(feld);
    }
    return Brett.Punkte();
}

void TSuche::Beste_Setzen(TLinie& Beste, const std::vector<std::uint16_t>& Weg, const std::uint16_t* Felder, int Anzahl,
                          std::uint32_t Punkte)
{
    Beste.Punkte = Punkte;
    Beste.Zuege.clear();
    auto anhaengen = [&Beste](std::uint16_t feld) {
        Beste.Zuege.emplace_back(TSuchbrett::Spalte(feld), TSuchbrett::Zeile(feld));
    };
    std::for_each(Weg.begin(), Weg.end(), anhaengen);
    std::for_each(Felder, Felder + Anzahl, anhaengen);
}

// One beam search of the given width from the start to the end of the game: every child of the
// positions in the beam is judged by one playout, and the best of them by that, each position
// once, form the next beam. False when no beam had to leave a position out: then every line
// has been tried, and a wider beam finds nothing new.
bool TSuche::Strahl(const TSuchbrett& Start, int Breite, TLinie& Beste)
{
    bool beschnitten = false;
    std::vector<TKnoten> strahl{{Start, {}, 0}};
    std::vector<TKnoten> kinder;
    std::uint16_t felder[Hoechstens_Zuege];
    TGruppe gruppen[TSuchbrett::Hoechstens_Gruppen];
    while (!strahl.empty()) {
        kinder.clear();
        for (const TKnoten& knoten : strahl) {
            const int n = knoten.Brett.Gruppen(gruppen);
            for (int i = 0; i < n; ++i) {
                if (Vorbei())
                    return true;
                TKnoten kind{knoten.Brett, knoten.Weg, 0};
                kind.Brett.Entfernen(gruppen[i].Feld);
                kind.Weg.push_back(gruppen[i].Feld);
                TSuchbrett ende = kind.Brett;
                int anzahl = 0;
                kind.Wert = Ausspielen(ende, felder, anzahl);
                if (kind.Wert > Beste.Punkte)
                    Beste_Setzen(Beste, kind.Weg, felder, anzahl, kind.Wert);
                kinder.push_back(std::move(kind));
            }
        }
        std::sort(kinder.begin(), kinder.end(), [](const TKnoten& a, const TKnoten& b) { return a.Wert > b.Wert; });
        std::unordered_set<std::uint64_t> gesehen;
        strahl.clear();
        for (TKnoten& kind : kinder) {
            if (!gesehen.insert(kind.Brett.Kennung()).second)
                continue;
            if (int(strahl.size()) == Breite) {
                beschnitten = true;
                break;
            }
            strahl.push_back(std::move(kind));
        }
    }
    return beschnitten;
}

TLinie TSuche::Suchen(const TSuchbrett& Brett, std::chrono::milliseconds Dauer, const TLinie* Bekannt)
{
    Ende = std::chrono::steady_clock::now() + Dauer;
    // One playout first, so that even a search stopped at once has a complete line.
    TLinie beste;
    std::uint16_t felder[Hoechstens_Zuege];
    int anzahl = 0;
    TSuchbrett ende = Brett;
    const std::uint32_t punkte = Ausspielen(ende, felder, anzahl);
    Beste_Setzen(beste, {}, felder, anzahl, punkte);
    if (Bekannt && Bekannt->Punkte > beste.Punkte)
        beste = *Bekannt;
    // A beam's time grows with its width: each next beam is made as wide as the time left allows,
    // judged by the last one, so that the widest beam gets most of the time.
    double breite = 1;
    while (!Vorbei()) {
        const auto anfang = std::chrono::steady_clock::now();
        if (!Strahl(Brett, int(breite), beste))
            break;
        const auto jetzt = std::chrono::steady_clock::now();
        const double verhaeltnis = std::chrono::duration<double>(Ende - jetzt).count()
                                   / std::max(std::chrono::duration<double>(jetzt - anfang).count(), 1e-6);
        breite = std::clamp(breite * 0.9 * verhaeltnis, 1.0, breite * 4);
    }
    return beste;
}

std::optional<std::pair<int, int>> TRatgeber::TAntwort::Zug() const
{
    if (Linie.Zuege.empty())
        return std::nullopt;
    return Linie.Zuege.front();
}

std::optional<std::pair<int, int>> TRatgeber::Tipp(const TSpielstand& Stand, std::chrono::milliseconds Dauer,
                                                   const std::atomic<bool>* Halt)
{
    const TAntwort antwort = Raten(Stand, Dauer, Halt);
    Merken(antwort);
    return antwort.Zug();
}

TRatgeber::TAntwort TRatgeber::Raten(const TSpielstand& Stand, std::chrono::milliseconds Dauer,
                                     const std::atomic<bool>* Halt) const
{
    TAntwort antwort;
    TSuchbrett brett(Stand);
    if (!brett.Zug_Moeglich())
        return antwort;
    antwort.Gefragt = {brett.Kennung(), brett.Punkte()};
    const TLinie* bekannt = antwort.Gefragt == Danach ? &Rest : antwort.Gefragt == Gefragt ? &Linie : nullptr;
    // Each hint given plays its playouts from a seed of its own.
    TSuche suche(Tippanzahl + 1, Halt);
    antwort.Linie = suche.Suchen(brett, Dauer, bekannt);
    const auto zug = antwort.Linie.Zuege.front();
    brett.Entfernen(TSuchbrett::Feld(zug.first, zug.second));
    antwort.Danach = {brett.Kennung(), brett.Punkte()};
    return antwort;
}

void TRatgeber::Merken(const TAntwort& Antwort)
{
    if (Antwort.Linie.Zuege.empty())
        return;
    ++Tippanzahl;
    Gefragt = Antwort.Gefragt;
    Linie = Antwort.Linie;
    Danach = Antwort.Danach;
    Rest = Linie;
    Rest.Zuege.erase(Rest.Zuege.begin());
}
