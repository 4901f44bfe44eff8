// A stored window position applied to any window size and any arrangement of up to four screens:
// the arithmetic never overflows (UBSan), a position whose title strip can be reached stays, any
// other is pulled back to where the strip can be reached, and stays there when applied again.
#include "Fensterlage.h"
#include "support/Fuzzhilfen.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct TLage {
    QSize Fenster;
    int Leiste;
};

// Whether the strip of a window standing at p lies on a screen with its full height and with
// Erreichbar_Breite of its columns, or all of them when it is narrower.
bool Erreichbar(const TLage& lage, QPoint p, const QList<QRect>& schirme)
{
    const std::int64_t breite = std::min(lage.Fenster.width(), Erreichbar_Breite);
    return std::any_of(schirme.begin(), schirme.end(), [&](const QRect& schirm) {
        const std::int64_t links = std::max<std::int64_t>(p.x(), schirm.left());
        const std::int64_t rechts =
            std::min(std::int64_t(p.x()) + lage.Fenster.width(), std::int64_t(schirm.left()) + schirm.width());
        return rechts - links >= breite && p.y() >= schirm.top()
               && std::int64_t(p.y()) + lage.Leiste <= std::int64_t(schirm.top()) + schirm.height();
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TFuzzdaten d(daten, groesse);
    const QPoint position(d.Zahl<int>(), d.Zahl<int>());
    // Window sizes as Qt allows them; screens as desktops have them, each larger than a strip.
    const TLage lage{QSize(int(d.Zwischen(1, 16777215)), int(d.Zwischen(1, 16777215))), int(d.Zwischen(0, 200))};
    QList<QRect> schirme;
    for (auto n = d.Zwischen(0, 4); n > 0; --n)
        schirme.append(QRect(int(d.Zwischen(-100000, 100000)), int(d.Zwischen(-100000, 100000)),
                             int(d.Zwischen(320, 20000)), int(d.Zwischen(200, 20000))));

    const QPoint ergebnis = Erreichbare_Position(position, lage.Fenster, lage.Leiste, schirme);
    const bool bleibt = schirme.isEmpty() || Erreichbar(lage, position, schirme);
    if (bleibt ? ergebnis != position : !Erreichbar(lage, ergebnis, schirme))
        std::abort();
    if (Erreichbare_Position(ergebnis, lage.Fenster, lage.Leiste, schirme) != ergebnis)
        std::abort();
    return 0;
}
