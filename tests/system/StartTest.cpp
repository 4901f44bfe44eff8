// The built program as a whole process: one instance only, and under a real X server a click on
// the board changes what the screen shows. Each test owns the processes it starts.

#include "XProgramm.h"

#include <QFile>

namespace {

using StartTest = TProgrammTest;

TEST_F(StartTest, SecondInstanceEndsAtOnce)
{
    TKindprozess erste(Programm(), {}, Umgebung("offscreen"));
    ASSERT_TRUE(erste.Prozess.waitForStarted(5000));
    ASSERT_TRUE(Warten_Bis([&] { return QFile::exists(Laufzeit.filePath("Tavelin.lock")); }, 10000));
    QTest::qWait(200);

    TKindprozess zweite(Programm(), {}, Umgebung("offscreen"));
    ASSERT_TRUE(zweite.Prozess.waitForFinished(10000));
    EXPECT_EQ(zweite.Prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.Prozess.exitCode(), 0);
    EXPECT_EQ(erste.Prozess.state(), QProcess::Running);
}

using XvfbTest = TXTest;

TEST_F(XvfbTest, ClickOnAStoneChangesTheBoardOnTheScreen)
{
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    ASSERT_TRUE(Warten_Bis([&] { return !Werkzeug("xdotool", {"search", "--name", "Tavelin"}).isEmpty(); }, 20000));

    // The board of the window at (0, 0): one pixel of edge, the side panel, the title strip.
    const QRect brett(1 + 154, 1 + 100, 736, 480);
    const QImage vorher = Ruhig(brett);
    ASSERT_FALSE(vorher.isNull());
    EXPECT_NE(Gruppe_Anklicken(brett, vorher), QPoint(-1, -1));
    EXPECT_EQ(spiel.Prozess.state(), QProcess::Running);
}

} // namespace
