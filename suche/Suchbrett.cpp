#include "Suchbrett.h"

#include <algorithm>
#include <cstring>

namespace {

// Left, right, up, down: the four neighbours of a cell in the flat array.
constexpr int Nachbarn[4] = {-TSuchbrett::Abstand, TSuchbrett::Abstand, 1, -1};

constexpr int Unterste(int Spalte) { return (Spalte + 1) * TSuchbrett::Abstand; }

} // namespace

TSuchbrett::TSuchbrett(const TSpielstand& Stand) : Gesamt(Stand.Gesamt)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z) {
            const std::uint8_t code = Stand.Feld[s][z];
            const std::uint8_t farbe = Ist_Markiert(code) ? std::uint8_t(code - Markiert_Versatz)
                                       : Ist_Stein(code)  ? code
                                                          : Leer_Feld;
            Zellen[Feld(s, z)] = farbe;
            if (farbe != Leer_Feld) {
                ++Steine[farbe - 1];
                ++Hoehe[s];
            }
        }
}

std::uint8_t TSuchbrett::Code(int Spalte, int Zeile) const
{
    const std::uint8_t farbe = Zellen[Feld(Spalte, Zeile)];
    return farbe == Leer_Feld ? Leer : farbe;
}

int TSuchbrett::Steinanzahl() const
{
    int summe = 0;
    for (auto anzahl : Steine)
        summe += anzahl;
    return summe;
}

int TSuchbrett::Stein(int k) const
{
    int s = 0;
    while (k >= Hoehe[s])
        k -= Hoehe[s++];
    return Unterste(s) + k;
}

// Visits every cell of the group at start once, marking it in gesehen; returns the group's size.
template <typename Besuch>
int TSuchbrett::Fuellen(int start, std::uint64_t* gesehen, Besuch&& besuch) const
{
    const std::uint8_t farbe = Zellen[start];
    std::uint16_t stapel[Spaltenanzahl * Zeilenanzahl];
    int oben = 0;
    stapel[oben++] = std::uint16_t(start);
    gesehen[start / 64] |= std::uint64_t(1) << (start % 64);
    int anzahl = 0;
    while (oben > 0) {
        const int feld = stapel[--oben];
        ++anzahl;
        besuch(feld);
        for (int d : Nachbarn) {
            const int n = feld + d;
            const std::uint64_t bit = std::uint64_t(1) << (n % 64);
            if (Zellen[n] == farbe && !(gesehen[n / 64] & bit)) {
                gesehen[n / 64] |= bit;
                stapel[oben++] = std::uint16_t(n);
            }
        }
    }
    return anzahl;
}

// One pass over the stones, column by column from the bottom: a stone of the colour of the stone
// below joins its run, and a run joins the group of each stone to its left of the same colour
// (union-find, the lower cell the root), so each group's root is its lowest cell.
int TSuchbrett::Gruppen(TGruppe* Ziel) const
{
    std::uint16_t vorgaenger[Zellenanzahl];
    std::uint16_t groesse[Zellenanzahl];
    auto wurzel = [&vorgaenger](int feld) {
        while (vorgaenger[feld] != feld)
            feld = vorgaenger[feld] = vorgaenger[vorgaenger[feld]];
        return feld;
    };
    // The lowest cell of each run: only those can be roots.
    std::uint16_t anfaenge[Spaltenanzahl * Zeilenanzahl];
    int laeufe = 0;
    for (int s = 0; s < Spaltenanzahl; ++s) {
        // The root of the run the current stone belongs to; the cell below the column is empty.
        int lauf = 0;
        const int oben = Unterste(s) + Hoehe[s];
        for (int feld = Unterste(s); feld < oben; ++feld) {
            const std::uint8_t farbe = Zellen[feld];
            if (Zellen[feld - 1] == farbe) {
                vorgaenger[feld] = std::uint16_t(lauf);
                ++groesse[lauf];
            } else {
                vorgaenger[feld] = std::uint16_t(feld);
                groesse[feld] = 1;
                lauf = feld;
                anfaenge[laeufe++] = std::uint16_t(feld);
            }
            if (Zellen[feld - Abstand] != farbe)
                continue;
            int links = wurzel(feld - Abstand);
            if (links == lauf)
                continue;
            if (lauf < links)
                std::swap(lauf, links);
            vorgaenger[lauf] = std::uint16_t(links);
            groesse[links] = std::uint16_t(groesse[links] + groesse[lauf]);
            lauf = links;
        }
    }
    int anzahl = 0;
    for (int i = 0; i < laeufe; ++i) {
        const int feld = anfaenge[i];
        if (vorgaenger[feld] == feld && groesse[feld] >= 2)
            Ziel[anzahl++] = {std::uint16_t(feld), Zellen[feld], groesse[feld]};
    }
    return anzahl;
}

bool TSuchbrett::Zug_Moeglich() const
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int feld = Unterste(s); feld < Unterste(s) + Hoehe[s]; ++feld)
            if (Zellen[feld] == Zellen[feld + 1] || Zellen[feld] == Zellen[feld + Abstand])
                return true;
    return false;
}

int TSuchbrett::Erstes(int feld) const
{
    std::uint64_t gesehen[(Zellenanzahl + 63) / 64] = {};
    int erstes = feld;
    Fuellen(feld, gesehen, [&erstes](int f) { erstes = std::min(erstes, f); });
    return erstes;
}

int TSuchbrett::Groesse(int feld) const
{
    if (Zellen[feld] == Leer_Feld)
        return 0;
    std::uint64_t gesehen[(Zellenanzahl + 63) / 64] = {};
    return Fuellen(feld, gesehen, [](int) {});
}

std::uint32_t TSuchbrett::Entfernen(int feld)
{
    const std::uint8_t farbe = Zellen[feld];
    std::uint64_t gesehen[(Zellenanzahl + 63) / 64] = {};
    std::uint32_t spalten = 0;
    const int n = Fuellen(feld, gesehen, [&spalten](int f) { spalten |= 1u << Spalte(f); });
    for (int f = 0; f < Zellenanzahl; f += 64)
        for (std::uint64_t rest = gesehen[f / 64]; rest; rest &= rest - 1)
            Zellen[f + __builtin_ctzll(rest)] = Leer_Feld;

    for (std::uint32_t rest = spalten; rest; rest &= rest - 1)
        Spalte_Setzen(__builtin_ctz(rest));
    // Always, as the engine does: a position taken over from it may hold empty columns between.
    Spalten_Schliessen();

    Steine[farbe - 1] = std::int16_t(Steine[farbe - 1] - n);
    const std::uint32_t punkte = std::uint32_t(n) * std::uint32_t(n + 1) / 2;
    Gesamt += punkte;
    return punkte;
}

// Lets the stones of a column fall onto each other, keeping their order.
void TSuchbrett::Spalte_Setzen(int Spalte)
{
    const int unten = Unterste(Spalte);
    int ziel = unten;
    for (int feld = unten; feld < unten + Hoehe[Spalte]; ++feld)
        if (Zellen[feld] != Leer_Feld)
            Zellen[ziel++] = Zellen[feld];
    for (int feld = ziel; feld < unten + Hoehe[Spalte]; ++feld)
        Zellen[feld] = Leer_Feld;
    Hoehe[Spalte] = std::uint8_t(ziel - unten);
}

// The stones of columns 0 to 12 close up to the right, ending in column 12; those right of it
// close up to the left, starting in column 13, or in column 12 when every column left of it is
// empty. Stones never pass column 12, as in the rules engine.
void TSuchbrett::Spalten_Schliessen()
{
    auto verschieben = [this](int von, int nach) {
        if (von == nach)
            return;
        std::memcpy(&Zellen[Unterste(nach)], &Zellen[Unterste(von)], Abstand);
        std::memset(&Zellen[Unterste(von)], Leer_Feld, Abstand);
        Hoehe[nach] = Hoehe[von];
        Hoehe[von] = 0;
    };
    int ziel = Mittelspalte;
    for (int s = Mittelspalte; s >= 0; --s)
        if (Hoehe[s] > 0)
            verschieben(s, ziel--);
    ziel = Hoehe[Mittelspalte] > 0 ? Mittelspalte + 1 : Mittelspalte;
    for (int s = ziel; s < Spaltenanzahl; ++s)
        if (Hoehe[s] > 0)
            verschieben(s, ziel++);
}

std::uint64_t TSuchbrett::Kennung() const
{
    std::uint64_t kennung = 0x9E3779B97F4A7C15ull;
    for (int f = Unterste(0); f < Unterste(Spaltenanzahl); f += 8) {
        std::uint64_t wort;
        std::memcpy(&wort, &Zellen[f], sizeof wort);
        kennung = (kennung ^ wort) * 0xFF51AFD7ED558CCDull;
        kennung ^= kennung >> 32;
    }
    return kennung;
}
