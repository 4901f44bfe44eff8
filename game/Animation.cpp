/*
 * Computes each frame of a removal from the position before it. The constructor collects the
 * highlighted stones that vanish and the path of every staying stone, then splits the movement
 * time between fall and slide. Bild places the stones by elapsed time, with the fall starting
 * after the vanishing and the slide after the fall.
 */
#include "Animation.h"

#include <algorithm>
#include <cmath>

namespace {

// Milliseconds the highlighted stones take to shrink away.
constexpr int Vergehen = 60;
// Fall and slide share this time; one of them alone takes all of it.
constexpr int Bewegen = 140;

// The share of a phase done at the time, slowing towards its end.
double Verlauf(int zeit, int beginn, int dauer)
{
    // A phase of zero length counts as done, so the division below never divides by zero.
    if (dauer <= 0)
        return 1.0;
    const double anteil = std::clamp(double(zeit - beginn) / dauer, 0.0, 1.0);
    // Cubic ease-out: halfway through, 1 - 0.5³ = 0.875 of the way is done.
    return 1.0 - std::pow(1.0 - anteil, 3);
}

} // namespace

TAnimation::TAnimation(const TSpielstand& vorher) : Wege(Steinwege(vorher)), Schwunddauer(Vergehen)
{
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int z = 0; z < Zeilenanzahl; ++z)
            if (Ist_Markiert(vorher.Feld[std::size_t(s)][std::size_t(z)]))
                Schwund.push_back({vorher.Feld[std::size_t(s)][std::size_t(z)], s, z});
    const bool faellt =
        std::any_of(Wege.begin(), Wege.end(), [](const TSteinweg& w) { return w.Zielzeile != w.Zeile; });
    const bool schiebt =
        std::any_of(Wege.begin(), Wege.end(), [](const TSteinweg& w) { return w.Zielspalte != w.Spalte; });
    const int phasen = int(faellt) + int(schiebt);
    // The division runs only when phasen is at least 1. Both phases get 70 ms each; one alone gets
    // all 140.
    Falldauer = faellt ? Bewegen / phasen : 0;
    Schiebedauer = schiebt ? Bewegen / phasen : 0;
}

std::vector<TBildstein> TAnimation::Bild(int zeit) const
{
    std::vector<TBildstein> bild;
    bild.reserve(Schwund.size() + Wege.size());
    // Shrinks linearly from full size to nothing; at 30 ms a stone is half size.
    const double groesse = 1.0 - std::clamp(double(zeit) / Schwunddauer, 0.0, 1.0);
    if (groesse > 0)
        for (const TSchwund& stein : Schwund)
            bild.push_back({stein.Code, double(stein.Spalte), double(stein.Zeile), groesse});
    const double fall = Verlauf(zeit, Schwunddauer, Falldauer);
    // The slide starts only once the fall has ended.
    const double schub = Verlauf(zeit, Schwunddauer + Falldauer, Schiebedauer);
    for (const TSteinweg& weg : Wege)
        bild.push_back({weg.Code, weg.Spalte + (weg.Zielspalte - weg.Spalte) * schub,
                        weg.Zeile + (weg.Zielzeile - weg.Zeile) * fall, 1.0});
    return bild;
}
