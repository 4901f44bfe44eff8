// What the player sees of the program on a real X server: the maximised board drawn from the
// stone set's large pictures, and the stone-set arrows with their hints and the name of the set
// they chose.

#include "XProgramm.h"

#include "Bild_Laden.h"
#include "Spielfeldbild.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The board at the maximised size, which takes a window manager: the whole 1280 × 800 screen less
// the edge, the side panel, the title and the foot strip.
class GrossAnsichtTest : public TXTest {
protected:
    QByteArray Einstellungen() const override { return "[Size]\nFull=1\n"; }
    const QRect Brett{QPoint(1 + 154, 1 + 100), QSize(1280 - 2 - 154, 800 - 2 - 127)};
};

// Every stone on the screen is one of the set's five 128 × 128 pictures scaled smoothly to its
// cell; the stretched 32 × 32 picture, blocky at this size, matches none of them.
TEST_F(GrossAnsichtTest, EveryStoneIsItsLargePictureScaledSmoothlyToItsCell)
{
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    std::vector<QImage> gross;
    for (int code = 1; code <= 5; ++code) {
        TBildbudget budget;
        const QImage stein = Bild_Laden(Ordner.filePath(QString("SET1_Kugeln/Steine%1@4x").arg(code)), budget);
        ASSERT_EQ(stein.size(), QSize(128, 128)) << code;
        gross.push_back(stein);
    }
    // The five pictures at each cell size there is (the cells differ by a pixel at most).
    std::map<std::pair<int, int>, std::vector<QImage>> skaliert;
    const auto getroffen = [&](const QImage& brett) {
        int anzahl = 0;
        for (int s = 0; s < 23; ++s)
            for (int z = 0; z < 15; ++z) {
                const QRect zelle = Zellrechteck(s, z, brett.size());
                std::vector<QImage>& bilder = skaliert[{zelle.width(), zelle.height()}];
                if (bilder.empty())
                    for (const QImage& stein : gross)
                        bilder.push_back(stein.scaled(zelle.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                anzahl += std::count(bilder.begin(), bilder.end(), brett.copy(zelle)) > 0;
            }
        return anzahl;
    };
    // The window may first show at its normal size; the test waits for the maximised board.
    QImage brett;
    Warten_Bis([&] { return getroffen(brett = Bildschirm().copy(Brett)) == 23 * 15; }, 20000);
    EXPECT_EQ(getroffen(brett), 23 * 15);
}

class PfeilTest : public TXTest {
protected:
    QByteArray Einstellungen() const override { return "[Size]\nFull=0\nLeft=100\nTop=50\n"; }

    // The window at (100, 50): one pixel of edge, then the side panel below the title strip. The
    // lower controls keep their distance from the panel's bottom edge, which at the normal size
    // lies 480 - 452 pixels below the one they were laid out for.
    const QPoint Seitenleiste{100 + 1, 50 + 1 + 100};
    const int Unten = 480 - 452;
    const QPoint Rechts = Seitenleiste + QPoint(107 + 14, Unten + 424 + 10);
    const QRect Setname{Seitenleiste + QPoint(0, Unten + 362), QSize(154, 18)};
};

// Resting on the arrow brings up its hint beside the pointer; a click shows the new set's name on
// the side panel for a moment, and then the panel is as it was.
TEST_F(PfeilTest, TheArrowHasAHintAndItsClickNamesTheSetForAMoment)
{
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    QString haupt;
    ASSERT_TRUE(Warten_Bis([&] { return !(haupt = Fenster("^Tavelin$").value(0)).isEmpty(); }, 20000));
    // Hints show only in the active window.
    Aktivieren(haupt);
    const QRect unter_zeiger(Rechts + QPoint(0, 14), QSize(120, 30));
    const QImage ohne_hinweis = Ruhig(unter_zeiger);
    const QImage ohne_name = Ruhig(Setname);
    ASSERT_FALSE(ohne_hinweis.isNull() || ohne_name.isNull());

    Werkzeug("xdotool", {"mousemove", QString::number(Rechts.x()), QString::number(Rechts.y())});
    EXPECT_TRUE(Geaendert(unter_zeiger, ohne_hinweis, 5000));

    Klicken(Rechts);
    EXPECT_TRUE(Geaendert(Setname, ohne_name));
    EXPECT_TRUE(Warten_Bis([&] { return Bildschirm().copy(Setname) == ohne_name; }, 5000));
}

} // namespace
