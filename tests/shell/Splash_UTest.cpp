#include "Splash_U.h"

#include "Dialogplatz.h"
#include "Farben.h"
#include "Panel3D.h"
#include "ProgBar.h"
#include "Startpositionen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Notes the bar's position at each of its paints.
class TMaler : public QObject {
public:
    std::vector<int> Positionen;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            Positionen.push_back(static_cast<TProgBar*>(objekt)->Position());
        return false;
    }
};

// The positions of start-up as the bar shows them: a position reported twice in a row moves it once.
std::vector<int> Startfolge()
{
    std::vector<int> folge = Startpositionen();
    folge.erase(std::unique(folge.begin(), folge.end()), folge.end());
    return folge;
}

// The rightmost column of the bar's picture holding the bar colour, -1 for none.
int Balkenende(const QImage& bild)
{
    const QColor blau(0, 0, 255);
    for (int x = bild.width() - 1; x >= 0; --x)
        if (bild.pixelColor(x, bild.height() / 2) == blau)
            return x;
    return -1;
}

TEST(TFSplash, BarFollowsThePositionsAtOnce)
{
    TFSplash splash;
    splash.Anzeigen();
    TMaler maler;
    splash.PB->installEventFilter(&maler);
    const TFortschritt fortschritt = splash.Fortschritt();

    int vorher = Balkenende(splash.PB->grab().toImage());
    int vorige = 0;
    for (int position : Startfolge()) {
        maler.Positionen.clear();
        fortschritt(position);
        // Painted within the call, with the new position: no event loop runs during start-up.
        EXPECT_EQ(maler.Positionen, std::vector<int>{position});
        EXPECT_EQ(splash.PB->Position(), position);
        const int ende = Balkenende(splash.PB->grab().toImage());
        if (position > vorige)
            EXPECT_GT(ende, vorher) << position;
        else
            EXPECT_LT(ende, vorher) << position;
        vorher = ende;
        vorige = position;
    }
    EXPECT_EQ(vorher, splash.PB->width() - 4); // full: up to the inset of 3, last column included
    fortschritt(0);
    EXPECT_EQ(splash.PB->grab().toImage().pixelColor(splash.PB->width() / 2, splash.PB->height() / 2),
              Farbe_Zu_QColor(clBtnFace)); // the bar's background is the window's
    splash.Verbergen();
}

TEST(TFSplash, StaysOnTopCentredOnTheScreenAndKeepsReportingWhenHidden)
{
    TFSplash splash;
    EXPECT_EQ(splash.Panel3D1->size(), QSize(280, 198)); // sized to the 250 x 168 picture
    splash.Anzeigen();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(splash.frameGeometry().topLeft(),
              Dialogposition(QGuiApplication::primaryScreen()->geometry(), splash.frameGeometry().size()));

    splash.Verbergen();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_FALSE(splash.windowFlags() & Qt::WindowStaysOnTopHint);
    // A later switch of the stone set still reports, unseen.
    splash.Fortschritt()(40);
    EXPECT_EQ(splash.PB->Position(), 40);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
