/*
 * Tests `Spielende_Auswerten`, which runs the end of a game. It asks for the name, stores a
 * non-empty one as a 39-byte record in morvanek.dat inside a temporary folder and remembers it in
 * the settings. It then shows the high-score table with the new row selected. The fixture's
 * `Auswerten` registers modal handlers for the name dialog and the nested table before the call,
 * recording what the table showed in `Tabelle`. Other tests cover a lock held on the file, which
 * must leave the event loop running or ask whether to retry, and a path that cannot be created,
 * whose error must reach the caller.
 */
#include "Spielende.h"

#include "Bestenliste.h"
#include "Einstellungen.h"
#include "Fehler.h"
#include "HiScore_U.h"
#include "Modal.h"
#include "Name_U.h"
#include "OleDatum.h"
#include "Testdateien.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// What the table showed while it was open.
struct TTabellenblick {
    // Row count of the table's model.
    int Zeilen = 0;
    // Selected rows, one per selected row.
    QModelIndexList Auswahl;
    // Column 1 of the first selected row; stays empty when nothing is selected.
    QString Name_Der_Auswahl;
};

class Spielende : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    // Declared after `Ordner`, since members are built in declaration order and `Liste` needs the
    // folder's path.
    TBestenliste Liste{Ordner.path()};
    QWidget Haupt;
    TFName FName;
    TFHiScore FHiScore{Liste};
    // Stays empty when the table never opened, which the tests read as "nothing stored".
    std::optional<TTabellenblick> Tabelle;

    void SetUp() override { Haupt.setGeometry(50, 40, 891, 607); }

    QString Dateipfad() const { return Ordner.filePath("morvanek.dat"); }

    // Plays the end of a game: the name typed and the dialog closed by `schliessen`; the table,
    // if it comes, looked at and closed.
    void Auswerten(const QString& name, std::uint16_t punkte, std::function<void(TFName&)> schliessen)
    {
        // Captures by copy, so `name` and `schliessen` stay usable inside the handler.
        Bei_Modal<TFName>([=, this](TFName& dialog) {
            QTest::keyClicks(dialog.E_Name, name);
            Bei_Modal<TFHiScore>(
                [this](TFHiScore& tabelle) {
                    // Taken while the table is open, before `close` ends its modal run.
                    Tabelle = TTabellenblick{
                        tabelle.LV->model()->rowCount(), tabelle.LV->selectionModel()->selectedRows(), {}};
                    if (!Tabelle->Auswahl.isEmpty())
                        Tabelle->Name_Der_Auswahl = Tabelle->Auswahl.first().siblingAtColumn(1).data().toString();
                    tabelle.close();
                },
                &FHiScore);
            schliessen(dialog);
        });
        // `Haupt` is passed as the window the dialogs belong to, at the geometry set in `SetUp`.
        Spielende_Auswerten(Haupt, punkte, Liste, FName, FHiScore, Ordner.path());
    }
};

const std::function<void(TFName&)> Per_Knopf = [](TFName& d) { QTest::mouseClick(d.B_Uebernehmen, Qt::LeftButton); };
const std::function<void(TFName&)> Per_Schliessfeld = [](TFName& d) { d.close(); };
const std::function<void(TFName&)> Per_Enter = [](TFName& d) { QTest::keyClick(d.E_Name, Qt::Key_Return); };

TEST_F(Spielende, ANameStoresTheRecordAndShowsItSelected)
{
    // The stored date must fall between these two readings of the clock.
    const double vorher = OleDatum_Jetzt();
    Auswerten("Anna", 59685, Per_Knopf);
    const double nachher = OleDatum_Jetzt();

    QFile datei(Dateipfad());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    ASSERT_EQ(inhalt.size(), 39);
    EXPECT_EQ(inhalt.left(8), QByteArray("MORVANEK"));
    // The name field is 21 bytes, padded with NULs after "Anna".
    EXPECT_EQ(inhalt.mid(8, 21), QByteArray("Anna").leftJustified(21, '\0'));
    // Points are little-endian at bytes 29 (low) and 30 (high); `<<` binds tighter than `|`.
    EXPECT_EQ(quint8(inhalt[29]) | quint8(inhalt[30]) << 8, 59685);
    double datum = 0;
    // Copied out byte-wise because the double at offset 31 is not aligned; 31 + 8 = 39 is the
    // record's end.
    std::memcpy(&datum, inhalt.constData() + 31, sizeof datum);
    EXPECT_GE(datum, vorher);
    EXPECT_LE(datum, nachher);

    ASSERT_TRUE(Tabelle.has_value());
    EXPECT_EQ(Tabelle->Zeilen, 1);
    ASSERT_EQ(Tabelle->Auswahl.size(), 1);
    EXPECT_EQ(Tabelle->Name_Der_Auswahl, QString("Anna"));
    // After the table has closed, `Markiert` reads as an empty record: no name, 0 points, date 0.
    EXPECT_EQ(FHiScore.Markiert().Name(), QString());
    EXPECT_EQ(FHiScore.Markiert().Punkte, 0);
    EXPECT_EQ(FHiScore.Markiert().Datum, 0.0);
}

TEST_F(Spielende, AnEmptyNameStoresNothingAndShowsNoTable)
{
    Auswerten("", 1200, Per_Knopf);
    EXPECT_FALSE(QFile::exists(Dateipfad()));
    EXPECT_FALSE(Tabelle.has_value());
}

// The name goes into the settings once it is stored; the next game's dialog, also a new one as
// after a restart, offers it selected; an emptied field stores nothing and keeps it.
TEST_F(Spielende, TheNameLastStoredIsOfferedAndAnEmptiedFieldKeepsIt)
{
    // The file grows by 31 bytes per stored record after its 8-byte header. Case 1 stores "Anna"
    // (39 bytes). Case 2 types nothing, so the offered "Anna" is stored again (70). Case 3 erases
    // the selected offer with Backspace, so nothing is stored (still 70) and "Anna" stays
    // remembered. Case 4 types "Bert" over the selection (101).
    const struct {
        const char* Angeboten;
        bool Leeren;
        const char* Getippt;
        const char* Gemerkt;
        qint64 Dateigroesse;
    } faelle[] = {
        {"", false, "Anna", "Anna", 8 + 31},
        {"Anna", false, "", "Anna", 8 + 2 * 31},
        {"Anna", true, "", "Anna", 8 + 2 * 31},
        {"Anna", false, "Bert", "Bert", 8 + 3 * 31},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Getippt);
        // A fresh dialog per case, so the offered name can only come from the settings, not from
        // the field's old text.
        TFName dialog;
        QString angeboten;
        Bei_Modal<TFName>([&](TFName& offen) {
            angeboten = offen.E_Name->selectedText();
            if (fall.Leeren)
                QTest::keyClick(offen.E_Name, Qt::Key_Backspace);
            QTest::keyClicks(offen.E_Name, QString::fromUtf8(fall.Getippt));
            Bei_Modal<TFHiScore>([](TFHiScore& tabelle) { tabelle.close(); }, &FHiScore);
            QTest::keyClick(offen.E_Name, Qt::Key_Return);
        });
        Spielende_Auswerten(Haupt, 7, Liste, dialog, FHiScore, Ordner.path());
        EXPECT_EQ(angeboten, QString::fromUtf8(fall.Angeboten));
        EXPECT_EQ(Name_Lesen(Ordner.path()), QString::fromUtf8(fall.Gemerkt));
        EXPECT_EQ(QFile(Dateipfad()).size(), fall.Dateigroesse);
    }
}

TEST_F(Spielende, EveryWayOfClosingCountsEvenWithOnlyBlanks)
{
    const struct {
        const char* Name;
        const std::function<void(TFName&)>* Schliessen;
    } faelle[] = {{"Bert", &Per_Schliessfeld}, {"Carla", &Per_Enter}, {"   ", &Per_Knopf}};
    for (const auto& fall : faelle) {
        Tabelle.reset();
        Auswerten(fall.Name, 7, *fall.Schliessen);
        ASSERT_TRUE(Tabelle.has_value()) << fall.Name;
        EXPECT_EQ(Tabelle->Name_Der_Auswahl, QString(fall.Name));
    }
    // All three closings stored a record, the blanks-only name included: 8 + 3 × 31 = 101 bytes.
    EXPECT_EQ(QFile(Dateipfad()).size(), 8 + 3 * 31);
}

// What the field held from before is never taken again: it starts with the remembered name, here
// none.
TEST_F(Spielende, TheFieldStartsWithTheRememberedNameNotWithItsOldText)
{
    // If this old text were taken up, "Dora" would be stored.
    FName.E_Name->setText("Dora");
    Auswerten("", 20, Per_Knopf);
    EXPECT_FALSE(Tabelle.has_value());
    EXPECT_FALSE(QFile::exists(Dateipfad()));
}

// Storing can take seconds (a large older file to convert, another writer holding the file):
// meanwhile the windows paint and timers run. Here another writer holds the file's lock until a
// timer of the window's thread releases it; a watchman releases it anyway, should that thread
// be stuck in the save.
TEST_F(Spielende, TheEventLoopRunsOnWhileTheRecordIsStored)
{
    {
        QFile datei(Dateipfad());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        // A header-only file, 8 bytes, which the save must wait to extend.
        datei.write("MORVANEK");
    }
    const int sperre = ::open(QFile::encodeName(Dateipfad()).constData(), O_RDONLY);
    // An exclusive `flock` on a separate descriptor blocks the save until `sperre` is closed.
    ASSERT_EQ(::flock(sperre, LOCK_EX), 0);
    std::promise<void> freigegeben;
    // Both the timer and the watchman may call `freigeben`. `call_once` closes the descriptor once
    // and avoids a second `set_value`, which would throw.
    std::once_flag einmal;
    auto freigeben = [&] {
        std::call_once(einmal, [&] {
            ::close(sperre);
            freigegeben.set_value();
        });
    };
    // Waits up to 3 s for the release. Otherwise it releases the lock itself so that the save can
    // finish.
    std::thread waechter([&, ende = freigegeben.get_future()] {
        if (ende.wait_for(std::chrono::seconds(3)) == std::future_status::timeout)
            freigeben();
    });
    std::optional<qint64> groesse_beim_ticken;
    std::optional<Qt::CursorShape> zeiger_beim_ticken;
    Bei_Modal<TFName>([&](TFName& dialog) {
        // The timer belongs to `Haupt`'s thread, so it can only fire if the event loop runs during
        // the save.
        QTimer::singleShot(100, &Haupt, [&] {
            groesse_beim_ticken = QFile(Dateipfad()).size();
            if (const QCursor* zeiger = QApplication::overrideCursor())
                zeiger_beim_ticken = zeiger->shape();
            freigeben();
        });
        QTest::keyClicks(dialog.E_Name, "Ernst");
        Bei_Modal<TFHiScore>([](TFHiScore& tabelle) { tabelle.close(); }, &FHiScore);
        dialog.accept();
    });
    Spielende_Auswerten(Haupt, 77, Liste, FName, FHiScore, Ordner.path());
    // The future is ready by now, either from the timer or from the watchman, so the join returns.
    waechter.join();

    EXPECT_EQ(groesse_beim_ticken, std::optional<qint64>(8)); // ticked while the save waited
    // The wait cursor is set during the save. The next check requires it to be removed afterwards.
    EXPECT_EQ(zeiger_beim_ticken, std::optional<Qt::CursorShape>(Qt::WaitCursor));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QFile(Dateipfad()).size(), 39);
}

// A file that another program keeps locked past the wait: the player is asked, without the wait
// cursor, whether to try again. Once the lock is gone, trying again stores the game and shows the
// table; giving up stores nothing, shows no table and raises nothing.
TEST_F(Spielende, ALockedFileAsksWhetherToTryAgain)
{
    const struct {
        const char* Knopf;
        bool Gespeichert;
    } faelle[] = {{"Wiederholen", true}, {"Abbrechen", false}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Knopf);
        {
            QFile datei(Dateipfad());
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
            datei.write("MORVANEK");
        }
        // The 50 ms argument makes the save give up waiting on the lock quickly and ask the
        // question.
        TBestenliste liste(Ordner.path(), {}, std::chrono::milliseconds(50));
        TFHiScore tabelle(liste);
        // Holds an exclusive lock until `Freigeben` is called inside the question's handler.
        TSperrhalter halter(Dateipfad(), LOCK_EX);
        QString frage;
        QStringList knoepfe;
        const QCursor* zeiger = nullptr;
        bool tabelle_gezeigt = false;
        Bei_Modal<TFName>([&](TFName& dialog) {
            QTest::keyClicks(dialog.E_Name, "Ernst");
            Bei_Modal<QMessageBox>(
                [&](QMessageBox& box) {
                    frage = box.text();
                    zeiger = QApplication::overrideCursor();
                    // The lock is dropped before a button is clicked, so "Wiederholen" succeeds on
                    // the next try.
                    halter.Freigeben();
                    // Registered only while the question is open, so the table is seen only if the
                    // retry shows it.
                    Bei_Modal<TFHiScore>(
                        [&](TFHiScore& gezeigt) {
                            tabelle_gezeigt = true;
                            gezeigt.close();
                        },
                        &tabelle);
                    // Every button's text is collected; only the case's button is clicked.
                    for (QAbstractButton* knopf : box.buttons()) {
                        knoepfe << knopf->text();
                        if (knopf->text() == fall.Knopf)
                            QTest::mouseClick(knopf, Qt::LeftButton);
                    }
                },
                qApp, 1000);
            dialog.accept();
        });
        // Neither answer may raise; giving up is a normal end.
        EXPECT_NO_THROW(Spielende_Auswerten(Haupt, 77, liste, FName, tabelle, Ordner.path()));

        EXPECT_EQ(frage, QStringLiteral("Datei %1 ist von einem anderen Programm gesperrt\nIhr Ergebnis ist noch nicht "
                                        "gespeichert. Erneut versuchen?")
                             .arg(Dateipfad()));
        // Sorted so that the check does not depend on the box's button order.
        knoepfe.sort();
        EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Wiederholen"}));
        EXPECT_EQ(zeiger, nullptr);
        // 39 bytes = header plus one record; 8 = only the header, nothing stored.
        EXPECT_EQ(QFile(Dateipfad()).size(), fall.Gespeichert ? 39 : 8);
        EXPECT_EQ(tabelle_gezeigt, fall.Gespeichert);
    }
}

TEST_F(Spielende, FileErrorsReachTheCaller)
{
    // A directory under the file's name makes creating the file fail.
    ASSERT_TRUE(QDir().mkdir(Dateipfad()));
    Bei_Modal<TFName>([](TFName& dialog) {
        QTest::keyClicks(dialog.E_Name, "Ernst");
        dialog.accept();
    });
    try {
        Spielende_Auswerten(Haupt, 77, Liste, FName, FHiScore, Ordner.path());
        ADD_FAILURE() << "kein Fehler";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Dateipfad()));
    }
}

TEST_F(Spielende, LongNamesAreCutToTheField)
{
    Auswerten("Maximilian-Alexander von Hohenberg", 99, Per_Knopf);
    ASSERT_TRUE(Tabelle.has_value());
    // The name is cut to its first 21 characters, ending with the blank before "von".
    EXPECT_EQ(Tabelle->Name_Der_Auswahl, QString("Maximilian-Alexander "));
}

} // namespace
