// The paint box with a removal shown moving: the first frame is the board before it, the last the
// board after it, any click or key ends it at once and acts on the board after it, and switched
// off it draws as without it.
#include "Spielbrett.h"

#include "../engine/Steinwahl.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A stone picture with a different colour in every pixel, so that a misplaced stone shows.
QImage Muster(int groesse, int code)
{
    QImage bild(groesse, groesse, QImage::Format_RGB32);
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            bild.setPixel(x, y, qRgb(x * 255 / groesse, y * 255 / groesse, code * 25));
    return bild;
}

TSteinbilder Steine()
{
    TSteinbilder bilder;
    for (int code = 1; code <= 10; ++code) {
        bilder[code] = Muster(32, code);
        bilder.Gross[code] = Muster(128, code);
    }
    return bilder;
}

// The paint events of a widget and the region of the last one.
class TMalzaehler : public QObject {
public:
    explicit TMalzaehler(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            ++Anzahl;
            Zuletzt = static_cast<QPaintEvent*>(ereignis)->region();
        }
        return false;
    }
    int Anzahl = 0;
    QRegion Zuletzt;
};

QPoint Mitte(TZelle zelle) { return {zelle.Spalte * 32 + 16, zelle.Zeile * 32 + 16}; }

class SpielbrettTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Brett = std::make_unique<TSpielbrett>(Bilder, Steuerung, nullptr);
        Brett->setFixedSize(Spielfeldbreite, Spielfeldhoehe);
        Steuerung.Zufall_Setzen(20261218);
        Steuerung.Neues_Spielfeld();
        Brett->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Brett.get()));
    }

    const TSpielregeln& Regeln() const { return Steuerung.Regeln(); }
    void Klicken(TZelle zelle, Qt::MouseButton knopf = Qt::LeftButton)
    {
        QTest::mouseClick(Brett.get(), knopf, {}, Mitte(zelle));
    }
    // What the paint box shows now, and the board as it stands drawn without any animation.
    QImage Bild() const { return Brett->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    const QImage& Heute() const { return Brett->Spielfeldbild().Grundbild(); }

    // Highlights the first group from the left and removes it; the picture of the highlight before.
    QImage Entfernen()
    {
        const TZelle zelle = *Gruppenstein<TZelle>(Regeln());
        Klicken(zelle);
        const QImage markiert = Bild();
        Klicken(zelle);
        return markiert;
    }
    bool Ausgelaufen() const
    {
        return QTest::qWaitFor([this] { return !Brett->Animation_Laeuft(); }, 10000);
    }
    // The board after the group at the cell is highlighted, as the rules leave it.
    TSpielstand Markiert(TZelle zelle) const
    {
        TSpielregeln regeln;
        regeln.Stand_Setzen(Regeln().Spielstand());
        regeln.Auswahl_Treffen(zelle.Spalte, zelle.Zeile);
        return regeln.Spielstand();
    }

    TSteinbilder Bilder = Steine();
    TSpielsteuerung Steuerung;
    std::unique_ptr<TSpielbrett> Brett;
};

TEST_F(SpielbrettTest, ARemovalMovesFromTheBoardBeforeToTodaysPictureOfTheBoardAfter)
{
    EXPECT_TRUE(Brett->Animation());
    const QImage vorher = Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    // No time has passed for the animation: its first frame is the highlighted board.
    EXPECT_EQ(Bild(), vorher);
    EXPECT_NE(Heute(), vorher);
    TMalzaehler maler(*Brett);
    ASSERT_TRUE(Ausgelaufen());
    // The frames in between were painted, and the last paint covers the whole board again.
    const int bilder = maler.Anzahl;
    EXPECT_TRUE(QTest::qWaitFor([&] { return maler.Anzahl > bilder; }, 10000));
    EXPECT_TRUE(QRegion(Brett->rect()).subtracted(maler.Zuletzt).isEmpty());
    EXPECT_GE(maler.Anzahl, 2);
    EXPECT_EQ(Bild(), Heute());
}

TEST_F(SpielbrettTest, SwitchedOffARemovalShowsTheBoardAfterItAtOnce)
{
    Brett->Animation_Setzen(false);
    EXPECT_FALSE(Brett->Animation());
    const QImage vorher = Entfernen();
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_NE(Heute(), vorher);
    EXPECT_EQ(Bild(), Heute());
    // Only the cells the removal changed are repainted, as without the animation.
    TMalzaehler maler(*Brett);
    EXPECT_TRUE(QTest::qWaitFor([&] { return maler.Anzahl > 0; }, 10000));
    EXPECT_FALSE(QRegion(Brett->rect()).subtracted(maler.Zuletzt).isEmpty());
}

TEST_F(SpielbrettTest, SwitchingOffEndsARunningAnimation)
{
    Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    Brett->Animation_Setzen(false);
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_EQ(Bild(), Heute());
}

// A click on a stone while the stones still move highlights the group that lies there on the board
// after the removal; a right click only ends the animation.
TEST_F(SpielbrettTest, AClickDuringTheAnimationEndsItAndActsOnTheBoardAfterIt)
{
    Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    const TZelle ziel = *Gruppenstein<TZelle>(Regeln(), 5);
    const TSpielstand erwartet = Markiert(ziel);
    ASSERT_NE(erwartet, Regeln().Spielstand());
    Klicken(ziel);
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_EQ(Regeln().Spielstand(), erwartet);
    EXPECT_EQ(Bild(), Heute());

    Klicken(ziel);
    ASSERT_TRUE(Brett->Animation_Laeuft());
    const TSpielstand stand = Regeln().Spielstand();
    Klicken(ziel, Qt::RightButton);
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_EQ(Regeln().Spielstand(), stand);
    EXPECT_EQ(Bild(), Heute());
}

// Space acts on the cursor's cell of the board after the removal; an arrow key ends the animation
// and moves the cursor.
TEST_F(SpielbrettTest, AKeyDuringTheAnimationEndsItAndActsOnTheBoardAfterIt)
{
    Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    const TZelle marke = *Gruppenstein<TZelle>(Regeln(), 5);
    Brett->Marke_Setzen(marke);
    const TSpielstand erwartet = Markiert(marke);
    ASSERT_NE(erwartet, Regeln().Spielstand());
    QTest::keyClick(Brett.get(), Qt::Key_Space);
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_EQ(Regeln().Spielstand(), erwartet);
    EXPECT_EQ(Bild(), Heute());

    Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    const TZelle unten = Brett->Marke();
    QTest::keyClick(Brett.get(), Qt::Key_Up);
    EXPECT_FALSE(Brett->Animation_Laeuft());
    EXPECT_EQ(Brett->Marke(), (TZelle{unten.Spalte, std::max(unten.Zeile - 1, 0)}));
    EXPECT_TRUE(Brett->Marke_Sichtbar());
}

// Taking back, redoing and a new board change the board without animation, also while one runs.
TEST_F(SpielbrettTest, TakeBackRedoAndANewBoardShowNoAnimation)
{
    const struct {
        const char* Name;
        void (TSpielsteuerung::*Befehl)();
    } faelle[] = {
        {"Zug_Zuruecknehmen", &TSpielsteuerung::Zug_Zuruecknehmen},
        {"Zug_Wiederherstellen", &TSpielsteuerung::Zug_Wiederherstellen},
        {"Neues_Spielfeld", &TSpielsteuerung::Neues_Spielfeld},
        {"Spielfeld_Wiederholen", &TSpielsteuerung::Spielfeld_Wiederholen},
    };
    Entfernen();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name);
        ASSERT_TRUE(Brett->Animation_Laeuft());
        if (fall.Befehl == &TSpielsteuerung::Zug_Wiederherstellen)
            Steuerung.Zug_Zuruecknehmen();
        const TSpielstand vorher = Regeln().Spielstand();
        (Steuerung.*fall.Befehl)();
        EXPECT_NE(Regeln().Spielstand(), vorher);
        EXPECT_FALSE(Brett->Animation_Laeuft());
        EXPECT_EQ(Bild(), Heute());
        Entfernen();
    }
}

// The paint box may go while the stones move, as when the window is closed.
TEST_F(SpielbrettTest, TheBoardCanGoWhileTheStonesMove)
{
    Entfernen();
    ASSERT_TRUE(Brett->Animation_Laeuft());
    Brett.reset();
    Steuerung.Neues_Spielfeld();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Steuerung.Spielende());
}

} // namespace
