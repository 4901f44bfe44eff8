// The built program as a whole process: one instance per program folder, and under a real X
// server a click on the board changes what the screen shows. Each test owns the processes it
// starts.

#include "XProgramm.h"

#include "Sonderdateien.h"
#include "Weckruf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cctype>
#include <filesystem>
#include <sys/stat.h>

#include <pwd.h>
#include <unistd.h>

namespace {

class StartTest : public TProgrammTest {
protected:
    // The lock files in the folder, one for each program folder that runs.
    static QStringList Sperren(const QString& ordner)
    {
        return QDir(ordner).entryList({"Tavelin-*.lock"}, QDir::Files);
    }

    // Starts the program and waits until it holds its lock, one more file in the folder.
    std::unique_ptr<TKindprozess> Laufend(const QString& programm, const QProcessEnvironment& umgebung,
                                          const QString& sperrordner)
    {
        const qsizetype vorher = Sperren(sperrordner).size();
        auto spiel = std::make_unique<TKindprozess>(programm, QStringList(), umgebung, Arbeit.path());
        EXPECT_TRUE(Warten_Bis([&] { return Sperren(sperrordner).size() > vorher; }, 10000));
        return spiel;
    }

    // A second start of the same folder: ends at once and normally, and the first goes on.
    void Zweiter_Start_Endet(const QProcessEnvironment& umgebung, const TKindprozess& erste)
    {
        TKindprozess zweite(Programm(), {}, umgebung, Arbeit.path());
        ASSERT_TRUE(zweite.Prozess.waitForFinished(10000));
        EXPECT_EQ(zweite.Prozess.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(zweite.Prozess.exitCode(), 0);
        EXPECT_EQ(erste.Prozess.state(), QProcess::Running);
    }

    QTemporaryDir Arbeit;
};

TEST_F(StartTest, SecondInstanceEndsAtOnce)
{
    const auto erste = Laufend(Programm(), Umgebung("offscreen"), Laufzeit.path());
    Zweiter_Start_Endet(Umgebung("offscreen"), *erste);
}

// The lock keeps one folder's files from being written by two games; a game from another folder
// has files of its own.
TEST_F(StartTest, AGameFromAnotherFolderRunsBeside)
{
    QTemporaryDir anderer;
    const QString andere_kopie = anderer.filePath("tavelin");
    ASSERT_TRUE(QFile::copy(Programm(), andere_kopie));
    const auto andere = Laufend(andere_kopie, Umgebung("offscreen"), Laufzeit.path());
    const auto diese = Laufend(Programm(), Umgebung("offscreen"), Laufzeit.path());
    // Each game answers a call at its own folder's address once it runs its event loop: both run,
    // side by side.
    const QStringList sperren = Sperren(Laufzeit.path());
    ASSERT_EQ(sperren.size(), 2);
    for (QString ruf : sperren) {
        ruf = Laufzeit.filePath(ruf.replace(".lock", ".ruf"));
        ASSERT_TRUE(Warten_Bis([&] { return QFileInfo::exists(ruf); }, 10000)) << ruf.toStdString();
        EXPECT_TRUE(Wecken(ruf, 20000)) << ruf.toStdString();
    }
    EXPECT_EQ(andere->Prozess.state(), QProcess::Running);
    EXPECT_EQ(diese->Prozess.state(), QProcess::Running);
}

// Without XDG_RUNTIME_DIR Qt's stand-in is runtime-<user> in the shared temporary folder, which
// someone else may have made first: the lock goes to a folder of the user's own, not into the
// folder the program was started from.
TEST_F(StartTest, WithoutARuntimeFolderTheLockStillHoldsAndStaysOutOfTheWorkingFolder)
{
    QProcessEnvironment umgebung = Umgebung("offscreen");
    umgebung.remove("XDG_RUNTIME_DIR");
    umgebung.insert("TMPDIR", Laufzeit.path());
    QFile besetzt(Laufzeit.filePath("runtime-" + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name)));
    ASSERT_TRUE(besetzt.open(QIODevice::WriteOnly));
    const QString eigener = Laufzeit.filePath(QStringLiteral("tavelin-%1").arg(::geteuid()));

    const auto erste = Laufend(Programm(), umgebung, eigener);
    Zweiter_Start_Endet(umgebung, *erste);
    EXPECT_EQ(QDir(Arbeit.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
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

// A program folder whose name is no UTF-8 (a Latin-1 "ü", the byte 0xFC) cannot be named by Qt:
// the start ends with the error box naming the folder, the byte written out, which standard error
// shows too, and with exit code 1 once the box is closed. The player's data folder stays untouched.
TEST_F(XvfbTest, AProgramFolderWhoseNameIsNoUtf8EndsTheStartWithAnError)
{
    const QByteArray ordner = QFile::encodeName(QFileInfo(Ordner.path()).canonicalFilePath()) + "/Spiel\xFC";
    ASSERT_EQ(::mkdir(ordner.constData(), 0755), 0);
    // Qt cannot name this folder to remove it with the rest of the temporary one.
    const auto wegraeumen = qScopeGuard([&] {
        std::error_code fehler;
        std::filesystem::remove_all(ordner.toStdString(), fehler);
    });
    std::error_code fehler;
    ASSERT_TRUE(std::filesystem::copy_file(QFile::encodeName(Programm()).toStdString(),
                                           (ordner + "/tavelin").toStdString(), fehler));
    // Started through a link of a valid name: Qt cannot name the folder to start the program in it.
    ASSERT_EQ(::symlink((ordner + "/tavelin").constData(), QFile::encodeName(Ordner.filePath("start")).constData()), 0);
    TKindprozess spiel(Ordner.filePath("start"), {}, Umgebung_X, {}, QProcess::SeparateChannels);

    const QString meldung = QStringLiteral("Der Name des Ordners %1/Spiel\\xFC ist kein gültiges UTF-8.\nBitte "
                                           "verschieben Sie das Spiel in einen Ordner, dessen Name gültiges UTF-8 ist.")
                                .arg(QFileInfo(Ordner.path()).canonicalFilePath());
    QString fehlerausgabe;
    EXPECT_TRUE(Warten_Bis(
        [&] {
            fehlerausgabe += QString::fromLocal8Bit(spiel.Prozess.readAllStandardError());
            return fehlerausgabe.contains(meldung);
        },
        20000))
        << fehlerausgabe.toStdString();
    QString box;
    ASSERT_TRUE(Warten_Bis([&] { return !(box = Fenster("^Tavelin$").value(0)).isEmpty(); }, 10000));
    Aktivieren(box);
    Werkzeug("xdotool", {"key", "Return"});
    ASSERT_TRUE(spiel.Prozess.waitForFinished(10000));
    EXPECT_EQ(spiel.Prozess.exitCode(), 1);
    EXPECT_EQ(QDir(Daten.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// What a player may find at the name of a file the start reads: a pipe, a folder, a link to a
// device. The start never waits on it: it ends with the main window, or with the error box for the
// picture, whose text standard error shows first. The high-score file is read when its table is
// shown: that opens too, or says what is wrong.
struct TSonderfall {
    const char* Datei;
    TSonderart Art;
    bool Bildfehler;
};

// How ctest lists a case.
void PrintTo(const TSonderfall& fall, std::ostream* aus) { *aus << Sonderartname(fall.Art) << " at " << fall.Datei; }

std::string Fallname(const ::testing::TestParamInfo<TSonderfall>& info)
{
    std::string name = std::string(Sonderartname(info.param.Art)) + "_" + info.param.Datei;
    for (char& zeichen : name)
        if (!std::isalnum(static_cast<unsigned char>(zeichen)))
            zeichen = '_';
    return name;
}

class TSonderdateiStart : public TXTest, public ::testing::WithParamInterface<TSonderfall> {
protected:
    // The visible main window, the one that holds the board; empty while there is none.
    QString Hauptfenster() const
    {
        for (const QString& fenster : Fenster("^Tavelin$"))
            if (Innen(fenster).contains(Brettbereich(fenster)))
                return fenster;
        return {};
    }
};

TEST_P(TSonderdateiStart, TheStartEndsWithTheWindowOrTheErrorAndNeverWaits)
{
    const TSonderfall fall = GetParam();
    const QString pfad = Ordner.filePath(fall.Datei);
    Sonderdatei_Anlegen(pfad, fall.Art);
    TKindprozess spiel(Programm(), {}, Umgebung_X, {}, QProcess::SeparateChannels);
    QString fehlerausgabe;
    QString fenster;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            fehlerausgabe += QString::fromLocal8Bit(spiel.Prozess.readAllStandardError());
            fenster = Hauptfenster();
            return fehlerausgabe.contains(QString::fromUtf8("Bitmap ist ungültig")) || !fenster.isEmpty();
        },
        30000))
        << "the start waits on " << fall.Datei << "; standard error: " << fehlerausgabe.toStdString();
    if (fall.Bildfehler) {
        EXPECT_TRUE(fehlerausgabe.contains(QString::fromUtf8("Bitmap ist ungültig\n") + pfad))
            << fehlerausgabe.toStdString();
        // The box is the program's last window: Return closes it, and the start ends.
        EXPECT_TRUE(Warten_Bis(
            [&] {
                for (const QString& offen : Fenster("^Tavelin$")) {
                    Aktivieren(offen);
                    Werkzeug("xdotool", {"key", "Return"});
                }
                return spiel.Prozess.state() == QProcess::NotRunning;
            },
            30000));
        EXPECT_EQ(spiel.Prozess.exitCode(), 1);
        return;
    }
    // Qt may warn on standard error; what counts is that no picture was refused.
    EXPECT_FALSE(fehlerausgabe.contains(QString::fromUtf8("Bitmap ist"))) << fehlerausgabe.toStdString();
    Aktivieren(fenster);
    Werkzeug("xdotool", {"key", "ctrl+b"});
    EXPECT_TRUE(Warten_Bis([&] { return Fenster("^Tavelin$|HighScore").size() > 1; }, 30000));
    EXPECT_EQ(spiel.Prozess.state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TSonderdateiStart,
                         ::testing::Values(TSonderfall{"tavelin.ini", TSonderart::Pipe, false},
                                           TSonderfall{"tavelin.ini", TSonderart::Ordner, false},
                                           TSonderfall{"tavelin.ini", TSonderart::Geraet, false},
                                           TSonderfall{"morvanek.dat", TSonderart::Pipe, false},
                                           TSonderfall{"morvanek.dat", TSonderart::Ordner, false},
                                           TSonderfall{"morvanek.dat", TSonderart::Geraet, false},
                                           TSonderfall{"Layout/Kopf.bmp", TSonderart::Pipe, true},
                                           TSonderfall{"Layout/Kopf.bmp", TSonderart::Geraet, true},
                                           TSonderfall{"Layout/Kopf.bmp", TSonderart::Ordner, false},
                                           TSonderfall{"SET1_Kugeln/Steine1.bmp", TSonderart::Pipe, true},
                                           TSonderfall{"SET1_Kugeln/Steine1.bmp", TSonderart::Geraet, true}),
                         Fallname);

} // namespace
