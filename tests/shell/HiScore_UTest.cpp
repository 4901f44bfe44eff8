/*
 * Tests the high-score dialog TFHiScore over a TBestenliste kept in a temporary folder. Each test
 * writes the score file itself and calls FormShow to load it. It then reads back the table view's
 * model, its selection, its accessibility interfaces or its pixels. The fixture's members are
 * built in declaration order, so the list gets the folder's path and the dialog a finished list.
 * SetUp fixes the German locale that the dates and texts are compared in, and TearDown hides the
 * dialog so that no window outlives a test.
 */
#include "HiScore_U.h"

#include "Bestenliste.h"
#include "Farben.h"
#include "Fehler.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// An older record has no header or date: the name is padded with zero bytes to 21 bytes, followed
// by the points as two bytes, low byte first, so 300 becomes 0x2C then 0x01.
QByteArray Alter_Satz(const char* name, std::uint16_t punkte)
{
    QByteArray satz = QByteArray(name).leftJustified(21, '\0');
    satz.append(char(punkte & 0xFF)).append(char(punkte >> 8));
    return satz;
}

class TFHiScoreTest : public ::testing::Test {
protected:
    QTemporaryDir Ordner;
    TBestenliste Liste{Ordner.path()};
    TFHiScore Tabelle{Liste};

    void SetUp() override { QLocale::setDefault(QLocale("de_DE")); }
    void TearDown() override { Tabelle.hide(); }

    void Datei_Schreiben(const QByteArray& inhalt)
    {
        QFile datei(Liste.Pfad());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    void Saetze_Schreiben(const std::vector<TPunkte>& saetze)
    {
        // A file in the current layout starts with the Kopflaenge bytes of Punktedatei::Kopf,
        // followed by the records encoded one after another.
        QByteArray inhalt(Punktedatei::Kopf, Punktedatei::Kopflaenge);
        for (const TPunkte& satz : saetze)
            inhalt += Punktedatei::Satz_Kodieren(satz);
        Datei_Schreiben(inhalt);
    }

    QString Zelle(int zeile, int spalte) const { return Tabelle.LV->model()->index(zeile, spalte).data().toString(); }

    std::vector<int> Ausgewaehlte_Zeilen() const
    {
        std::vector<int> zeilen;
        for (const QModelIndex& index : Tabelle.LV->selectionModel()->selectedRows())
            zeilen.push_back(index.row());
        return zeilen;
    }

    void Zeile_Anklicken(int zeile)
    {
        // Clicks the centre of the row's name cell inside the viewport, as a user would.
        const QRect zelle = Tabelle.LV->visualRect(Tabelle.LV->model()->index(zeile, 1));
        QTest::mouseClick(Tabelle.LV->viewport(), Qt::LeftButton, {}, zelle.center());
    }

    void Kopf_Anklicken(int spalte)
    {
        QHeaderView* kopf = Tabelle.LV->horizontalHeader();
        // Clicks 10 pixels into the header section and 5 below the header's top.
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {}, QPoint(kopf->sectionViewportPosition(spalte) + 10, 5));
    }
};

TEST_F(TFHiScoreTest, WithoutAFileShowsNoRowsAndMakesNoFile)
{
    Tabelle.FormShow();
    EXPECT_EQ(Tabelle.LV->model()->rowCount(), 0);
    // Showing an empty list must not create the file.
    EXPECT_FALSE(QFile::exists(Liste.Pfad()));
}

TEST_F(TFHiScoreTest, ShowsTheThreeColumns)
{
    // A date is a count of days with the time of day as a fraction: 46372.0 shows as 16.12.2026
    // without a time, and adding (13 * 3600 + 5 * 60 + 9) / 86400 shows 13:05:09.
    Saetze_Schreiben({TPunkte("Ida", 950, 46372.0), TPunkte("Jan", 12, 46372.0 + (13 * 3600 + 5 * 60 + 9) / 86400.0)});
    Tabelle.FormShow();
    ASSERT_EQ(Tabelle.LV->model()->rowCount(), 2);
    EXPECT_EQ(Zelle(0, 0), QString("16.12.2026"));
    EXPECT_EQ(Zelle(0, 1), QString("Ida"));
    EXPECT_EQ(Zelle(0, 2), QString("950"));
    EXPECT_EQ(Zelle(1, 0), QString("16.12.2026 13:05:09"));
    const QAbstractItemModel& modell = *Tabelle.LV->model();
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), QString("Datum/Zeit"));
    EXPECT_EQ(modell.headerData(2, Qt::Horizontal).toString(), QString("Punkte"));
    EXPECT_TRUE(modell.index(0, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    EXPECT_TRUE(modell.index(0, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft);
}

TEST_F(TFHiScoreTest, AScreenReaderReadsATableWithItsColumnHeadersInADialogNamedByItsTitle)
{
    Saetze_Schreiben({TPunkte("Ida", 950, 46372.0), TPunkte("Jan", 12, 46372.0)});
    Tabelle.FormShow();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&Tabelle);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    EXPECT_EQ(dialog->text(QAccessible::Name), QString("Highscore"));

    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(Tabelle.LV);
    EXPECT_EQ(liste->role(), QAccessible::Table);
    QAccessibleTableInterface* tabelle = liste->tableInterface();
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->rowCount(), 2);
    ASSERT_EQ(tabelle->columnCount(), 3);
    EXPECT_EQ(tabelle->columnDescription(0), QString("Datum/Zeit"));
    EXPECT_EQ(tabelle->columnDescription(1), QString("Name"));
    EXPECT_EQ(tabelle->columnDescription(2), QString("Punkte"));
    EXPECT_EQ(tabelle->cellAt(0, 1)->text(QAccessible::Name), QString("Ida"));
}

TEST_F(TFHiScoreTest, OldRecordsShowTheZeroDate)
{
    // The middle record has an empty name and no points and is not shown, so three records give
    // two rows; records without a date show 00.00.0000.
    Datei_Schreiben(Alter_Satz("Otto", 300) + Alter_Satz("", 0) + Alter_Satz("Pia", 200));
    Tabelle.FormShow();
    ASSERT_EQ(Tabelle.LV->model()->rowCount(), 2);
    EXPECT_EQ(Zelle(0, 0), QString("00.00.0000"));
    EXPECT_EQ(Zelle(0, 1), QString("Otto"));
    EXPECT_EQ(Zelle(1, 0), QString("00.00.0000"));
}

TEST_F(TFHiScoreTest, SortingKeepsTheSelection)
{
    // Each column puts the chosen record (Mia) in another row.
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5), TPunkte("Mia", 300, 46100.5), TPunkte("Abe", 100, 46050.5),
                      TPunkte("Zoe", 200, 45900.5)});
    Tabelle.show();
    Tabelle.FormShow();
    Zeile_Anklicken(1); // by points: Ute, Mia, Zoe, Abe
    ASSERT_EQ(Tabelle.Markiert().Name(), QString("Mia"));

    const struct {
        int Spalte;
        int Zeile_Von_Mia;
    } faelle[] = {{0, 0}, {1, 1}, {2, 1}, {1, 1}, {0, 0}};
    for (const auto& fall : faelle) {
        Kopf_Anklicken(fall.Spalte);
        EXPECT_EQ(Liste.SortSpalte(), fall.Spalte);
        EXPECT_EQ(Ausgewaehlte_Zeilen(), std::vector<int>{fall.Zeile_Von_Mia}) << fall.Spalte;
        EXPECT_EQ(Zelle(fall.Zeile_Von_Mia, 1), QString("Mia")) << fall.Spalte;
        EXPECT_EQ(Tabelle.Markiert().Name(), QString("Mia"));
    }
}

TEST_F(TFHiScoreTest, ASelectedRecordStaysSelectedWhenShownAgain)
{
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5), TPunkte("Mia", 300, 46100.5), TPunkte("Abe", 100, 46050.5)});
    Tabelle.show();
    Tabelle.FormShow();
    Zeile_Anklicken(0);
    Zeile_Anklicken(2);
    EXPECT_EQ(Tabelle.Markiert().Name(), QString("Abe"));
    Tabelle.hide();
    // The file is rewritten while the dialog is hidden: Mia is gone and Neu comes first. Abe,
    // unchanged in name, points and date, is found again and selected, now in row 2.
    Saetze_Schreiben({TPunkte("Neu", 900, 46200.5), TPunkte("Ute", 500, 46000.5), TPunkte("Abe", 100, 46050.5)});
    Tabelle.FormShow();
    EXPECT_EQ(Ausgewaehlte_Zeilen(), std::vector<int>{2});

    // Markierung_Loeschen forgets the record, so the next FormShow selects nothing.
    Tabelle.Markierung_Loeschen();
    Tabelle.FormShow();
    EXPECT_TRUE(Ausgewaehlte_Zeilen().empty());
}

// The computer's points on the board of the game just stored show in that game's row, also when
// they come while the table is open, and stay with it when the player selects another row.
TEST_F(TFHiScoreTest, TheComputersPointsShowInTheRowOfTheGameJustStored)
{
    const TPunkte spiel("Mia", 300, 46100.5);
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5), spiel, TPunkte("Mia", 200, 46000.5)});
    // Nothing is shown at first. A value that comes while the table is open is added, after two
    // spaces, to the name cell of the marked game's row only. The other Mia record has 200 points
    // and an earlier date, so it stays plain.
    Tabelle.Rechner_Zeigen(std::nullopt);
    Tabelle.SetMarkiert(spiel);
    Tabelle.show();
    Tabelle.FormShow();
    EXPECT_EQ(Zelle(1, 1), "Mia");
    Tabelle.Rechner_Zeigen(3512);
    EXPECT_EQ(Zelle(1, 1), "Mia  (Rechner: 3512)");
    EXPECT_EQ(Zelle(1, 2), "300");
    // Clicking moves the selection, but the computer's points stay in the stored game's row until
    // Markierung_Loeschen removes them.
    Zeile_Anklicken(0);
    EXPECT_EQ(Zelle(0, 1), "Ute");
    EXPECT_EQ(Zelle(2, 1), "Mia");
    EXPECT_EQ(Zelle(1, 1), "Mia  (Rechner: 3512)");
    Tabelle.Markierung_Loeschen();
    EXPECT_EQ(Zelle(1, 1), "Mia");
}

TEST_F(TFHiScoreTest, ARecordFarDownIsSelectedWithoutScrolling)
{
    std::vector<TPunkte> saetze;
    for (int i = 0; i < 60; ++i)
        saetze.emplace_back(QString("Spieler %1").arg(i), std::uint16_t(1000 - i), 46000.25);
    // Two equal records: the first in the current order is the one selected.
    saetze.emplace_back("Zweimal", 5, 46000.75);
    saetze.emplace_back("Zweimal", 5, 46000.75);
    saetze.emplace_back("Zweimal", 5, 46001.75);
    Saetze_Schreiben(saetze);
    // 0.75 of a day is 18 hours, so the marked record shows 09.12.2025 18:00:00. The loop checks
    // that no row between 60 and the selected one has that date, so the first match is the one
    // selected; the scroll bar at 0 shows that selecting did not scroll.
    Tabelle.SetMarkiert(TPunkte("Zweimal", 5, 46000.75));
    Tabelle.show();
    Tabelle.FormShow();
    const std::vector<int> auswahl = Ausgewaehlte_Zeilen();
    ASSERT_EQ(auswahl.size(), 1u);
    EXPECT_GE(auswahl[0], 60);
    EXPECT_EQ(Zelle(auswahl[0], 0), QString("09.12.2025 18:00:00"));
    for (int zeile = 60; zeile < auswahl[0]; ++zeile)
        EXPECT_NE(Zelle(zeile, 0), QString("09.12.2025 18:00:00"));
    EXPECT_EQ(Tabelle.LV->verticalScrollBar()->value(), 0);
}

TEST_F(TFHiScoreTest, ARecordNotInTheListSelectsNothing)
{
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5)});
    // Each record differs from the stored one only in the case of the name, the points, or the
    // date, so a match must compare all three exactly.
    const TPunkte anders[] = {TPunkte("ute", 500, 46000.5), TPunkte("Ute", 501, 46000.5),
                              TPunkte("Ute", 500, 46000.25)};
    for (const TPunkte& markiert : anders) {
        Tabelle.SetMarkiert(markiert);
        Tabelle.FormShow();
        EXPECT_TRUE(Ausgewaehlte_Zeilen().empty()) << markiert.Name().toStdString();
    }
}

TEST_F(TFHiScoreTest, TheSelectionStaysVisibleWithoutTheFocus)
{
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5), TPunkte("Mia", 300, 46100.5)});
    Tabelle.SetMarkiert(TPunkte("Mia", 300, 46100.5));
    Tabelle.FormShow();
    ASSERT_FALSE(Tabelle.LV->hasFocus());
    const QImage bild = Tabelle.LV->viewport()->grab().toImage();
    const QRect zeile = Tabelle.LV->visualRect(Tabelle.LV->model()->index(1, 0));
    const QRect andere = Tabelle.LV->visualRect(Tabelle.LV->model()->index(0, 0));
    // The selected row is sampled two pixels inside its right edge and must have the highlight
    // colour converted by Farbe_Zu_QColor even though the list lacks the focus; the unselected row
    // must not.
    EXPECT_EQ(bild.pixelColor(zeile.right() - 2, zeile.center().y()), Farbe_Zu_QColor(clHighlight));
    EXPECT_NE(bild.pixelColor(andere.right() - 2, andere.center().y()), Farbe_Zu_QColor(clHighlight));
}

TEST_F(TFHiScoreTest, AFileErrorReachesTheCallerWithoutShowingTheTable)
{
    // The four bytes are not a valid score file. exec must let the TFehler reach the caller, with
    // the text "Stream-Read-Fehler", before the dialog is ever shown.
    Datei_Schreiben("MORV");
    try {
        Tabelle.exec();
        ADD_FAILURE() << "no error";
    } catch (const TFehler& fehler) {
        EXPECT_EQ(fehler.Text(), QString("Stream-Read-Fehler"));
    }
    EXPECT_FALSE(Tabelle.isVisible());
}

// The columns keep their widths; only with the vertical scroll bar does the name column give way,
// so that the points column always stays whole.
TEST_F(TFHiScoreTest, ColumnWidthsWithAndWithoutTheScrollBar)
{
    std::vector<TPunkte> saetze;
    for (int i = 0; i < 60; ++i)
        saetze.emplace_back(QString("Spieler %1").arg(i), std::uint16_t(1000 - i), 46000.25);
    for (const bool viele : {false, true, false}) {
        // The cases go from 2 records to 60 and back, so the widths are checked when the scroll
        // bar appears and again after it has gone.
        Saetze_Schreiben(std::vector<TPunkte>(saetze.begin(), saetze.begin() + (viele ? 60 : 2)));
        Tabelle.show();
        Tabelle.FormShow();
        const QTableView& lv = *Tabelle.LV;
        // Waits up to two seconds until the scroll bar's visibility matches the number of rows,
        // then checks the widths.
        ASSERT_TRUE(QTest::qWaitFor([&] { return lv.verticalScrollBar()->isVisible() == viele; }, 2000)) << viele;
        EXPECT_EQ(lv.columnWidth(0), 130);
        EXPECT_EQ(lv.columnWidth(2), 80);
        const int platz = lv.viewport()->width();
        // The date column stays at 130 and the points column at 80. The name column keeps 225
        // unless the viewport is narrower: a viewport 415 wide, for example, leaves it 205.
        EXPECT_EQ(lv.columnWidth(1), std::min(225, platz - 130 - 80)) << viele;
        EXPECT_LE(lv.columnViewportPosition(2) + lv.columnWidth(2), platz) << viele;
        EXPECT_FALSE(lv.horizontalScrollBar()->isVisible()) << viele;
        Tabelle.hide();
    }
}

// Tab moves the focus between the list and the button; it selects no other row.
TEST_F(TFHiScoreTest, TabMovesBetweenTheListAndTheButton)
{
    Saetze_Schreiben({TPunkte("Ute", 500, 46000.5), TPunkte("Mia", 300, 46100.5), TPunkte("Abe", 100, 46050.5)});
    Tabelle.show();
    Tabelle.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Tabelle));
    Tabelle.FormShow();
    Zeile_Anklicken(1);
    ASSERT_TRUE(Tabelle.LV->hasFocus());
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab alternates between the two widgets: even presses land on the close button and odd
        // presses back on the list.
        EXPECT_EQ(QApplication::focusWidget(), i % 2 == 0 ? static_cast<QWidget*>(Tabelle.B_Schliessen) : Tabelle.LV)
            << i;
        EXPECT_EQ(Ausgewaehlte_Zeilen(), std::vector<int>{1}) << i;
        EXPECT_EQ(Tabelle.Markiert().Name(), QString("Mia")) << i;
    }
    // After four presses the focus is on the list again, and Shift+Tab from there reaches the
    // button as well.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Tabelle.B_Schliessen);
}

TEST_F(TFHiScoreTest, EscapeAndTheButtonCloseEnterDoesNot)
{
    Tabelle.show();
    // Return on the list must leave the dialog open, while Escape and the button close it.
    QTest::keyClick(Tabelle.LV, Qt::Key_Return);
    EXPECT_TRUE(Tabelle.isVisible());
    for (const bool per_escape : {true, false}) {
        Tabelle.show();
        if (per_escape)
            QTest::keyClick(Tabelle.LV, Qt::Key_Escape);
        else
            QTest::mouseClick(Tabelle.B_Schliessen, Qt::LeftButton);
        EXPECT_FALSE(Tabelle.isVisible()) << per_escape;
    }
}

} // namespace
