// The program under a real window manager (openbox) on a virtual X server: the name entry, the
// one dialog with a window-manager frame, is centred over the main window by its outer size the
// first time it opens too, when the frame's size is known only once the dialog is on the screen.

#include "XProgramm.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace {

class FensterverwaltungTest : public TXTest {
protected:
    QByteArray Einstellungen() const override { return "[Size]\nFull=0\nLeft=100\nTop=50\n"; }

    // The outer rectangle of a framed window: its own area and the frame the manager reports.
    QRect Aussen(const QString& fenster) const
    {
        const QString info = QString::fromUtf8(Werkzeug("xwininfo", {"-id", fenster}));
        const QString rand = QString::fromUtf8(Werkzeug("xprop", {"-id", fenster, "_NET_FRAME_EXTENTS"}));
        const auto zahl = [&info](const char* feld) {
            return QRegularExpression(QString(feld) + R"(:\s*(-?\d+))").match(info).captured(1).toInt();
        };
        const auto r = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(rand);
        if (!r.hasMatch())
            return {};
        const int links = r.captured(1).toInt(), rechts = r.captured(2).toInt();
        const int oben = r.captured(3).toInt(), unten = r.captured(4).toInt();
        return {zahl("Absolute upper-left X") - links, zahl("Absolute upper-left Y") - oben,
                zahl("Width") + links + rechts, zahl("Height") + oben + unten};
    }
};

TEST_F(FensterverwaltungTest, NameEntryIsCentredByItsOuterSizeTheFirstTime)
{
    if (QStandardPaths::findExecutable("openbox").isEmpty() || QStandardPaths::findExecutable("xwininfo").isEmpty())
        GTEST_SKIP() << "openbox or xwininfo is not installed";
    TKindprozess verwaltung("openbox", {}, Umgebung_X);
    ASSERT_TRUE(Warten_Bis([&] { return !Werkzeug("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("not found"); },
                           10000));
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    QString haupt;
    ASSERT_TRUE(Warten_Bis([&] { return !(haupt = Fenster("^Tavelin$").value(0)).isEmpty(); }, 10000));

    // One colour only: the first group is the whole board, and removing it ends the game.
    Werkzeug("xdotool", {"windowactivate", "--sync", haupt});
    Werkzeug("xdotool", {"type", "plomb1"});
    Werkzeug("xdotool", {"key", "ctrl+n"});
    const QPoint mitte(100 + 1 + 154 + 368, 50 + 1 + 100 + 240);
    QTest::qWait(300);
    Klicken(mitte);
    QTest::qWait(300);
    Klicken(mitte);

    QString name;
    ASSERT_TRUE(Warten_Bis([&] { return !(name = Fenster("^Name$").value(0)).isEmpty(); }, 10000));
    // The frameless main window is 892 x 609 at (100, 50).
    QRect aussen;
    const auto mittig = [&] {
        aussen = Aussen(name);
        return aussen.isValid() && aussen.topLeft() == QPoint(100 + (892 - aussen.width()) / 2,
                                                             50 + (609 - aussen.height()) / 2);
    };
    EXPECT_TRUE(Warten_Bis(mittig, 5000)) << "outer rectangle " << aussen.x() << "," << aussen.y() << " "
                                          << aussen.width() << "x" << aussen.height();
    EXPECT_GT(aussen.height(), 105) << "the window manager gave the dialog no frame";
}

} // namespace
