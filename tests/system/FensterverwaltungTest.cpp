// The program under a real window manager (openbox) on a virtual X server: the name entry, the
// one dialog with a window-manager frame, is centred over the main window by its outer size the
// first time it opens too, when the frame's size is known only once the dialog is on the screen;
// the size switch gives back the window's place, also without a window manager; keys right after
// the start leave the window alone; the splash screen is on the screen with its bar advancing
// while the program loads, an error box at start lies above everything, and a second start brings
// the minimised game back.

#include "XProgramm.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <set>

namespace {

class FensterverwaltungTest : public TXTest {
protected:
    QByteArray Einstellungen() const override { return "[Size]\nFull=0\nLeft=100\nTop=50\n"; }

    void SetUp() override
    {
        TXTest::SetUp();
        if (!IsSkipped() && QStandardPaths::findExecutable("xwininfo").isEmpty())
            GTEST_SKIP() << "xwininfo is not installed";
    }

    // The main window once it is on the screen; empty when it never came.
    QString Hauptfenster() const
    {
        QString haupt;
        Warten_Bis([&] { return !(haupt = Fenster("^Tavelin$").value(0)).isEmpty(); }, 10000);
        return haupt;
    }

    // The outer rectangle of a framed window: its own area and the frame the manager reports.
    QRect Aussen(const QString& fenster) const
    {
        const QString rand = QString::fromUtf8(Werkzeug("xprop", {"-id", fenster, "_NET_FRAME_EXTENTS"}));
        const auto r = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(rand);
        if (!r.hasMatch())
            return {};
        const int links = r.captured(1).toInt(), rechts = r.captured(2).toInt();
        const int oben = r.captured(3).toInt(), unten = r.captured(4).toInt();
        return Innen(fenster).adjusted(-links, -oben, rechts, unten);
    }

    // Clicks the size switch of the main window, 29 pixels from its right edge, and waits until
    // the window has the size.
    bool Groesse_Schalten(const QString& haupt, QSize groesse) const
    {
        const QRect r = Innen(haupt);
        Klicken(QPoint(r.right() + 1 - 29 + 6, r.top() + 1 + 2 + 6));
        return Warten_Bis([&] { return Innen(haupt).size() == groesse; }, 5000);
    }

    // The size switch leaves the window where it stood: maximised and back again, the window has
    // its former place and the client area 890 x 607. Enter, Escape and Space right after the
    // start leave the window alone.
    void Maximieren_Und_Zurueck(QSize maximiert)
    {
        TKindprozess spiel(Programm(), {}, Umgebung_X);
        const QString haupt = Hauptfenster();
        ASSERT_FALSE(haupt.isEmpty());
        const QRect vorher(100, 50, 892, 609);
        ASSERT_TRUE(Warten_Bis([&] { return Innen(haupt) == vorher; }, 10000));
        // The hidden code and a new board after the three keys: once the board of one colour
        // shows, the keys before it have been handled.
        Werkzeug("xdotool", {"windowfocus", "--sync", haupt});
        Werkzeug("xdotool", {"key", "Return", "Escape", "space"});
        Werkzeug("xdotool", {"type", "plomb1"});
        Werkzeug("xdotool", {"key", "ctrl+n"});
        EXPECT_TRUE(Warten_Bis([&] { return Einfarbig(Bildschirm().copy(Brettbereich(haupt))); }, 10000));
        ASSERT_EQ(Fenster("^Tavelin$").value(0), haupt) << "the keys hid the window";
        ASSERT_EQ(Innen(haupt), vorher);

        ASSERT_TRUE(Groesse_Schalten(haupt, maximiert));
        ASSERT_TRUE(Groesse_Schalten(haupt, vorher.size()));
        QRect nachher;
        EXPECT_TRUE(Warten_Bis([&] { return (nachher = Innen(haupt)) == vorher; }, 3000))
            << nachher.x() << "," << nachher.y() << " " << nachher.width() << "x" << nachher.height();
    }
};

TEST_F(FensterverwaltungTest, SizeSwitchGivesBackThePlaceUnderAWindowManager)
{
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    Maximieren_Und_Zurueck(QSize(1280, 800));
}

// Without a window manager maximising changes the state only.
TEST_F(FensterverwaltungTest, SizeSwitchKeepsThePlaceWithoutAWindowManager) { Maximieren_Und_Zurueck(QSize(892, 609)); }

TEST_F(FensterverwaltungTest, NameEntryIsCentredByItsOuterSizeTheFirstTime)
{
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    const QString haupt = Hauptfenster();
    ASSERT_FALSE(haupt.isEmpty());

    // One colour only: the first group is the whole board, and removing it ends the game.
    Werkzeug("xdotool", {"windowactivate", "--sync", haupt});
    Werkzeug("xdotool", {"type", "plomb1"});
    Werkzeug("xdotool", {"key", "ctrl+n"});
    const QRect brett = Brettbereich(haupt);
    ASSERT_TRUE(Warten_Bis([&] { return Einfarbig(Bildschirm().copy(brett)); }, 10000));
    const QImage voll = Ruhig(brett);
    Klicken(brett.center());
    ASSERT_TRUE(Geaendert(brett, voll, 10000)) << "the click did not highlight the board";
    Klicken(brett.center());

    QString name;
    ASSERT_TRUE(Warten_Bis([&] { return !(name = Fenster("^Name$").value(0)).isEmpty(); }, 10000));
    // The frameless main window is 892 x 609 at (100, 50).
    QRect aussen;
    const auto mittig = [&] {
        aussen = Aussen(name);
        return aussen.isValid()
               && aussen.topLeft() == QPoint(100 + (892 - aussen.width()) / 2, 50 + (609 - aussen.height()) / 2);
    };
    EXPECT_TRUE(Warten_Bis(mittig, 5000))
        << "outer rectangle " << aussen.x() << "," << aussen.y() << " " << aussen.width() << "x" << aussen.height();
    EXPECT_GT(aussen.height(), 105) << "the window manager gave the dialog no frame";
}

TEST_F(FensterverwaltungTest, ErrorBoxAtStartLiesAboveEverythingAndEndsTheProgram)
{
    QFile fuss(Ordner.filePath("Layout/Fuss.bmp"));
    ASSERT_TRUE(fuss.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fuss.write("garbage");
    fuss.close();
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    const QString box = Hauptfenster();
    ASSERT_FALSE(box.isEmpty());

    // The manager's stacking order, bottom to top: the box is the topmost window.
    QStringList stapel;
    EXPECT_TRUE(Warten_Bis(
        [&] {
            stapel = QString::fromUtf8(Werkzeug("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}))
                         .section('#', 1)
                         .split(',', Qt::SkipEmptyParts);
            return !stapel.isEmpty() && stapel.last().trimmed().toULongLong(nullptr, 16) == box.toULongLong();
        },
        3000))
        << stapel.join(',').toStdString();
    EXPECT_TRUE(Fenster("^FSplash$").isEmpty()) << "the splash screen is still shown";

    Werkzeug("xdotool", {"windowfocus", "--sync", box});
    Werkzeug("xdotool", {"key", "Return"});
    ASSERT_TRUE(spiel.Prozess.waitForFinished(10000));
    EXPECT_EQ(spiel.Prozess.exitCode(), 1);
}

// Minimised and behind another window, the game comes back when it is started a second time:
// restored, on top and active; the second start ends normally, with no window of its own.
TEST_F(FensterverwaltungTest, SecondStartBringsTheMinimisedGameToTheFront)
{
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    TKindprozess spiel(Programm(), {}, Umgebung_X);
    const QString haupt = Hauptfenster();
    ASSERT_FALSE(haupt.isEmpty());
    const auto aktiv = [&] {
        return QString::fromUtf8(Werkzeug("xprop", {"-root", "_NET_ACTIVE_WINDOW"}))
                   .section('#', 1)
                   .trimmed()
                   .toULongLong(nullptr, 16)
               == haupt.toULongLong();
    };
    ASSERT_TRUE(Warten_Bis(aktiv, 5000)) << "the game was not active at start";

    // The minimise symbol in the title strip, 44 pixels from the right edge.
    const QRect r = Innen(haupt);
    Klicken(QPoint(r.right() + 1 - 44 + 6, r.top() + 1 + 2 + 6));
    ASSERT_TRUE(Warten_Bis([&] { return Fenster("^Tavelin$").isEmpty(); }, 5000)) << "not minimised";
    ASSERT_FALSE(aktiv());

    TKindprozess zweite(Programm(), {}, Umgebung_X);
    ASSERT_TRUE(zweite.Prozess.waitForFinished(10000));
    EXPECT_EQ(zweite.Prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(zweite.Prozess.exitCode(), 0);
    EXPECT_TRUE(Warten_Bis([&] { return Fenster("^Tavelin$") == QStringList{haupt}; }, 5000))
        << "the game is not on the screen again";
    EXPECT_TRUE(Warten_Bis(aktiv, 5000)) << "the game is not the active window";
    EXPECT_EQ(Innen(haupt), QRect(100, 50, 892, 609));
    EXPECT_EQ(spiel.Prozess.state(), QProcess::Running);
}

// The rightmost column of the splash screen's bottom rows that holds the bar's blue, -1 for none.
int Balkenende(const QImage& splash)
{
    int ende = -1;
    for (int y = std::max(0, splash.height() - 20); y < splash.height(); ++y)
        for (int x = splash.width() - 1; x > ende; --x)
            if (splash.pixel(x, y) == qRgb(0, 0, 255))
                ende = x;
    return ende;
}

// The processor time in nanoseconds that the process's main thread has used.
qint64 Rechenzeit(pid_t pid)
{
    QFile zeiten(QStringLiteral("/proc/%1/schedstat").arg(pid));
    return zeiten.open(QIODevice::ReadOnly) ? zeiten.readAll().split(' ').value(0).toLongLong() : 0;
}

// Whether the process is stopped by a signal.
bool Angehalten(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && stat.readAll().split(')').value(1).trimmed().startsWith('T');
}

// The program starts stopped and runs in short slices, stopped again for each screen shot, so that
// the shots see the start step by step: the splash screen is painted before the loading starts,
// and the bar on the screen advances with it.
TEST_F(FensterverwaltungTest, SplashIsPaintedAndItsBarAdvancesOnTheScreen)
{
    Verwaltung_Starten();
    if (IsSkipped() || HasFatalFailure())
        return;
    TKindprozess spiel("sh", {"-c", "kill -STOP $$; exec \"$0\"", Programm()}, Umgebung_X);
    ASSERT_TRUE(spiel.Prozess.waitForStarted(5000));
    const pid_t pid = pid_t(spiel.Prozess.processId());
    ASSERT_TRUE(Warten_Bis([&] { return Angehalten(pid); }, 5000));

    std::set<int> enden;
    bool fertig = false;
    for (int schritt = 0; schritt < 1000 && !fertig; ++schritt) {
        // A slice of 2 ms of the program's processor time, however busy the machine is; a program
        // that waits for the X server meanwhile gets a second.
        const qint64 vorher = Rechenzeit(pid);
        QElapsedTimer uhr;
        uhr.start();
        ::kill(pid, SIGCONT);
        while (Rechenzeit(pid) - vorher < 2000000 && uhr.elapsed() < 1000)
            QThread::yieldCurrentThread();
        ::kill(pid, SIGSTOP);
        fertig = !Fenster("^Tavelin$").isEmpty();
        if (const QString splash = Fenster("^FSplash$").value(0); !splash.isEmpty()) {
            const int ende = Balkenende(Bildschirm().copy(Innen(splash)));
            if (ende >= 0)
                enden.insert(ende);
        }
    }
    ::kill(pid, SIGCONT);
    EXPECT_TRUE(fertig) << "the main window never came";
    EXPECT_GE(enden.size(), 3u) << "bar lengths seen on the screen";
}

} // namespace
