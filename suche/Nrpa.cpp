#include "Nrpa.h"

#include <algorithm>
#include <cmath>

namespace {

// One weight per colour and cell: the move's colour and the lowest cell of its group.
constexpr int Codeanzahl = (Farbenanzahl + 1) * TSuchbrett::Zellenanzahl;
// How strongly the playouts hold back the spared colour, as a weight: nearly a ban, which gave
// more points than a handicap of 3 or 6 in trials.
constexpr float Schonung = 12.0f;
// How far one adaptation moves the weights towards the best line.
constexpr float Schritt = 1.0f;

std::uint16_t Code(std::uint8_t Farbe, int Erstes) { return std::uint16_t(Farbe * TSuchbrett::Zellenanzahl + Erstes); }

} // namespace

TNrpa::TNrpa(std::uint64_t Startwert, const std::atomic<bool>* abbruch, int Stufe, int runden,
             std::uint64_t spielgrenze)
    : Abbruch(abbruch), Zustand(Startwert * 0x9E3779B97F4A7C15ull + 1), Hoechste_Stufe(Stufe), Runden(runden),
      Spielgrenze(spielgrenze)
{
}

bool TNrpa::Vorbei() const
{
    return Gespielt >= Spielgrenze || Halt.load(std::memory_order_relaxed)
           || (Abbruch && Abbruch->load(std::memory_order_relaxed)) || std::chrono::steady_clock::now() >= Ende;
}

// A number from 0 up to 1 (xorshift64*).
double TNrpa::Zufall()
{
    Zustand ^= Zustand >> 12;
    Zustand ^= Zustand << 25;
    Zustand ^= Zustand >> 27;
    return double((Zustand * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
}

// The moves' probabilities up to a common factor; returns their sum.
float TNrpa::Gewichte(const std::vector<float>& Faktor, const std::uint16_t* Codes, int Anzahl, float* Gewichte) const
{
    float summe = 0;
    for (int i = 0; i < Anzahl; ++i) {
        Gewichte[i] = Faktor[Codes[i]] * Schonfaktor[Codes[i] / TSuchbrett::Zellenanzahl];
        summe += Gewichte[i];
    }
    return summe;
}

// Adds the move to the line and makes it on the board.
void TNrpa::Zug_Anhaengen(TSuchbrett& Brett, TFolge& Folge, int Feld, std::uint16_t Code)
{
    Folge.Felder.push_back(std::uint16_t(Feld));
    Folge.Codes.push_back(Code);
    Brett.Entfernen(Feld);
}

void TNrpa::Ausspielen(const TPolitik& Politik, TFolge& Folge)
{
    ++Gespielt;
    TSuchbrett brett = *Start;
    Folge = {};
    TGruppe gruppen[TSuchbrett::Hoechstens_Gruppen];
    std::uint16_t codes[TSuchbrett::Hoechstens_Gruppen];
    float gewichte[TSuchbrett::Hoechstens_Gruppen];
    for (int n; (n = brett.Gruppen(gruppen)) > 0;) {
        for (int i = 0; i < n; ++i)
            codes[i] = Code(gruppen[i].Farbe, gruppen[i].Feld);
        Folge.Anfang.push_back(std::uint32_t(Folge.Moeglich.size()));
        Folge.Moeglich.insert(Folge.Moeglich.end(), codes, codes + n);
        float rest = float(Zufall()) * Gewichte(Politik.Faktor, codes, n, gewichte);
        int i = 0;
        while (i < n - 1 && (rest -= gewichte[i]) >= 0)
            ++i;
        Zug_Anhaengen(brett, Folge, gruppen[i].Feld, codes[i]);
    }
    Folge.Anfang.push_back(std::uint32_t(Folge.Moeglich.size()));
    Folge.Punkte = brett.Punkte();
    Merken(Folge);
}

// Moves the weights towards the line: up for each move it took, down for every move that was
// possible there, in proportion to its probability.
void TNrpa::Anpassen(TPolitik& Politik, const TFolge& Folge) const
{
    const std::vector<float> alt = Politik.Faktor;
    float gewichte[TSuchbrett::Hoechstens_Gruppen];
    for (std::size_t k = 0; k < Folge.Codes.size(); ++k) {
        const std::uint16_t* codes = Folge.Moeglich.data() + Folge.Anfang[k];
        const int n = int(Folge.Anfang[k + 1] - Folge.Anfang[k]);
        const float summe = Gewichte(alt, codes, n, gewichte);
        Politik.Wert[Folge.Codes[k]] += Schritt;
        for (int i = 0; i < n; ++i)
            Politik.Wert[codes[i]] -= Schritt * gewichte[i] / summe;
    }
    // Every changed weight was possible at some move; most were at several.
    std::uint64_t erneuert[(Codeanzahl + 63) / 64] = {};
    for (std::uint16_t code : Folge.Moeglich) {
        const std::uint64_t bit = std::uint64_t(1) << (code % 64);
        if (!(erneuert[code / 64] & bit)) {
            erneuert[code / 64] |= bit;
            Politik.Faktor[code] = std::exp(Politik.Wert[code]);
        }
    }
}

void TNrpa::Merken(const TFolge& Folge)
{
    if (Folge.Punkte > Beste.Punkte || Beste.Felder.empty())
        Beste = Folge;
}

// One level: its iterations each run the level below on a copy of the weights and adapt the
// weights towards the best line so far, starting from the given one when it holds a line.
TNrpa::TFolge TNrpa::Stufe_Suchen(int Stufe, TPolitik& Politik, TFolge beste)
{
    if (Stufe == 0) {
        Ausspielen(Politik, beste);
        return beste;
    }
    for (int i = 0; i < Runden && !Vorbei(); ++i) {
        TPolitik kopie = Politik;
        TFolge folge = Stufe_Suchen(Stufe - 1, kopie, {});
        if (folge.Punkte >= beste.Punkte || beste.Felder.empty())
            beste = std::move(folge);
        Anpassen(Politik, beste);
    }
    return beste;
}

// The known line as cells and weight indices, replayed from the start.
TNrpa::TFolge TNrpa::Folge_Aus(const TLinie& Linie) const
{
    TFolge folge;
    TSuchbrett brett = *Start;
    TGruppe gruppen[TSuchbrett::Hoechstens_Gruppen];
    for (const auto& [s, z] : Linie.Zuege) {
        const int n = brett.Gruppen(gruppen);
        folge.Anfang.push_back(std::uint32_t(folge.Moeglich.size()));
        for (int i = 0; i < n; ++i)
            folge.Moeglich.push_back(Code(gruppen[i].Farbe, gruppen[i].Feld));
        const int feld = TSuchbrett::Feld(s, z);
        Zug_Anhaengen(brett, folge, feld, Code(brett.Farbe(feld), brett.Erstes(feld)));
    }
    folge.Anfang.push_back(std::uint32_t(folge.Moeglich.size()));
    folge.Punkte = brett.Punkte();
    return folge;
}

TLinie TNrpa::Suchen(const TSuchbrett& Brett, std::chrono::milliseconds Dauer, const TLinie* Bekannt)
{
    Ende = std::chrono::steady_clock::now() + Dauer;
    Start = &Brett;
    Beste = {};
    std::uint8_t geschont = 1;
    for (std::uint8_t f = 2; f <= Farbenanzahl; ++f)
        if (Brett.Anzahl(f) > Brett.Anzahl(geschont))
            geschont = f;
    Schonfaktor.fill(1.0f);
    Schonfaktor[geschont] = std::exp(-Schonung);
    // One playout first, so that even a search stopped at once has a complete line.
    TPolitik politik{std::vector<float>(Codeanzahl, 0.0f), std::vector<float>(Codeanzahl, 1.0f)};
    TFolge erste;
    Ausspielen(politik, erste);
    const bool von_bekannt = Bekannt && !Bekannt->Zuege.empty();
    if (von_bekannt)
        Merken(Folge_Aus(*Bekannt));
    // With a known line each restart starts from the best line so far, to improve on it.
    while (!Vorbei()) {
        std::fill(politik.Wert.begin(), politik.Wert.end(), 0.0f);
        std::fill(politik.Faktor.begin(), politik.Faktor.end(), 1.0f);
        Stufe_Suchen(Hoechste_Stufe, politik, von_bekannt ? Beste : TFolge{});
    }
    TLinie linie;
    linie.Punkte = Beste.Punkte;
    for (std::uint16_t feld : Beste.Felder)
        linie.Zuege.emplace_back(TSuchbrett::Spalte(feld), TSuchbrett::Zeile(feld));
    return linie;
}
