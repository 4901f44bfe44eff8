// The main window with real Qt events: clicks on the board, keys, the menu, the skin, the
// settings at start and at the end, in a program folder of its own with the generated pictures.

#include "Morvanek_U.h"

#include "../engine/Steinwahl.h"
#include "../shell/Modal.h"
#include "Bild_Laden.h"
#include "Bildfeld.h"
#include "Einstellungen.h"
#include "Fehler.h"
#include "Kind.h"
#include "Label3D.h"
#include "Mauszeiger.h"
#include "Programmordner.h"
#include "Sonderdateien.h"
#include "Spielbrett.h"
#include "Startpositionen.h"
#include "VeskButton.h"
#include "Zugleiste.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr TColor Orange = RGB_Farbe(255, 128, 0);

QImage Laden(const QString& basis)
{
    TBildbudget budget;
    return Bild_Laden(basis, budget);
}

QPoint Mitte(int spalte, int zeile) { return {spalte * 32 + 16, zeile * 32 + 16}; }

class MorvanekTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Ordner.isValid());
        Laufzeitordner_Kopieren(Ordner.path(), {"Layout", "SET1_Kugeln", "SET2_Edelsteine"});
    }

    void TearDown() override { Mauszeiger().Quelle_Setzen({}); }

    QString Pfad(const char* name) const { return Ordner.filePath(QString::fromUtf8(name)); }

    void Einstellungen_Schreiben(const QByteArray& text) const
    {
        QFile datei(Pfad("tavelin.ini"));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(text);
    }

    // The window with a theme of its own, made at this moment as the program makes them at start:
    // the theme looks up the stone sets in the folder as it is now.
    TFMorvanek& Anlegen()
    {
        Fenster.reset();
        Thema = std::make_unique<TThema>(Ordner.path());
        Fenster = std::make_unique<TFMorvanek>(*Thema, Spielsteuerung);
        return *Fenster;
    }

    // The start-up sequence of the program, with a fixed seed for the first board.
    TFMorvanek& Starten()
    {
        Anlegen();
        Fenster->Einstellungen_Anwenden(Einstellungen_Lesen(Ordner.path()));
        Fenster->Layout_Laden();
        Fenster->Steine_Laden();
        Spielsteuerung.Zufall_Setzen(20261216);
        Spielsteuerung.Neues_Spielfeld();
        Fenster->show();
        return *Fenster;
    }

    // At the normal size: the board is 736 × 480 and a cell is 32 × 32.
    TFMorvanek& Normal_Starten()
    {
        Einstellungen_Schreiben("[Size]\nFull=0\n");
        return Starten();
    }

    void Aktiv_Zeigen()
    {
        Fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Fenster.get()));
    }

    // The skinned buttons ask where the pointer is: it is put on the button for the click.
    void Knopf_Klicken(TVeskButton* knopf, QPoint punkt)
    {
        const QPoint zeiger = knopf->mapToGlobal(punkt);
        Mauszeiger().Quelle_Setzen([zeiger] { return zeiger; });
        QMouseEvent bewegung(QEvent::MouseMove, punkt, zeiger, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(knopf, &bewegung);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, punkt);
    }

    // Keys typed into the window, as the hidden code is typed.
    void Tippen(const char* text)
    {
        for (const char* c = text; *c; ++c)
            QTest::keyClick(Fenster->windowHandle(), *c);
    }

    // The window's controls by their names.
    TSpielbrett* Brett() const { return Kind<TSpielbrett>(*Fenster, "PB"); }
    TLabel3D* L(const char* name) const { return Kind<TLabel3D>(*Fenster, name); }
    TVeskButton* B(const char* name) const { return Kind<TVeskButton>(*Fenster, name); }
    QAction* A(const char* name) const { return Kind<QAction>(*Fenster, name); }
    TBildfeld* I(const char* name) const { return Kind<TBildfeld>(*Fenster, name); }

    void Klicken(QPoint punkt, Qt::MouseButton knopf = Qt::LeftButton) { QTest::mouseClick(Brett(), knopf, {}, punkt); }

    // A stone of a group whose left neighbour has another colour, searched in one column.
    std::optional<TZelle> Gruppenstein(int spalte) const
    {
        return ::Gruppenstein<TZelle>(Fenster->Regeln(), spalte, spalte);
    }
    int Markierte() const { return ::Markierte(Fenster->Regeln().Spielstand()); }

    // A group highlighted and removed with the mouse on the board.
    void Gruppe_Entfernen()
    {
        const TZelle z = *Gruppenstein(0);
        Klicken(Mitte(z.Spalte, z.Zeile));
        Klicken(Mitte(z.Spalte, z.Zeile));
    }

    // Ctrl+T: the hinted group highlighted, the keyboard cursor on it; the focus does not move.
    int Tipp_Markieren()
    {
        QTest::keyClick(Fenster->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Markierte() > 0; }, 60000));
        return Markierte();
    }

    QString Fokusname() const
    {
        const QWidget* fokus = QApplication::focusWidget();
        return fokus ? fokus->objectName() : QString();
    }

    // The names of the controls that the key takes the focus to, one press after another.
    QStringList Fokusweg(Qt::Key taste, Qt::KeyboardModifiers umschalter, int schritte)
    {
        QStringList weg;
        for (int i = 0; i < schritte; ++i) {
            QTest::keyClick(Fenster->windowHandle(), taste, umschalter);
            weg << Fokusname();
        }
        return weg;
    }

    void Tab_Bis(const QWidget* ziel)
    {
        for (int i = 0; i < 10 && QApplication::focusWidget() != ziel; ++i)
            QTest::keyClick(Fenster->windowHandle(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ziel);
    }

    // The pointer leaves the button, which shows its normal face again.
    static void Zeiger_Wegnehmen(TVeskButton* knopf)
    {
        const QPoint weit = knopf->mapToGlobal(QPoint(-500, -500));
        Mauszeiger().Quelle_Setzen([weit] { return weit; });
        QMouseEvent bewegung(QEvent::MouseMove, QPoint(-500, -500), weit, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(knopf, &bewegung);
    }

    QTemporaryDir Ordner;
    // The game, as the program owns it: it outlives the window wired to it.
    TSpielsteuerung Spielsteuerung;
    std::unique_ptr<TThema> Thema;
    std::unique_ptr<TFMorvanek> Fenster;
};

TEST_F(MorvanekTest, ClicksSelectAndRemoveAndTheSidePanelShowsTheSums)
{
    TFMorvanek& f = Normal_Starten();
    const TZelle z = *Gruppenstein(5);
    EXPECT_EQ(L("L_Auswahl")->Caption(), "0");
    EXPECT_FALSE(B("B_Rueck")->isEnabled());

    Klicken(Mitte(z.Spalte, z.Zeile));
    const int gruppe = Markierte();
    ASSERT_GE(gruppe, 2);
    const int punkte = gruppe * (gruppe + 1) / 2;
    EXPECT_EQ(L("L_Auswahl")->Caption(), QString::number(punkte));
    EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
    EXPECT_EQ(L("L_Neu")->Caption(), QString::number(punkte));

    Klicken(Mitte(z.Spalte, z.Zeile));
    EXPECT_EQ(Markierte(), 0);
    EXPECT_EQ(f.Regeln().Spielstand().Gesamt, punkte);
    EXPECT_EQ(L("L_Gesamt")->Caption(), QString::number(punkte));
    EXPECT_EQ(L("L_Auswahl")->Caption(), "0");
    EXPECT_TRUE(B("B_Rueck")->isEnabled());
    int summe = 0;
    for (TLabel3D* l : {L("L_Blau"), L("L_Gelb"), L("L_Gruen"), L("L_Lila"), L("L_Rot")})
        summe += l->Caption().toInt();
    EXPECT_EQ(summe, Spaltenanzahl * Zeilenanzahl - gruppe);
}

TEST_F(MorvanekTest, CtrlZTakesTheRemovalBack)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    const auto gegeben = f.Regeln().Spielstand();
    const TZelle z = *Gruppenstein(8);
    Klicken(Mitte(z.Spalte, z.Zeile));
    Klicken(Mitte(z.Spalte, z.Zeile));
    ASSERT_NE(f.Regeln().Spielstand(), gegeben);

    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Regeln().Spielstand(), gegeben);
    EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
    EXPECT_FALSE(A("A_Rueck")->isEnabled());
    EXPECT_FALSE(B("B_Rueck")->isEnabled());
    // Disabled, the shortcut does nothing.
    QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(f.Regeln().Spielstand(), gegeben);
}

TEST_F(MorvanekTest, RightButtonOpensTheMenuAndNeverSelects)
{
    Normal_Starten();
    Aktiv_Zeigen();
    const TZelle z = *Gruppenstein(3);
    Klicken(Mitte(z.Spalte, z.Zeile), Qt::RightButton);
    EXPECT_TRUE(Kind<QMenu>(*Fenster, "M_Rigth")->isVisible());
    EXPECT_EQ(Markierte(), 0);
    Kind<QMenu>(*Fenster, "M_Rigth")->close();

    QStringList eintraege;
    for (QAction* a : Kind<QMenu>(*Fenster, "M_Rigth")->actions())
        eintraege << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(eintraege,
              QStringList({"&neues Spielfeld", "&Spielfeld wiederholen", "Spiel des &Tages", "-", "&Rückgängig",
                           "&Wiederherstellen", "&Tipp", "-", "&Lösung zeigen", "&Ergebnis kopieren", "-",
                           "&Bestenliste", "&Statistik", "-", "&Animation", "-", "&Hilfe", "-", "&Beenden"}));
    EXPECT_EQ(A("A_Wiederholen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(A("A_Wieder")->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    QStringList hilfe;
    for (QAction* a : Kind<QMenu>(*Fenster, "M_Hilfe")->actions())
        hilfe << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(hilfe, QStringList({"&Programmhinweise", "&Tastenkürzel", "-", "&Info"}));
    EXPECT_EQ(A("A_Tasten")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
}

TEST_F(MorvanekTest, CtrlSAsksForTheStatistics)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    QSignalSpy statistik(&f, &TFMorvanek::Statistik_Verlangt);
    QTest::keyClick(f.windowHandle(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(statistik.count(), 1);
}

// The characters typed into the window reach the hidden code; the next board shows its colours.
TEST_F(MorvanekTest, TypedCharactersSetTheColoursOfTheNextBoard)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    Tippen("plomb2");
    EXPECT_EQ(f.Regeln().Farbanzahl(), 2);
    // The board in play keeps its colours until the next new board.
    EXPECT_NE(L("L_Rot")->Caption(), "0");
    QTest::keyClick(f.windowHandle(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(L("L_Blau")->Caption(), "0");
    for (TLabel3D* l : {L("L_Gruen"), L("L_Lila"), L("L_Rot")})
        EXPECT_EQ(l->Caption(), "0");
}

// Ctrl+D deals the board of today's date with five colours, whatever code was typed, and the side
// panel says for a moment what it is.
TEST_F(MorvanekTest, CtrlDDealsTheBoardOfTheDayAndSaysSo)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    Tippen("plomb2");
    QTest::keyClick(f.windowHandle(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(Spielsteuerung.Tag_Des_Spiels(QDate::currentDate()).has_value());
    for (TLabel3D* l : {L("L_Blau"), L("L_Gelb"), L("L_Gruen"), L("L_Lila"), L("L_Rot")})
        EXPECT_NE(l->Caption(), "0");
    EXPECT_TRUE(L("L_Steinsatz")->isVisible());
    EXPECT_EQ(L("L_Steinsatz")->Caption(), "Spiel des Tages");
}

TEST_F(MorvanekTest, BothRedoShortcutsPutBackWhatCtrlZTookBack)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    EXPECT_FALSE(A("A_Wieder")->isEnabled());
    const auto gegeben = f.Regeln().Spielstand();
    const TZelle z = *Gruppenstein(8);
    Klicken(Mitte(z.Spalte, z.Zeile));
    Klicken(Mitte(z.Spalte, z.Zeile));
    const auto entfernt = f.Regeln().Spielstand();
    const QString punkte = L("L_Gesamt")->Caption();
    ASSERT_NE(punkte, "0");

    // Both shortcuts redo; each only as often as removals were taken back.
    for (const auto& wieder : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(f.Regeln().Spielstand(), gegeben);
        EXPECT_TRUE(A("A_Wieder")->isEnabled());
        QTest::keySequence(&f, wieder);
        EXPECT_EQ(f.Regeln().Spielstand(), entfernt) << wieder.toString().toStdString();
        EXPECT_EQ(L("L_Gesamt")->Caption(), punkte);
        EXPECT_TRUE(A("A_Rueck")->isEnabled());
        EXPECT_FALSE(A("A_Wieder")->isEnabled());
        QTest::keySequence(&f, wieder);
        EXPECT_EQ(f.Regeln().Spielstand(), entfernt);
    }
}

TEST_F(MorvanekTest, CtrlRDealsTheSameBoardWithItsColoursAsAFreshGame)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    Tippen("plomb3");
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    const auto gegeben = f.Regeln().Spielstand();
    ASSERT_EQ(L("L_Rot")->Caption(), "0");
    // Played a little, and the next board set to other colours: the board in play keeps its own.
    const TZelle z = *Gruppenstein(8);
    Klicken(Mitte(z.Spalte, z.Zeile));
    Klicken(Mitte(z.Spalte, z.Zeile));
    Tippen("plomb5");
    ASSERT_NE(f.Regeln().Spielstand(), gegeben);

    QTest::keyClick(&f, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(f.Regeln().Spielstand(), gegeben);
    EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
    EXPECT_EQ(L("L_Rot")->Caption(), "0");
    EXPECT_FALSE(A("A_Rueck")->isEnabled());
    EXPECT_FALSE(Spielsteuerung.Spielende());
    // The next new board again has five colours.
    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(L("L_Rot")->Caption(), "0");
}

// Keyboard play: the cursor, its frame, Space and Enter as a click, Escape, the mouse.
TEST_F(MorvanekTest, ArrowKeysMoveACursorThatStopsAtTheEdges)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    ASSERT_TRUE(Brett()->hasFocus());
    EXPECT_EQ(Brett()->Marke(), (TZelle{12, 14}));
    EXPECT_FALSE(Brett()->Marke_Sichtbar());
    const QImage ohne = Brett()->grab().toImage();

    const struct {
        Qt::Key Taste;
        int Anzahl;
        TZelle Ziel;
    } wege[] = {{Qt::Key_Down, 1, {12, 14}}, {Qt::Key_Right, 3, {15, 14}}, {Qt::Key_Right, 30, {22, 14}},
                {Qt::Key_Up, 20, {22, 0}},   {Qt::Key_Left, 30, {0, 0}},   {Qt::Key_Down, 2, {0, 2}}};
    for (const auto& weg : wege) {
        for (int i = 0; i < weg.Anzahl; ++i)
            QTest::keyClick(f.windowHandle(), weg.Taste);
        EXPECT_EQ(Brett()->Marke(), weg.Ziel) << weg.Taste << " x" << weg.Anzahl;
    }
    EXPECT_TRUE(Brett()->Marke_Sichtbar());
    // The frame is drawn on the cursor's cell and nowhere else.
    const QImage mit = Brett()->grab().toImage();
    const QRect zelle(0, 2 * 32, 32, 32);
    EXPECT_NE(mit.copy(zelle), ohne.copy(zelle));
    EXPECT_EQ(mit.pixel(1, 2 * 32 + 16), qRgb(255, 255, 255));
    QImage ohne_zelle = mit;
    QPainter(&ohne_zelle).drawImage(zelle, ohne.copy(zelle));
    EXPECT_EQ(ohne_zelle, ohne);
}

TEST_F(MorvanekTest, SpaceAndEnterClickTheCursorsCellAndEscapeDropsTheHighlight)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    const TZelle z = *Gruppenstein(12);
    for (int i = 0; i < Letzte_Zeile - z.Zeile; ++i)
        QTest::keyClick(f.windowHandle(), Qt::Key_Up);
    ASSERT_EQ(Brett()->Marke(), z);

    QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    const int gruppe = Markierte();
    ASSERT_GE(gruppe, 2);
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(Markierte(), 0);
    EXPECT_EQ(L("L_Auswahl")->Caption(), "0");

    for (Qt::Key taste : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(f.windowHandle(), taste);
        EXPECT_EQ(Markierte(), gruppe) << taste;
        QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    }
    QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(Markierte(), 0);
    EXPECT_EQ(f.Regeln().Spielstand().Gesamt, gruppe * (gruppe + 1) / 2);
    EXPECT_TRUE(A("A_Rueck")->isEnabled());
}

TEST_F(MorvanekTest, AMouseClickMovesTheCursorAndKeysStillFeedTheHiddenCode)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    const TZelle z = *Gruppenstein(4);
    Klicken(Mitte(z.Spalte, z.Zeile));
    EXPECT_EQ(Brett()->Marke(), z);
    EXPECT_FALSE(Brett()->Marke_Sichtbar());
    ASSERT_GT(Markierte(), 0);
    // Enter on the cursor now removes what the mouse highlighted.
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
    EXPECT_EQ(Markierte(), 0);
    EXPECT_TRUE(A("A_Rueck")->isEnabled());

    QTest::keyClick(f.windowHandle(), Qt::Key_Left);
    Tippen("plomb2");
    EXPECT_EQ(f.Regeln().Farbanzahl(), 2);
    EXPECT_EQ(Brett()->Marke(), (TZelle{z.Spalte - 1, z.Zeile}));

    // After a command button took the focus, the arrows play on the board again.
    B("B_BListe")->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(B("B_BListe")->hasFocus());
    QTest::keyClick(f.windowHandle(), Qt::Key_Right);
    EXPECT_TRUE(Brett()->hasFocus());
    EXPECT_EQ(Brett()->Marke(), z);
}

TEST_F(MorvanekTest, TheStoneSetArrowsSayWhatTheyDoAndNameTheNewSet)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    EXPECT_EQ(B("BLeft")->toolTip(), "vorheriger Steinsatz");
    EXPECT_EQ(B("BRight")->toolTip(), "nächster Steinsatz");
    EXPECT_FALSE(L("L_Steinsatz")->isVisible());

    Knopf_Klicken(B("BRight"), {5, 5});
    EXPECT_TRUE(L("L_Steinsatz")->isVisible());
    EXPECT_EQ(L("L_Steinsatz")->Caption(), "SET2_Edelsteine");
    // The focus is back on the board: Space plays there and does not click the arrow again.
    EXPECT_TRUE(Brett()->hasFocus());
    QTest::keyClick(f.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(Thema->Steinsaetze().SetNr(), 1);
    Knopf_Klicken(B("BLeft"), {5, 5});
    EXPECT_EQ(L("L_Steinsatz")->Caption(), "SET1_Kugeln");
    // It lies in the side panel between the sum and the colour counts.
    EXPECT_EQ(L("L_Steinsatz")->parentWidget(), Kind<QWidget>(*Fenster, "PLinks"));
    EXPECT_GE(L("L_Steinsatz")->geometry().top(), L("L_Neu")->geometry().bottom());
    EXPECT_LE(L("L_Steinsatz")->geometry().bottom(), L("L_Blau")->geometry().top());
    // Shown briefly: gone two seconds later.
    QElapsedTimer uhr;
    uhr.start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !L("L_Steinsatz")->isVisible(); }, 4000));
    EXPECT_GE(uhr.elapsed(), 1500);
}

// After the end the result can be copied at once, and the computer's line shown once the computer
// has played the board; a new board takes both back.
TEST_F(MorvanekTest, OneColourBoardEndsAfterItsOnlyRemoval)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    Spielsteuerung.Rechenzeit_Setzen(std::chrono::milliseconds(50));
    QSignalSpy bekannt(&Spielsteuerung, &TSpielsteuerung::Rechnerspiel_Bekannt);
    Tippen("plomb1");
    A("A_NSpiel")->trigger();
    Klicken(Mitte(0, 0));
    EXPECT_EQ(L("L_Auswahl")->Caption(), "59685"); // 345 stones: 345 × 346 / 2
    EXPECT_FALSE(A("A_Kopieren")->isEnabled());
    Klicken(Mitte(0, 0));
    EXPECT_TRUE(Spielsteuerung.Spielende());
    EXPECT_FALSE(A("A_Rueck")->isEnabled());
    EXPECT_EQ(L("L_Gesamt")->Caption(), "59685");
    EXPECT_TRUE(A("A_Kopieren")->isEnabled());

    ASSERT_TRUE(bekannt.wait(30000));
    EXPECT_TRUE(A("A_Loesung")->isEnabled());
    A("A_Kopieren")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Tavelin, Spiel vom %1: 59.685 Punkte (Rechner 59.685)")
                  .arg(QDate::currentDate().toString("dd.MM.yyyy")));
    A("A_Loesung")->trigger();
    EXPECT_TRUE(Spielsteuerung.Zeigt_Loesung());
    EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(Spielsteuerung.Zeigt_Loesung());
    EXPECT_EQ(L("L_Gesamt")->Caption(), "59685");

    A("A_NSpiel")->trigger();
    EXPECT_FALSE(Spielsteuerung.Spielende());
    EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
    EXPECT_FALSE(A("A_Kopieren")->isEnabled());
    EXPECT_FALSE(A("A_Loesung")->isEnabled());
}

TEST_F(MorvanekTest, ClicksMapToCellsByTheRoundedCellWidth)
{
    // Point x at the left edge of the cell that the rounded width gives; -1: off the board.
    const struct {
        int Breite;
        int X;
        int Spalte;
    } faelle[] = {{736, 22 * 32, 22}, {740, 737, -1}, {1000, 22 * 43, 22}, {1012, 21 * 44, 21}};
    TFMorvanek& f = Normal_Starten();
    for (const auto& fall : faelle) {
        f.resize(fall.Breite + 154 + 2 * Randbreite, f.height());
        ASSERT_EQ(Brett()->width(), fall.Breite);
        A("A_NSpiel")->trigger();
        const int spalte = fall.Spalte < 0 ? 22 : fall.Spalte;
        const std::optional<TZelle> z = Gruppenstein(spalte);
        ASSERT_TRUE(z) << fall.Breite;
        Klicken({fall.X, z->Zeile * 32 + 1});
        if (fall.Spalte < 0)
            EXPECT_EQ(Markierte(), 0) << fall.Breite;
        else
            EXPECT_TRUE(Ist_Markiert(f.Regeln().Code(z->Spalte, z->Zeile))) << fall.Breite;
    }
}

// The region of every paint event of an object, gathered since the last look.
class TMalprotokoll : public QObject {
public:
    explicit TMalprotokoll(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            Gemalt += static_cast<QPaintEvent*>(ereignis)->region();
        return false;
    }
    QRegion Gemalt;
};

bool Ueberdeckt(const QRegion& region, const QRect& rechteck) { return QRegion(rechteck).subtracted(region).isEmpty(); }

// A highlight repaints the cells of its group, not the whole board.
TEST_F(MorvanekTest, AHighlightRepaintsItsCellsOnly)
{
    TFMorvanek& f = Normal_Starten();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QCoreApplication::sendPostedEvents(&f, QEvent::UpdateRequest);
    TMalprotokoll protokoll(Brett());
    const TZelle z = *Gruppenstein(7);
    Klicken(Mitte(z.Spalte, z.Zeile));
    ASSERT_GE(Markierte(), 2);
    std::vector<QRect> gruppe;
    for (int s = 0; s < Spaltenanzahl; ++s)
        for (int r = 0; r < Zeilenanzahl; ++r)
            if (Ist_Markiert(f.Regeln().Code(s, r)))
                gruppe.push_back(QRect(s * 32, r * 32, 32, 32));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(gruppe.begin(), gruppe.end(), [&](QRect c) { return Ueberdeckt(protokoll.Gemalt, c); });
    }));
    EXPECT_FALSE(Ueberdeckt(protokoll.Gemalt, Brett()->rect()));
}

TEST_F(MorvanekTest, PointerIsTheHandOverAGroupOnly)
{
    TFMorvanek& f = Normal_Starten();
    const TSpielregeln& r = f.Regeln();
    for (int zeile = 0; zeile < Zeilenanzahl; ++zeile) {
        QTest::mouseMove(Brett(), Mitte(4, zeile));
        const auto erwartet = r.Hat_Gleichen_Nachbarn(4, zeile) ? Qt::PointingHandCursor : Qt::ArrowCursor;
        EXPECT_EQ(Brett()->cursor().shape(), erwartet) << zeile;
    }
}

TEST_F(MorvanekTest, SetChangeRedrawsTheHighlightWithTheNewStones)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    const TZelle z = *Gruppenstein(10);
    Klicken(Mitte(z.Spalte, z.Zeile));
    const std::uint8_t code = f.Regeln().Code(z.Spalte, z.Zeile);
    ASSERT_TRUE(Ist_Markiert(code));

    Knopf_Klicken(B("BRight"), {5, 5});
    EXPECT_EQ(Thema->Steinsaetze().SetNr(), 1);
    EXPECT_EQ(f.Regeln().Code(z.Spalte, z.Zeile), code);
    const QImage stein = Laden(Pfad("SET2_Edelsteine") + "/Steine" + QString::number(code));
    EXPECT_EQ(Brett()->Spielfeldbild().Grundbild().copy(z.Spalte * 32, z.Zeile * 32, 32, 32), stein.copy(0, 0, 32, 32));

    Knopf_Klicken(B("BLeft"), {5, 5});
    Knopf_Klicken(B("BLeft"), {5, 5});
    EXPECT_EQ(Thema->Steinsaetze().SetNr(), 1); // two sets: left from 0 wraps round to the last
}

// The paint box shows the board image as it is at the normal size, and at a larger size each
// stone drawn smoothly from the shipped set's 128 × 128 picture.
TEST_F(MorvanekTest, StretchedBoardShowsTheLargerStonesOfTheShippedSet)
{
    TFMorvanek& f = Normal_Starten();
    ASSERT_EQ(Brett()->size(), QSize(736, 480));
    EXPECT_EQ(Brett()->grab().toImage().convertToFormat(QImage::Format_RGB32), Brett()->Spielfeldbild().Grundbild());

    const QSize gross(1766, 953);
    f.resize(gross.width() + 154 + 2 * Randbreite, gross.height() + 127 + 2 * Randbreite);
    ASSERT_EQ(Brett()->size(), gross);
    const QImage bild = Brett()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const TZelle z : {TZelle{0, 0}, TZelle{11, 7}, TZelle{22, 14}}) {
        const int code = f.Regeln().Code(z.Spalte, z.Zeile);
        ASSERT_TRUE(Ist_Stein(std::uint8_t(code)));
        const QRect r = Zellrechteck(z.Spalte, z.Zeile, gross);
        const QImage stein = Laden(Pfad("SET1_Kugeln") + "/Steine" + QString::number(code) + "@4x");
        ASSERT_EQ(stein.size(), QSize(128, 128));
        EXPECT_EQ(bild.copy(r), stein.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation))
            << z.Spalte << "," << z.Zeile;
    }
}

TEST_F(MorvanekTest, UnreadableStoneKeepsTheColoursLoadedBeforeItInTheSidePanel)
{
    TFMorvanek& f = Normal_Starten();
    const QImage alt_lila = I("I_Lila")->Picture();
    const QString set = Pfad("SET1_Kugeln");
    ASSERT_TRUE(QFile::remove(set + "/Steine1.bmp"));
    ASSERT_TRUE(QFile::copy(Pfad("SET2_Edelsteine") + "/Steine1.bmp", set + "/Steine1.bmp"));
    QFile kaputt(set + "/Steine3.bmp");
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kaputt.write("kein Bild");
    kaputt.close();

    EXPECT_THROW(f.Steine_Laden(), TFehler);
    EXPECT_EQ(I("I_Blau")->Picture(), Laden(Pfad("SET2_Edelsteine") + "/Steine1"));
    EXPECT_EQ(I("I_Lila")->Picture(), alt_lila);
}

// The error of the stone set chosen by an arrow is shown where the click is handled, in the error
// box, and does not travel up through the button's signal.
TEST_F(MorvanekTest, AnUnreadableStoneOfTheNextSetIsShownInTheErrorBox)
{
    Normal_Starten();
    const QString kaputt = Pfad("SET2_Edelsteine") + "/Steine3.bmp";
    QFile datei(kaputt);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("kein Bild");
    datei.close();

    QString meldung;
    Bei_Modal<QMessageBox>([&meldung](QMessageBox& box) {
        meldung = box.text();
        box.accept();
    });
    Knopf_Klicken(B("BRight"), {5, 5});
    EXPECT_EQ(meldung, "Bitmap ist ungültig\n" + kaputt);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A click onto a set whose first stone file cannot be used shows the error and keeps the stones
// of the set before. The number written back at the end is that of the set shown, so that the next
// start, with the settings as written, does not end on the broken file.
TEST_F(MorvanekTest, AClickOntoASetThatDoesNotLoadKeepsTheStoredNumberOfTheSetShown)
{
    const QString kaputt = Pfad("SET2_Edelsteine") + "/Steine1.bmp";
    const auto Kein_Bild = [kaputt] {
        QFile datei(kaputt);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write("kein Bild");
    };
    const auto Zu_Breit = [kaputt] {
        QFile::remove(kaputt);
        QImage bild(4097, 1, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(kaputt, "BMP"));
    };
    const struct {
        const char* name;
        std::function<void()> anlegen;
        const char* meldung;
    } faelle[] = {
        {"no bitmap", Kein_Bild, "Bitmap ist ungültig"},
        {"a pipe", [kaputt] { Sonderdatei_Anlegen(kaputt, TSonderart::Pipe); }, "Bitmap ist ungültig"},
        {"too wide", Zu_Breit, "Bitmap ist zu groß (4097 × 1 Pixel)"},
    };
    const QImage blau = Laden(Pfad("SET1_Kugeln") + "/Steine1");
    for (const auto& fall : faelle) {
        Laufzeitordner_Kopieren(Ordner.path(), {"SET2_Edelsteine"});
        fall.anlegen();
        TFMorvanek& f = Normal_Starten();
        ASSERT_EQ(I("I_Blau")->Picture(), blau) << fall.name;
        QString meldung;
        Bei_Modal<QMessageBox>([&meldung](QMessageBox& box) {
            meldung = box.text();
            box.accept();
        });
        Knopf_Klicken(B("BRight"), {5, 5});
        EXPECT_EQ(meldung, QString::fromUtf8(fall.meldung) + '\n' + kaputt) << fall.name;
        EXPECT_EQ(f.Fensterstand().SetNr, 0) << fall.name;
        EXPECT_EQ(I("I_Blau")->Picture(), blau) << fall.name;
        EXPECT_NE(L("L_Steinsatz")->Caption(), "SET2_Edelsteine") << fall.name;

        Einstellungen_Speichern(Ordner.path(), f.Fensterstand());
        Fenster.reset();
        EXPECT_NO_THROW(Starten()) << fall.name;
        EXPECT_EQ(I("I_Blau")->Picture(), blau) << fall.name;
        Fenster.reset();
        Sonderdatei_Entfernen(kaputt);
    }
}

TEST_F(MorvanekTest, WithoutSettingsStartsMaximisedWithDefaultsAndWritesFiveKeys)
{
    TFMorvanek& f = Starten();
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(B("B_Maximize")->Down());
    EXPECT_EQ(Thema->Steinsaetze().SetNr(), 0);
    EXPECT_EQ(L("L_Blau")->FontColor(), Orange);
    EXPECT_EQ(L("L_Neu")->TextStyle(), TTextStyle::taNone);
    EXPECT_EQ(L("Titel")->FontColor(), clBlack);
    EXPECT_EQ(L("Titel")->TextStyle(), TTextStyle::taShadow);
    EXPECT_EQ(B("B_Spiel")->FontColor(), clBlack);
    EXPECT_EQ(B("B_Spiel")->TextMarkiertColor(), RGB_Farbe(0, 255, 255));
    EXPECT_EQ(B("BLeft")->TextStyle(), TTextStyle::taShadow);
    EXPECT_EQ(B("B_Rueck")->Caption(), "&Rückgängig");
    EXPECT_EQ(B("B_Rueck")->toolTip(), "letzten Züge wiederherstellen (Strg + Z)");
    EXPECT_EQ(Brett()->Spielfeldbild().Grundbild().size(), QSize(736, 480));

    f.move(12, 34);
    Einstellungen_Speichern(Ordner.path(), Fenster->Fensterstand());
    QFile datei(Pfad("tavelin.ini"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(datei.readAll());
    EXPECT_THAT(text.toStdString(),
                ::testing::AllOf(::testing::HasSubstr("[Size]"), ::testing::HasSubstr("[Sets]"),
                                 ::testing::HasSubstr("Full=1"), ::testing::HasSubstr("Left=12"),
                                 ::testing::HasSubstr("Top=34"), ::testing::HasSubstr("SetNr=0"),
                                 ::testing::HasSubstr("[Game]"), ::testing::HasSubstr("Animation=1")));
}

TEST_F(MorvanekTest, StoredPositionAndNormalSizeAndColours)
{
    Einstellungen_Schreiben("[Size]\nFull=0\nLeft=100\nTop=50\n[Sets]\nSetNr=1\n"
                            "[Colors]\nLabelTextColor=0000ff\nBackgroundColor=102030\n"
                            "[Shadows]\nSummen=1\nButtons=0\n[Caption]\nShowButtonCaption=0\n");
    TFMorvanek& f = Starten();
    EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.pos(), QPoint(100, 50));
    EXPECT_EQ(f.contentsRect().size(), QSize(Clientbreite, Clienthoehe));
    EXPECT_EQ(Brett()->size(), QSize(736, 480));
    EXPECT_EQ(Thema->Steinsaetze().SetNr(), 1);
    EXPECT_EQ(L("L_Rot")->FontColor(), clBlue);
    EXPECT_EQ(L("Label3D1")->TextStyle(), TTextStyle::taShadow);
    EXPECT_EQ(L("Titel")->FontColor(), clBlack); // the title is never recoloured
    EXPECT_FALSE(B("BRight")->TextShow());
    EXPECT_EQ(B("B_Ende")->TextStyle(), TTextStyle::taNone);
    // Side-panel controls keep their distance from the bottom: designed for 452, shown at 480.
    EXPECT_EQ(L("L_Gesamt")->geometry(), QRect(45, 222 + 28, 100, 41));
    EXPECT_EQ(B("B_Hinweis")->geometry(), QRect(0, 150, 154, 30));
    EXPECT_EQ(L("Titel")->x() + Randbreite, Titel_Links(f.width()));
}

// A position off every screen, stored by hand or by a screen since removed, is pulled back so that
// the title strip can be reached, also from the ends of the integer range.
TEST_F(MorvanekTest, AStoredPositionOffEveryScreenIsPulledBack)
{
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* lage : {"Left=5000\nTop=0", "Left=2147483647\nTop=2147483647", "Left=-2147483648\nTop=-2147483648",
                             "Left=-2000\nTop=-30"}) {
        Fenster.reset();
        Einstellungen_Schreiben(QByteArray("[Size]\nFull=0\n") + lage + '\n');
        const TFMorvanek& f = Starten();
        const QRect leiste(f.pos(), QSize(f.width(), Randbreite + 25));
        EXPECT_GE(schirm.intersected(leiste).width(), 100) << lage;
        EXPECT_EQ(schirm.intersected(leiste).height(), leiste.height()) << lage;
    }
}

TEST_F(MorvanekTest, SizeCommandAndSwitch)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    f.resize(1200, 800);
    A("A_FOriginal")->trigger();
    EXPECT_EQ(f.contentsRect().size(), QSize(Clientbreite, Clienthoehe));

    Knopf_Klicken(B("B_Maximize"), {6, 6});
    EXPECT_TRUE(B("B_Maximize")->Down());
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    Knopf_Klicken(B("B_Maximize"), {6, 6});
    EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(f.contentsRect().size(), QSize(Clientbreite, Clienthoehe));
}

// The names a screen reader finds in the window's accessibility tree, of the objects of one role.
QStringList Namen_Im_Baum(QAccessibleInterface* knoten, QAccessible::Role rolle)
{
    QStringList namen;
    if (knoten->role() == rolle)
        namen << knoten->text(QAccessible::Name);
    for (int i = 0; i < knoten->childCount(); ++i)
        namen << Namen_Im_Baum(knoten->child(i), rolle);
    return namen;
}

TEST_F(MorvanekTest, AScreenReaderFindsTheNamedButtonsAndTheLabelsWithTheirText)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&f);
    ASSERT_NE(fenster, nullptr);

    const QStringList knoepfe = Namen_Im_Baum(fenster, QAccessible::Button);
    for (const char* name :
         {"Minimieren", "Vollbild", "Schließen", "vorheriger Steinsatz", "nächster Steinsatz", "Beenden"})
        EXPECT_TRUE(knoepfe.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(knoepfe.size(), 11);
    EXPECT_FALSE(knoepfe.contains(QString()));
    EXPECT_FALSE(knoepfe.join(QString()).contains(u'&'));
    EXPECT_EQ(B("B_Close")->toolTip(), "Schließen");

    // The side panel's figures are read as they are shown, and follow the game.
    const QStringList labels = Namen_Im_Baum(fenster, QAccessible::StaticText);
    EXPECT_GE(labels.size(), 8);
    EXPECT_TRUE(labels.contains("Tavelin"));
    const QString blau = QString::number(f.Regeln().Spielstand().Anzahl[0]);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(L("L_Blau"))->text(QAccessible::Name), blau);
    const std::optional<TZelle> stein = Gruppenstein(5);
    ASSERT_TRUE(stein);
    Klicken(Mitte(stein->Spalte, stein->Zeile));
    EXPECT_NE(L("L_Auswahl")->Caption(), "0");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(L("L_Auswahl"))->text(QAccessible::Name),
              L("L_Auswahl")->Caption());

    // The size switch is named by what a press does.
    Knopf_Klicken(B("B_Maximize"), {6, 6});
    const QStringList danach = Namen_Im_Baum(fenster, QAccessible::Button);
    EXPECT_TRUE(danach.contains("Originalgröße"));
    EXPECT_FALSE(danach.contains("Vollbild"));
    EXPECT_EQ(B("B_Maximize")->toolTip(), "Originalgröße");
}

// The check item switches the board's animation; the settings set it at the start, and its state is
// what is written back.
TEST_F(MorvanekTest, TheAnimationItemSwitchesTheBoardAndIsKeptInTheSettings)
{
    for (const bool an : {true, false}) {
        Einstellungen_Schreiben(an ? "[Size]\nFull=0\n" : "[Size]\nFull=0\n[Game]\nAnimation=0\n");
        TFMorvanek& f = Starten();
        QAction* item = A("A_Animation");
        ASSERT_TRUE(Kind<QMenu>(*Fenster, "M_Rigth")->actions().contains(item));
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->isChecked(), an);
        EXPECT_EQ(Brett()->Animation(), an);
        EXPECT_EQ(f.Fensterstand().Animation, an);
        item->trigger();
        EXPECT_EQ(Brett()->Animation(), !an);
        EXPECT_EQ(f.Fensterstand().Animation, !an);
    }
}

// What the program writes back at the end comes from the window as it is then.
TEST_F(MorvanekTest, TheStateToSaveIsTheMaximiseButtonThePositionAndTheChosenSet)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    f.move(12, 34);
    Knopf_Klicken(B("BRight"), {5, 5});
    EXPECT_EQ(f.Fensterstand(), (TFensterstand{false, 12, 34, 1}));
    Knopf_Klicken(B("B_Maximize"), {6, 6});
    EXPECT_TRUE(f.Fensterstand().Full);
}

TEST_F(MorvanekTest, TitleStripDragsTheWindowUnlessMaximised)
{
    TFMorvanek& f = Normal_Starten();
    QWidget* leiste = Kind<TZugleiste>(*Fenster, "Size");
    auto ziehen = [&](QPoint um) {
        const QPoint start(300, 10);
        const QPoint global = leiste->mapToGlobal(start);
        QMouseEvent druck(QEvent::MouseButtonPress, start, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(leiste, &druck);
        QMouseEvent zug(QEvent::MouseMove, start + um, global + um, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(leiste, &zug);
        QMouseEvent los(QEvent::MouseButtonRelease, start + um, global + um, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QApplication::sendEvent(leiste, &los);
    };
    const QPoint vorher = f.pos();
    ziehen({30, 20});
    EXPECT_EQ(f.pos(), vorher + QPoint(30, 20));

    B("B_Maximize")->SetDown(true);
    A("A_FOriginal")->trigger();
    const QPoint maximiert = f.pos();
    ziehen({30, 20});
    EXPECT_EQ(f.pos(), maximiert);
}

TEST(Titel_Links, KeepsItsShareOfTheHeader)
{
    EXPECT_EQ(Titel_Links(890), 386);
    EXPECT_EQ(Titel_Links(892), 387);
    EXPECT_EQ(Titel_Links(1920), 815);
}

TEST_F(MorvanekTest, SkinLoadingReportsItsProgress)
{
    Anlegen();
    std::vector<int> positionen;
    Fenster->Layout_Laden([&](int p) { positionen.push_back(p); });
    EXPECT_EQ(positionen, Layoutpositionen());
    EXPECT_FALSE(I("I_Kopf")->Picture().isNull());
    EXPECT_FALSE(B("B_Info")->ButtGedrueckt().isNull());
    EXPECT_FALSE(B("B_Close")->ButtMaske().isNull());
}

TEST_F(MorvanekTest, EmptyLayoutFolderGivesAPlainWindow)
{
    QDir(Pfad("Layout")).removeRecursively();
    QDir().mkpath(Pfad("Layout"));
    TFMorvanek& f = Normal_Starten();
    EXPECT_TRUE(I("I_Kopf")->Picture().isNull());
    EXPECT_TRUE(I("I_Links")->Picture().isNull());
    EXPECT_TRUE(B("B_Spiel")->ButtNormal().isNull());
    EXPECT_TRUE(B("B_Minimize")->ButtMaske().isNull());
    const QImage bild = f.grab().toImage();
    EXPECT_EQ(bild.size(), QSize(Clientbreite + 2 * Randbreite, Clienthoehe + 2 * Randbreite));
}

} // namespace

TEST_F(MorvanekTest, CtrlTHighlightsTheHintedGroupAndAClickOrSpaceRemovesIt)
{
    for (const bool leertaste : {false, true}) {
        SCOPED_TRACE(leertaste ? "Space" : "click");
        TFMorvanek& f = Normal_Starten();
        Aktiv_Zeigen();
        const TZelle marke = Brett()->Marke();
        QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Markierte() > 0; }, 5000));
        const int gruppe = Markierte();
        ASSERT_GE(gruppe, 2);
        EXPECT_EQ(L("L_Auswahl")->Caption(), QString::number(gruppe * (gruppe + 1) / 2));
        EXPECT_EQ(L("L_Gesamt")->Caption(), "0");
        // The keyboard cursor stood elsewhere: Space must act on the hinted group all the same.
        ASSERT_FALSE(Ist_Markiert(f.Regeln().Code(marke.Spalte, marke.Zeile)));

        // Removing the hinted group, as after the player's own click on it.
        if (leertaste) {
            QTest::keyClick(f.windowHandle(), Qt::Key_Space);
        } else {
            std::optional<TZelle> markiert;
            for (int s = 0; s < Spaltenanzahl && !markiert; ++s)
                for (int z = 0; z < Zeilenanzahl && !markiert; ++z)
                    if (Ist_Markiert(f.Regeln().Code(s, z)))
                        markiert = TZelle{s, z};
            Klicken(Mitte(markiert->Spalte, markiert->Zeile));
        }
        EXPECT_EQ(Markierte(), 0);
        EXPECT_EQ(f.Regeln().Spielstand().Gesamt, gruppe * (gruppe + 1) / 2);
    }
}

namespace {

// Keyboard focus: no button keeps it from the board, Tab walks the command buttons and the board,
// and only focus that Tab brought shows a frame.
TEST_F(MorvanekTest, AfterAClickOnAnyButtonSpaceAndEscapeStillPlayOnTheBoard)
{
    // What a click did, from the points before it and the count of dialogs asked for.
    using TGeklickt = std::function<bool(const QString& punkte, int verlangt)>;
    struct TFall {
        const char* Knopf;
        QPoint Punkt; // on the black of its mask
        TGeklickt Geklickt;
    };
    const TGeklickt geschlossen = [this](const QString&, int) { return !Fenster->isVisible(); };
    const TGeklickt satz = [this](const QString&, int) { return Thema->Steinsaetze().SetNr() != 0; };
    const TGeklickt dialog = [](const QString&, int verlangt) { return verlangt == 1; };
    // clang-format off
    const TFall faelle[] = {
        {"B_Minimize", {6, 6}, [this](const QString&, int) { return Fenster->isMinimized(); }},
        {"B_Maximize", {6, 6}, [this](const QString&, int) { return B("B_Maximize")->Down(); }},
        {"B_Close", {6, 6}, geschlossen},
        {"BLeft", {5, 5}, satz},
        {"BRight", {5, 5}, satz},
        {"B_Spiel", {70, 15}, [this](const QString&, int) { return L("L_Gesamt")->Caption() == "0"; }},
        {"B_Rueck", {70, 15}, [this](const QString& punkte, int) {
             return L("L_Gesamt")->Caption() != punkte && L("L_Gesamt")->Caption() != "0"; }},
        {"B_BListe", {70, 15}, dialog},
        {"B_Info", {70, 15}, dialog},
        {"B_Hinweis", {70, 15}, dialog},
        {"B_Ende", {70, 15}, geschlossen},
    };
    // clang-format on
    for (const TFall& fall : faelle) {
        for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(fall.Knopf) + (taste == Qt::Key_Space ? " Space" : " Escape"));
            TFMorvanek& f = Normal_Starten();
            Aktiv_Zeigen();
            // Two removals, so that a take-back leaves one to take back and the button enabled.
            Gruppe_Entfernen();
            Gruppe_Entfernen();
            const QString punkte = L("L_Gesamt")->Caption();
            int verlangt = 0;
            for (auto signal : {&TFMorvanek::Bestenliste_Verlangt, &TFMorvanek::Programmhinweise_Verlangt,
                                &TFMorvanek::Info_Verlangt})
                QObject::connect(&f, signal, &f, [&verlangt] { ++verlangt; });

            Knopf_Klicken(B(fall.Knopf), fall.Punkt);
            ASSERT_TRUE(fall.Geklickt(punkte, verlangt));
            // Minimised or closed, the window comes back as the player brings it back.
            f.showNormal();
            Aktiv_Zeigen();

            const TSpielstand vorher = f.Regeln().Spielstand();
            const int gruppe = Tipp_Markieren();
            ASSERT_GE(gruppe, 2);
            QTest::keyClick(f.windowHandle(), taste);
            EXPECT_TRUE(Brett()->hasFocus());
            EXPECT_EQ(Markierte(), 0);
            if (taste == Qt::Key_Escape)
                EXPECT_EQ(f.Regeln().Spielstand(), vorher);
            else
                EXPECT_EQ(f.Regeln().Spielstand().Gesamt, vorher.Gesamt + gruppe * (gruppe + 1) / 2);
        }
    }
}

TEST_F(MorvanekTest, TabWalksTheCommandButtonsAndTheBoardAndSpaceOrEnterClicksTheButton)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    Gruppe_Entfernen();
    ASSERT_EQ(Fokusname(), "PB");
    const QStringList vor = {"B_Spiel", "B_Rueck", "B_BListe", "B_Info", "B_Hinweis", "B_Ende", "PB"};
    EXPECT_EQ(Fokusweg(Qt::Key_Tab, Qt::NoModifier, 14), vor + vor);
    const QStringList zurueck = {"B_Ende", "B_Hinweis", "B_Info", "B_BListe", "B_Rueck", "B_Spiel", "PB"};
    EXPECT_EQ(Fokusweg(Qt::Key_Backtab, Qt::ShiftModifier, 7), zurueck);

    // A disabled button is passed by.
    A("A_Rueck")->setEnabled(false);
    EXPECT_EQ(Fokusweg(Qt::Key_Tab, Qt::NoModifier, 2), QStringList({"B_Spiel", "B_BListe"}));

    // The button that Tab reached is clicked by Space and by Enter.
    int verlangt = 0;
    QObject::connect(&f, &TFMorvanek::Bestenliste_Verlangt, &f, [&verlangt] { ++verlangt; });
    for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(f.windowHandle(), taste);
        EXPECT_EQ(Fokusname(), "B_BListe");
    }
    EXPECT_EQ(verlangt, 2);
}

TEST_F(MorvanekTest, OnlyFocusThatTabBroughtShowsAFrameUntilTheNextMouseClick)
{
    TFMorvanek& f = Normal_Starten();
    Aktiv_Zeigen();
    TVeskButton* knopf = B("B_BListe");
    Zeiger_Wegnehmen(knopf);
    const QImage knopfVorher = knopf->grab().toImage();
    const QImage brettVorher = Brett()->grab().toImage();

    // On a command button: a dotted frame in its caption's colour, around the caption.
    Tab_Bis(knopf);
    const QImage knopfMit = knopf->grab().toImage();
    const QRgb textfarbe = Farbe_Zu_QColor(knopf->FontColor()).rgb();
    QRect rahmen;
    for (int y = 0; y < knopfMit.height(); ++y)
        for (int x = 0; x < knopfMit.width(); ++x)
            if (knopfMit.pixel(x, y) != knopfVorher.pixel(x, y)) {
                EXPECT_EQ(knopfMit.pixel(x, y), textfarbe) << x << "," << y;
                rahmen |= QRect(x, y, 1, 1);
            }
    // Left of the caption, which starts 25 pixels in, and inside the face.
    EXPECT_TRUE(QRect(15, 3, 130, 24).contains(rahmen))
        << rahmen.x() << "," << rahmen.y() << " " << rahmen.width() << "x" << rahmen.height();
    EXPECT_GT(rahmen.width(), 50);
    EXPECT_LT(rahmen.left(), 25);
    // A click on it takes the frame away and leaves the button as a mouse player sees it.
    Knopf_Klicken(knopf, {70, 15});
    Zeiger_Wegnehmen(knopf);
    EXPECT_EQ(knopf->grab().toImage(), knopfVorher);
    EXPECT_EQ(Fokusname(), "B_BListe");

    // On the board: a frame along its edge and the keyboard cursor.
    Tab_Bis(Brett());
    EXPECT_TRUE(Brett()->Marke_Sichtbar());
    const QImage brettMit = Brett()->grab().toImage();
    const QPoint rand[] = {{1, 200}, {400, 1}, {734, 300}, {300, 478}};
    for (const QPoint p : rand)
        EXPECT_EQ(brettMit.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
    const QRect marke(12 * 32, 14 * 32, 32, 32);
    EXPECT_NE(brettMit.copy(marke.adjusted(3, 0, -3, -3)), brettVorher.copy(marke.adjusted(3, 0, -3, -3)));
    // A click on a stone without a group changes no cell, and the board looks as before the Tab.
    const std::optional<TZelle> einzeln = Erste_Zelle<TZelle>([&f](int spalte, int zeile) {
        return Ist_Stein(f.Regeln().Code(spalte, zeile)) && !f.Regeln().Hat_Gleichen_Nachbarn(spalte, zeile);
    });
    ASSERT_TRUE(einzeln);
    Klicken(Mitte(einzeln->Spalte, einzeln->Zeile));
    EXPECT_FALSE(Brett()->Marke_Sichtbar());
    EXPECT_EQ(Brett()->grab().toImage(), brettVorher);
    EXPECT_TRUE(Brett()->hasFocus());

    // Focus that an arrow key brings back from a button shows the cursor, but no frame.
    Tab_Bis(B("B_Spiel"));
    QTest::keyClick(f.windowHandle(), Qt::Key_Up);
    ASSERT_TRUE(Brett()->hasFocus());
    const QRect zelle(Brett()->Marke().Spalte * 32, Brett()->Marke().Zeile * 32, 32, 32);
    const QImage brettPfeil = Brett()->grab().toImage();
    for (const QPoint p : rand) {
        if (!zelle.contains(p)) {
            EXPECT_EQ(brettPfeil.pixel(p), brettVorher.pixel(p)) << p.x() << "," << p.y();
        }
    }
}

} // namespace
