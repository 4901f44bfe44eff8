// The built program as a whole process: one instance only, and under a real X server a click on
// the board changes what the screen shows. Each test owns the processes it starts.

#include "Programmordner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Waits up to `ms` milliseconds for the condition, looking every 50 ms.
template <typename F>
bool Warten_Bis(F bedingung, int ms)
{
    for (int i = 0; i < ms / 50; ++i) {
        if (bedingung())
            return true;
        QTest::qWait(50);
    }
    return bedingung();
}

// A process that is killed when the test ends, however it ends.
class TKindprozess {
public:
    TKindprozess(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung)
    {
        Prozess.setProcessEnvironment(umgebung);
        Prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Prozess.start(programm, argumente);
    }
    ~TKindprozess()
    {
        if (Prozess.state() != QProcess::NotRunning) {
            Prozess.kill();
            Prozess.waitForFinished(5000);
        }
    }
    QProcess Prozess;
};

// A program folder of its own: the built program, its skin and two stone sets, and the settings
// that put the window at the normal size into the top-left corner.
class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid() && Laufzeit.isValid());
        Laufzeitordner_Kopieren(Ordner.path(), {"Layout", "SET1_Kugeln", "SET2_Edelsteine"});
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVELIN_PROGRAM), Programm()));
        QFile ini(Ordner.filePath("tavelin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Size]\nFull=0\nLeft=0\nTop=0\n");
    }

    QString Programm() const { return Ordner.filePath("tavelin"); }

    QProcessEnvironment Umgebung(const QString& plattform) const
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", plattform);
        umgebung.insert("XDG_RUNTIME_DIR", Laufzeit.path());
        umgebung.insert("LSAN_OPTIONS", "detect_leaks=0");
        return umgebung;
    }

    QTemporaryDir Ordner;
    QTemporaryDir Laufzeit;
};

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

class XvfbTest : public StartTest {
protected:
    void SetUp() override
    {
        for (const char* werkzeug : {"Xvfb", "xdotool", "import"})
            if (QStandardPaths::findExecutable(werkzeug).isEmpty())
                GTEST_SKIP() << werkzeug << " is not installed";
        StartTest::SetUp();
        Anzeige = QStringLiteral(":%1").arg(150 + getpid() % 100);
        Umgebung_X = Umgebung("xcb");
        Umgebung_X.insert("DISPLAY", Anzeige);
    }

    // Runs a tool against the X server and gives its standard output, empty when it failed.
    QByteArray Werkzeug(const QString& programm, const QStringList& argumente) const
    {
        QProcess p;
        p.setProcessEnvironment(Umgebung_X);
        p.start(programm, argumente);
        if (!p.waitForFinished(10000) || p.exitCode() != 0)
            return {};
        const QByteArray ausgabe = p.readAllStandardOutput();
        return ausgabe.isEmpty() ? QByteArray("ok") : ausgabe;
    }

    QImage Bildschirm() const
    {
        const QString datei = Ordner.filePath("schirm.png");
        Werkzeug("import", {"-window", "root", datei});
        return QImage(datei);
    }

    QString Anzeige;
    QProcessEnvironment Umgebung_X;
};

TEST_F(XvfbTest, ClickOnAStoneChangesTheBoardOnTheScreen)
{
    const QString sockel = "/tmp/.X11-unix/X" + Anzeige.mid(1);
    TKindprozess x("Xvfb", {Anzeige, "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}, Umgebung_X);
    ASSERT_TRUE(Warten_Bis([&] { return QFile::exists(sockel); }, 10000));
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    ASSERT_TRUE(Warten_Bis([&] { return !Werkzeug("xdotool", {"search", "--name", "Tavelin"}).isEmpty(); }, 20000));

    // The board of the window at (0, 0): one pixel of edge, the side panel, the title strip.
    const QRect brett(1 + 154, 1 + 100, 736, 480);
    QImage vorher;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            const QImage jetzt = Bildschirm().copy(brett);
            const bool ruhig = !jetzt.isNull() && jetzt == vorher;
            vorher = jetzt;
            return ruhig;
        },
        10000));
    // A lone stone changes nothing: try cells along a diagonal until one belongs to a group.
    bool veraendert = false;
    for (int i = 0; i < 12 && !veraendert; ++i) {
        const QPoint p = brett.topLeft() + QPoint((2 * i + 1) * 32 - 16, (i + 1) * 32 - 16);
        Werkzeug("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y()), "click", "1"});
        veraendert = Warten_Bis([&] { return Bildschirm().copy(brett) != vorher; }, 1000);
    }
    EXPECT_TRUE(veraendert);
    EXPECT_EQ(spiel.Prozess.state(), QProcess::Running);
}

} // namespace
