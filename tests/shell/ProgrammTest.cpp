// The whole program in one process: the start behind the splash screen, a game played to its end
// with the hidden code, the name entry, the stored record and the table; F1 and Ctrl+I; the board
// holding the focus; a start that fails on a damaged skin file.
#include "Programm.h"

#include "../engine/Steinwahl.h"

#include "Dialogplatz.h"
#include "Fehler.h"
#include "HiScore_U.h"
#include "Kind.h"
#include "Modal.h"
#include "Morvanek_U.h"
#include "Name_U.h"
#include "ProgBar.h"
#include "Programmordner.h"
#include "Spielbrett.h"
#include "Spielprotokoll.h"
#include "Spielregeln.h"
#include "Splash_U.h"
#include "Tastenkuerzel_U.h"
#include "Tastenliste.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ProgrammTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Laufzeitordner_Kopieren(Ordner.path(), {"Layout", "SET1_Kugeln"});
        QFile ini(Ordner.filePath("tavelin.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Size]\nFull=0\nLeft=40\nTop=30\n");
        ini.close();
        Programm.Starten();
        Programm.FMorvanek->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Programm.FMorvanek.get()));
    }

    // Enter, Escape and Space on whatever holds the focus: none may open a dialog or minimise.
    void Tasten_Pruefen(const char* wann)
    {
        TFMorvanek& haupt = *Programm.FMorvanek;
        for (const Qt::Key taste : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
            QObject schritt;
            bool dialog = false;
            Bei_Modal<QDialog>(
                [&dialog](QDialog& d) {
                    dialog = true;
                    d.reject();
                },
                &schritt, 20);
            QTest::keyClick(haupt.windowHandle(), taste);
            EXPECT_FALSE(dialog) << wann << ", key " << taste;
            if (haupt.windowState() & Qt::WindowMinimized) {
                ADD_FAILURE() << wann << ", key " << taste << " minimised the window";
                haupt.showNormal();
            }
        }
    }

    void Tippen(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(Programm.FMorvanek->windowHandle(), *c);
    }

    QTemporaryDir Ordner;
    // The player's own data folder, of the test's own: the program folder may hand a game to it.
    QTemporaryDir Daheim;
    QString Eigener_Ordner = Daheim.filePath("tavelin");
    TProgramm Programm{Ordner.path(), Eigener_Ordner};
};

TEST_F(ProgrammTest, StartShowsTheDealtBoardAndHidesTheFullSplashBar)
{
    EXPECT_TRUE(Programm.FMorvanek->isVisible());
    EXPECT_FALSE(Programm.FSplash->isVisible());
    EXPECT_EQ(Programm.FSplash->PB->Position(), 46);
    EXPECT_NE(Programm.FMorvanek->Regeln().Code(12, 14), Leer);
}

// The program seeds the game from the clock: the first board is not the one of a generator left
// at its initial state.
TEST_F(ProgrammTest, TheFirstBoardIsDealtFromTheClockNotFromTheUnseededGenerator)
{
    TSpielsteuerung ungesaet;
    ungesaet.Neues_Spielfeld();
    EXPECT_NE(Programm.Spielsteuerung.Regeln().Spielstand(), ungesaet.Regeln().Spielstand());
}

// The program reads the settings file for the main window at start.
TEST_F(ProgrammTest, TheStartAppliesTheSettingsFile)
{
    EXPECT_EQ(Programm.FMorvanek->pos(), QPoint(40, 30));
    EXPECT_FALSE(Programm.FMorvanek->windowState() & Qt::WindowMaximized);
}

TEST_F(ProgrammTest, AOneColourGameEndsAsksForTheNameStoresItAndShowsItSelected)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    Programm.Spielsteuerung.Rechenzeit_Setzen(std::chrono::milliseconds(50));
    Tippen("plomb1");
    QTest::keyClick(haupt.windowHandle(), Qt::Key_N, Qt::ControlModifier);

    QString tabelle_zeile;
    bool tabelle_gezeigt = false;
    Bei_Modal<TFName>([&](TFName& fname) {
        QTest::keyClicks(fname.E_Name, "Anna");
        Bei_Modal<TFHiScore>([&](TFHiScore& hiscore) {
            tabelle_gezeigt = true;
            // The computer's points come into the game's row, while the table is open or before.
            const auto zeile = [&hiscore] {
                const QModelIndexList zeilen = hiscore.LV->selectionModel()->selectedRows(1);
                return zeilen.size() != 1 ? QString()
                                          : zeilen.front().data().toString() + "/"
                                                + zeilen.front().siblingAtColumn(2).data().toString();
            };
            EXPECT_TRUE(QTest::qWaitFor([&zeile] { return zeile().contains("Rechner"); }, 30000));
            tabelle_zeile = zeile();
            QTest::keyClick(&hiscore, Qt::Key_Escape);
        });
        QTest::keyClick(fname.E_Name, Qt::Key_Return);
    });
    const QPoint mitte(16, 16);
    QTest::mouseClick(Kind<TSpielbrett>(haupt, "PB"), Qt::LeftButton, {}, mitte);
    QTest::mouseClick(Kind<TSpielbrett>(haupt, "PB"), Qt::LeftButton, {}, mitte);

    EXPECT_TRUE(Programm.Spielsteuerung.Spielende());
    EXPECT_TRUE(tabelle_gezeigt);
    EXPECT_EQ(tabelle_zeile, "Anna  (Rechner: 59685)/59685");
    QFile datei(Ordner.filePath("morvanek.dat"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    ASSERT_EQ(inhalt.size(), 39);
    EXPECT_EQ(inhalt.left(8), "MORVANEK");
    EXPECT_EQ(inhalt.mid(8, 5), QByteArray("Anna\0", 5));
    EXPECT_EQ(std::uint8_t(inhalt[29]) | (std::uint8_t(inhalt[30]) << 8), 59685);

    // The log of finished games beside it has the game, with the board it was dealt from, once the
    // computer has played that board too.
    TProtokoll protokoll;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(protokoll = Protokoll_Lesen(Ordner.path())).Zeilen.empty(); }, 30000));
    ASSERT_EQ(protokoll.Zeilen.size(), 1u);
    const TProtokollzeile& zeile = protokoll.Zeilen[0];
    EXPECT_EQ(zeile.Name, "Anna");
    EXPECT_EQ(zeile.Punkte, 59685);
    EXPECT_EQ(zeile.Startwert, Programm.Spielsteuerung.Regeln().Ausgabe().Startwert);
    EXPECT_EQ(zeile.Farben, 1);
    EXPECT_FALSE(zeile.Tagesspiel);
    EXPECT_EQ(zeile.Zuege, 1);
    EXPECT_EQ(zeile.Ruecknahmen, 0);
    EXPECT_EQ(zeile.Tipps, 0);
    EXPECT_EQ(zeile.Reststeine, 0);
    EXPECT_EQ(zeile.Rechner, 59685);
    EXPECT_LE(std::abs(zeile.Zeitpunkt.secsTo(QDateTime::currentDateTime())), 600);
}

// A game of the day ended without a name given is still in the log, as the day's; the program ended
// before the computer had played the board for its ten seconds, with what it had found by then.
TEST_F(ProgrammTest, AGameEndedWithoutANameIsLoggedToo)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    QTest::keyClick(haupt.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    Bei_Modal<TFName>([](TFName& fname) {
        fname.E_Name->clear();
        QTest::keyClick(fname.E_Name, Qt::Key_Return);
    });
    // Removals of the first group found until none is left.
    struct TOrt {
        int Spalte;
        int Zeile;
    };
    while (const auto ort = Gruppenstein<TOrt>(Programm.Spielsteuerung.Regeln())) {
        Programm.Spielsteuerung.Zelle_Klicken(ort->Spalte, ort->Zeile);
        Programm.Spielsteuerung.Zelle_Klicken(ort->Spalte, ort->Zeile);
    }
    EXPECT_TRUE(Protokoll_Lesen(Ordner.path()).Zeilen.empty());
    Programm.Beenden();
    const TProtokoll protokoll = Protokoll_Lesen(Ordner.path());
    ASSERT_EQ(protokoll.Zeilen.size(), 1u);
    EXPECT_GT(protokoll.Zeilen[0].Rechner.value_or(0), 0);
    EXPECT_EQ(protokoll.Zeilen[0].Name, "");
    EXPECT_TRUE(protokoll.Zeilen[0].Tagesspiel);
    EXPECT_EQ(protokoll.Zeilen[0].Farben, 5);
    EXPECT_EQ(protokoll.Zeilen[0].Punkte, Programm.Spielsteuerung.Regeln().Spielstand().Gesamt);
    EXPECT_GT(protokoll.Zeilen[0].Reststeine, 0);
}

// The error of the high-score file is shown where the game's end is handled, in the error box,
// and goes no further up through the click that ended the game: the program goes on. The game
// the program folder could not take is in the player's own data folder, and the box says so.
TEST_F(ProgrammTest, AnUnwritableHighScoreFileIsShownInTheErrorBoxAtTheEndOfTheGame)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    ASSERT_TRUE(QDir().mkdir(Ordner.filePath("morvanek.dat")));
    Tippen("plomb1");
    QTest::keyClick(haupt.windowHandle(), Qt::Key_N, Qt::ControlModifier);

    QString meldung;
    Bei_Modal<TFName>([&meldung](TFName& fname) {
        Bei_Modal<QMessageBox>([&meldung](QMessageBox& box) {
            meldung = box.text();
            box.accept();
        });
        QTest::keyClicks(fname.E_Name, "Anna");
        QTest::keyClick(fname.E_Name, Qt::Key_Return);
    });
    const QPoint mitte(16, 16);
    QTest::mouseClick(Kind<TSpielbrett>(haupt, "PB"), Qt::LeftButton, {}, mitte);
    QTest::mouseClick(Kind<TSpielbrett>(haupt, "PB"), Qt::LeftButton, {}, mitte);

    const QString dort = QDir(Eigener_Ordner).filePath("morvanek.dat");
    EXPECT_EQ(meldung,
              QStringLiteral("Datei %1 kann nicht erstellt werden\nIhr Ergebnis wurde in Datei %2 gespeichert.")
                  .arg(Ordner.filePath("morvanek.dat"), dort));
    EXPECT_TRUE(Programm.Spielsteuerung.Spielende());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QFile datei(dort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_EQ(inhalt.size(), 39);
    EXPECT_EQ(inhalt.mid(8, 5), QByteArray("Anna\0", 5));
}

// The settings are written when the program ends, not when its windows go; an unwritable file is
// shown in the error box then.
TEST_F(ProgrammTest, TheEndWritesTheSettingsAndShowsAnUnwritableFileInTheErrorBox)
{
    Programm.FMorvanek->move(70, 60);
    Programm.Beenden();
    QSettings ini(Ordner.filePath("tavelin.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Size/Left").toInt(), 70);
    EXPECT_EQ(ini.value("Size/Top").toInt(), 60);
    EXPECT_EQ(ini.value("Size/Full").toInt(), 0);

    ASSERT_TRUE(QFile::remove(Ordner.filePath("tavelin.ini")));
    ASSERT_TRUE(QDir().mkdir(Ordner.filePath("tavelin.ini")));
    QString meldung;
    Bei_Modal<QMessageBox>([&meldung](QMessageBox& box) {
        meldung = box.text();
        box.accept();
    });
    Programm.Beenden();
    EXPECT_EQ(meldung, QStringLiteral("nach %1 kann nicht geschrieben werden").arg(Ordner.filePath("tavelin.ini")));
}

TEST_F(ProgrammTest, F1CtrlF1AndCtrlIOpenTheirDialogsCentredAndEscapeClosesThem)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    const struct {
        QKeyCombination Taste;
        const char* Titel;
    } faelle[] = {{QKeyCombination(Qt::Key_F1), "Programmhilfe - Spielanleitung"},
                  {QKeyCombination(Qt::ControlModifier, Qt::Key_F1), "Tastenkürzel"},
                  {QKeyCombination(Qt::ControlModifier, Qt::Key_I), "Tavelin"}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Titel);
        QPoint gefunden, erwartet;
        QString titel;
        Bei_Modal<QDialog>([&](QDialog& dialog) {
            titel = dialog.accessibleName();
            gefunden = dialog.frameGeometry().topLeft();
            erwartet = Dialogposition(haupt.frameGeometry(), dialog.frameGeometry().size());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        haupt.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
        QTest::keyClick(&haupt, fall.Taste.key(), fall.Taste.keyboardModifiers());
        EXPECT_EQ(titel, QString::fromUtf8(fall.Titel));
        EXPECT_EQ(gefunden, erwartet);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The overview lists the window's commands when it opens, each text whole, all in one view.
TEST_F(ProgrammTest, TheOverviewOfKeysListsTheWindowsCommandsWhole)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    int zeilen = 0;
    QStringList abgeschnitten;
    bool rollbalken = true;
    Bei_Modal<TFTastenkuerzel>([&](TFTastenkuerzel& dialog) {
        zeilen = dialog.LV->rowCount();
        rollbalken = dialog.LV->verticalScrollBar()->isVisible();
        const QFontMetrics masse(dialog.LV->font());
        for (int zeile = 0; zeile < zeilen; ++zeile)
            for (int spalte = 0; spalte < dialog.LV->columnCount(); ++spalte)
                if (const QString text = dialog.LV->item(zeile, spalte)->text();
                    masse.horizontalAdvance(text) + 8 > dialog.LV->columnWidth(spalte))
                    abgeschnitten << text;
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    QTest::keyClick(&haupt, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(zeilen, Tastenliste(haupt).size());
    EXPECT_GT(zeilen, 0);
    EXPECT_EQ(abgeschnitten, QStringList());
    EXPECT_FALSE(rollbalken);
}

TEST_F(ProgrammTest, TheBoardHoldsTheFocusAtStartAndAfterADialogOpenedByItsButton)
{
    TFMorvanek& haupt = *Programm.FMorvanek;
    EXPECT_EQ(QApplication::focusWidget(), Kind<TSpielbrett>(haupt, "PB"));
    Tasten_Pruefen("at start");
    // The buttons' mnemonics click them, which gives them the focus.
    for (const Qt::Key mnemonic : {Qt::Key_B, Qt::Key_P, Qt::Key_I}) {
        bool offen = false;
        Bei_Modal<QDialog>([&offen](QDialog& d) {
            offen = true;
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QTest::keyClick(haupt.windowHandle(), mnemonic, Qt::AltModifier);
        ASSERT_TRUE(offen) << mnemonic;
        haupt.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
        EXPECT_EQ(QApplication::focusWidget(), Kind<TSpielbrett>(haupt, "PB")) << mnemonic;
        Tasten_Pruefen("after a dialog");
    }
}

// The damaged file raises while the splash screen is up: it is hidden before the caller shows
// the error box, which it would otherwise cover, staying on top.
TEST(ProgrammStart, ADamagedSkinFileRaisesWithTheSplashHidden)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    Laufzeitordner_Kopieren(ordner.path(), {"Layout", "SET1_Kugeln"});
    QFile fuss(ordner.filePath("Layout/Fuss.bmp"));
    ASSERT_TRUE(fuss.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fuss.write("garbage");
    fuss.close();

    TProgramm programm(ordner.path());
    try {
        programm.Starten();
        ADD_FAILURE() << "no error";
    } catch (const TFehler& fehler) {
        EXPECT_TRUE(fehler.Text().startsWith(QStringLiteral("Bitmap ist ungültig"))) << fehler.Text().toStdString();
    }
    ASSERT_TRUE(programm.FSplash);
    EXPECT_FALSE(programm.FSplash->isVisible());
    EXPECT_FALSE(programm.FSplash->windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
