#include "VeskButton.h"

#include "Bildpruefung.h"
#include "Mauszeiger.h"
#include "TextZeichnen.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const QColor Rot(255, 0, 0);
const QColor Gruen(0, 255, 0);
const QColor Blau(0, 0, 255);
const QColor Gelb(255, 255, 0);
const QColor Weiss(255, 255, 255);
const QColor Schwarz(0, 0, 0);

// A mask whose left half is black (active) and right half white; it is stretched to the button.
QImage Halbe_Maske()
{
    QImage maske = Leeres_Bild(QSize(10, 4), Weiss);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            maske.setPixelColor(x, y, Schwarz);
    return maske;
}

// A window with the button (100 x 40 at 10, 10, faces red, green and blue) and a line edit that
// holds the focus at first. The pointer position that the button polls is the fixture's.
class VeskButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mauszeiger().Quelle_Setzen([this] { return Zeiger; });
        Fenster.setGeometry(100, 100, 300, 200);
        Knopf = new TVeskButton(&Fenster);
        Knopf->setGeometry(10, 10, 100, 40);
        Knopf->SetButtNormal(Leeres_Bild(QSize(20, 10), Rot));
        Knopf->SetButtMarkiert(Leeres_Bild(QSize(20, 10), Gruen));
        Knopf->SetButtGedrueckt(Leeres_Bild(QSize(20, 10), Blau));
        Anderer = new QLineEdit(&Fenster);
        Anderer->setGeometry(10, 150, 100, 20);
        Mitschreiben(Knopf);
        Fenster.show();
        Fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenster));
        Anderer->setFocus();
    }

    void TearDown() override { Mauszeiger().Quelle_Setzen({}); }

    void Mitschreiben(TVeskButton* knopf)
    {
        QObject::connect(knopf, &TVeskButton::Click, [this] { Ereignisse.push_back("Click"); });
        QObject::connect(knopf, &TVeskButton::MouseDown, [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
            Ereignisse.push_back("Down" + std::to_string(int(b)));
        });
        QObject::connect(knopf, &TVeskButton::MouseUp, [this](Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
            Ereignisse.push_back("Up" + std::to_string(int(b)));
        });
        QObject::connect(knopf, &TVeskButton::MouseMove, [this](Qt::MouseButtons b, Qt::KeyboardModifiers, QPoint p) {
            ++Bewegungen;
            LetzteBewegung = {b, p};
        });
    }

    // The pointer moves to a point of the button (which may lie outside it), and the button is told.
    void Bewegen(QPoint lokal, Qt::MouseButtons gehalten = Qt::NoButton)
    {
        Zeiger = Knopf->mapToGlobal(lokal);
        QMouseEvent bewegung(QEvent::MouseMove, lokal, Zeiger, Qt::NoButton, gehalten, Qt::NoModifier);
        QApplication::sendEvent(Knopf, &bewegung);
    }

    // The pointer leaves without a move event reaching the button, as when it leaves fast.
    void Zeiger_Weg() { Zeiger = QPoint(0, 0); }

    void Druecken(QPoint p, Qt::MouseButton taste = Qt::LeftButton) { QTest::mousePress(Knopf, taste, {}, p); }
    void Loslassen(QPoint p, Qt::MouseButton taste = Qt::LeftButton) { QTest::mouseRelease(Knopf, taste, {}, p); }

    void Enter_Druecken(TVeskButton* knopf)
    {
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key_Return);
    }

    QColor Gesicht() const { return Knopf->grab().toImage().pixelColor(50, 3); }

    QWidget Fenster;
    TVeskButton* Knopf = nullptr;
    QLineEdit* Anderer = nullptr;
    QPoint Zeiger;
    std::vector<std::string> Ereignisse;
    int Bewegungen = 0;
    std::pair<Qt::MouseButtons, QPoint> LetzteBewegung;
};

using Ereignisliste = std::vector<std::string>;

TEST_F(VeskButtonTest, HotOnlyStrictlyInsideAndOnBlackMaskPixels)
{
    struct TFall {
        bool Maske;
        QPoint Punkt;
        QColor Gesicht;
    };
    const TFall faelle[] = {
        {false, {0, 20}, Rot},   {false, {20, 0}, Rot},   {false, {1, 1}, Gruen},  {false, {99, 39}, Gruen},
        {false, {100, 20}, Rot}, {true, {20, 20}, Gruen}, {true, {49, 20}, Gruen}, {true, {50, 20}, Rot},
        {true, {0, 20}, Rot},    {true, {70, 20}, Rot},
    };
    for (const TFall& fall : faelle) {
        Knopf->SetButtMaske(fall.Maske ? Halbe_Maske() : QImage());
        Bewegen(fall.Punkt);
        EXPECT_EQ(Gesicht(), fall.Gesicht) << fall.Maske << " " << fall.Punkt.x() << "," << fall.Punkt.y();
    }
}

TEST_F(VeskButtonTest, HoverTimerRaisesMouseMoveWhileRestingAndEndsWithinOneTick)
{
    Bewegen({20, 20});
    Bewegungen = 0;
    // The pointer rests: only the timer's ticks can raise these.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bewegungen >= 5; }, 10000));
    EXPECT_EQ(LetzteBewegung.first, Qt::NoButton);
    EXPECT_EQ(LetzteBewegung.second, QPoint(0, 0));
    EXPECT_EQ(Gesicht(), Gruen);

    Zeiger_Weg();
    const int vorDemVerlassen = Bewegungen;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bewegungen > vorDemVerlassen; }, 10000));
    // The first tick after leaving repaints the normal face and ends the timer.
    EXPECT_EQ(Bewegungen, vorDemVerlassen + 1);
    EXPECT_EQ(Gesicht(), Rot);
    // A timer of the same interval started now ticks only after a hover timer still running would
    // have ticked: two of its ticks prove that none came.
    int spaeter = 0;
    QTimer zeuge;
    QObject::connect(&zeuge, &QTimer::timeout, [&spaeter] { ++spaeter; });
    zeuge.start(10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return spaeter >= 2; }, 10000));
    EXPECT_EQ(Bewegungen, vorDemVerlassen + 1);
}

TEST_F(VeskButtonTest, LeftClickTakesFocusAndRaisesDownClickUp)
{
    Bewegen({20, 20});
    Druecken({20, 20});
    EXPECT_TRUE(Knopf->hasFocus());
    EXPECT_EQ(Gesicht(), Blau);
    Loslassen({20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1"}));
    EXPECT_EQ(Gesicht(), Gruen);
}

// Without Klickfokus a press, a click and the mnemonic act as usual and leave the focus where it
// was; Tab still brings it to the button.
TEST_F(VeskButtonTest, WithoutKlickfokusClicksLeaveTheFocusWhereItWas)
{
    Knopf->SetKlickfokus(false);
    Knopf->SetCaption("&Neu");
    Bewegen({20, 20});
    Druecken({20, 20});
    EXPECT_EQ(Gesicht(), Blau);
    Loslassen({20, 20});
    QTest::mouseClick(Knopf, Qt::RightButton, {}, {20, 20});
    QTest::keyClick(Anderer, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1", "Down2", "Click"}));
    EXPECT_TRUE(Anderer->hasFocus());

    QTest::keyClick(Anderer, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(Knopf->hasFocus());
}

// Qt drops a move to the point where it last saw the pointer: a pointer that left the window and
// comes back to that point brings only the entering, and the click that follows must count.
TEST_F(VeskButtonTest, ClickRightAfterThePointerEntersCounts)
{
    Bewegen({20, 20});
    Zeiger_Weg();
    // The hover timer's next tick finds the pointer gone.
    const int vorher = Bewegungen;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Bewegungen > vorher; }, 10000));
    ASSERT_EQ(Gesicht(), Rot);
    Zeiger = Knopf->mapToGlobal(QPoint(20, 20));
    QEnterEvent eintritt(QPointF(20, 20), QPointF(20, 20), QPointF(Zeiger));
    QApplication::sendEvent(Knopf, &eintritt);
    Druecken({20, 20});
    Loslassen({20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1"}));
}

// The focus that comes back to the button when a pop-up menu closes (or when its window becomes
// active again) has stayed in the window all along: the button is not entered anew, and it does
// not look marked with the pointer elsewhere.
TEST_F(VeskButtonTest, FocusBackFromAPopupMenuDoesNotMarkTheButton)
{
    Knopf->setFocus();
    Zeiger_Weg();
    Bewegen({150, 20});
    ASSERT_EQ(Gesicht(), Rot);
    QMenu menue(&Fenster);
    menue.addAction("Eintrag");
    menue.popup(Fenster.mapToGlobal(QPoint(150, 100)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menue));
    QTest::keyClick(&menue, Qt::Key_Escape);
    // The focus comes back as the menu closes; the face is checked once it has.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Knopf->hasFocus(); }, 10000));
    EXPECT_EQ(Gesicht(), Rot);
}

// Under X the window manager may activate the window only after the press has arrived.
TEST_F(VeskButtonTest, ClickOnAnInactiveWindowStillClicks)
{
    QWidget andere;
    andere.show();
    andere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&andere));
    ASSERT_FALSE(Fenster.isActiveWindow());
    Bewegen({20, 20});
    Druecken({20, 20});
    Loslassen({20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1"}));
    EXPECT_EQ(Fenster.focusWidget(), Knopf);
}

TEST_F(VeskButtonTest, PressOnInactiveMaskPartIsIgnoredUntilRelease)
{
    Knopf->SetButtMaske(Halbe_Maske());
    Bewegen({70, 20});
    Druecken({70, 20});
    EXPECT_FALSE(Knopf->hasFocus());
    Bewegen({20, 20}, Qt::LeftButton);
    EXPECT_EQ(Gesicht(), Rot); // Hot stays frozen while the press is ignored
    Loslassen({20, 20});
    EXPECT_TRUE(Ereignisse.empty());
}

TEST_F(VeskButtonTest, UnmaskedButtonStaysPressedWhenDraggedOff)
{
    Bewegen({20, 20});
    Druecken({20, 20});
    Bewegen({150, 20}, Qt::LeftButton);
    EXPECT_EQ(Gesicht(), Blau);
    Loslassen({150, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Up1"}));
}

TEST_F(VeskButtonTest, MaskedButtonDropsPressedFaceOffTheBlackAreaAndTakesItBack)
{
    Knopf->SetButtMaske(Halbe_Maske());
    Bewegen({20, 20});
    Druecken({20, 20});
    Bewegen({70, 20}, Qt::LeftButton);
    EXPECT_EQ(Gesicht(), Rot);
    Bewegen({20, 20}, Qt::LeftButton);
    EXPECT_EQ(Gesicht(), Blau);
    Loslassen({20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1"}));
}

TEST_F(VeskButtonTest, RightPressTakesFocusWithoutPressedFaceAndReleaseIsSilent)
{
    Bewegen({20, 20});
    Druecken({20, 20}, Qt::RightButton);
    EXPECT_TRUE(Knopf->hasFocus());
    EXPECT_EQ(Gesicht(), Gruen);
    Loslassen({20, 20}, Qt::RightButton);
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down2"}));
}

TEST_F(VeskButtonTest, DoubleClickGivesOneClick)
{
    Bewegen({20, 20});
    QTest::mouseClick(Knopf, Qt::LeftButton, {}, {20, 20});
    QTest::mouseDClick(Knopf, Qt::LeftButton, {}, {20, 20});
    QTest::mouseRelease(Knopf, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Down1", "Click", "Up1", "Down1", "Up1"}));
}

TEST_F(VeskButtonTest, KeysClickTheFocusedButtonWhereverThePointerIs)
{
    struct TFall {
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
        bool Fokus;
        bool Klick;
    };
    const TFall faelle[] = {
        {Qt::Key_Return, Qt::NoModifier, true, true},       {Qt::Key_Escape, Qt::NoModifier, true, true},
        {Qt::Key_Space, Qt::NoModifier, true, true},        {Qt::Key_Return, Qt::ShiftModifier, true, false},
        {Qt::Key_Escape, Qt::ControlModifier, true, false}, {Qt::Key_A, Qt::NoModifier, true, false},
        {Qt::Key_Return, Qt::NoModifier, false, false},     {Qt::Key_Space, Qt::NoModifier, false, false},
    };
    Zeiger_Weg();
    for (const TFall& fall : faelle) {
        (fall.Fokus ? static_cast<QWidget*>(Knopf) : Anderer)->setFocus();
        Ereignisse.clear();
        QTest::keyClick(Knopf, fall.Taste, fall.Umschalter);
        EXPECT_EQ(Ereignisse.size(), fall.Klick ? 1u : 0u) << fall.Taste << " " << fall.Umschalter << " " << fall.Fokus;
    }
}

TEST_F(VeskButtonTest, MouseClickAfterKeyboardClickStillNeedsThePointer)
{
    Zeiger_Weg();
    Enter_Druecken(Knopf);
    ASSERT_EQ(Ereignisse, (Ereignisliste{"Click"}));
    QTest::mouseClick(Knopf, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(Ereignisse, (Ereignisliste{"Click"}));
}

TEST_F(VeskButtonTest, AltWithMnemonicClicksAndFocusesTheButton)
{
    struct TFall {
        Qt::Key Taste;
        Qt::KeyboardModifiers Umschalter;
        bool Klick;
    };
    // The character counts without regard to case: Shift makes no difference.
    // clang-format off
    const TFall faelle[] = {
        {Qt::Key_N, Qt::AltModifier, true},
        {Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, true},
        {Qt::Key_M, Qt::AltModifier, false},
        {Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier, false},
        {Qt::Key_N, Qt::NoModifier, false},
    };
    // clang-format on
    Knopf->SetCaption("&Neu");
    for (const TFall& fall : faelle) {
        Anderer->setFocus();
        Ereignisse.clear();
        QTest::keyClick(Anderer, fall.Taste, fall.Umschalter);
        EXPECT_EQ(Ereignisse.size(), fall.Klick ? 1u : 0u) << fall.Taste << " " << fall.Umschalter;
        EXPECT_EQ(Knopf->hasFocus(), fall.Klick) << fall.Taste << " " << fall.Umschalter;
    }
}

// ---- Toggles and groups ----

struct TSchalterFall {
    const char* Name;
    TButtTyp Typ;
    int GroupIndex;
    bool AllowAllUp;
    bool Vorher;
    bool Nachher;
    bool NachbarVorher;
    bool NachbarNachher;
};

void PrintTo(const TSchalterFall& fall, std::ostream* os) { *os << fall.Name; }

class VeskButtonSchalter : public VeskButtonTest, public ::testing::WithParamInterface<TSchalterFall> {};

TEST_P(VeskButtonSchalter, ClickSetsDownAfterGroupRules)
{
    const TSchalterFall& fall = GetParam();
    auto* nachbar = new TVeskButton(&Fenster);
    nachbar->SetButtTyp(TButtTyp::Schalter);
    nachbar->SetGroupIndex(fall.GroupIndex);
    nachbar->SetDown(fall.NachbarVorher);
    Knopf->SetButtTyp(fall.Typ);
    Knopf->SetGroupIndex(fall.GroupIndex);
    Knopf->SetAllowAllUp(fall.AllowAllUp);
    Knopf->SetDown(fall.Vorher);
    std::vector<bool> gesehen;
    QObject::connect(Knopf, &TVeskButton::Click, [&] { gesehen.push_back(Knopf->Down()); });
    std::vector<bool> gemeldet;
    std::vector<bool> nachbarGemeldet;
    QObject::connect(Knopf, &TVeskButton::DownChanged, [&](bool down) { gemeldet.push_back(down); });
    QObject::connect(nachbar, &TVeskButton::DownChanged, [&](bool down) { nachbarGemeldet.push_back(down); });

    Enter_Druecken(Knopf);
    EXPECT_EQ(gesehen, std::vector<bool>{fall.Nachher}); // the handler sees the new value
    EXPECT_EQ(Knopf->Down(), fall.Nachher);
    EXPECT_EQ(nachbar->Down(), fall.NachbarNachher);
    // A change, and only a change, is reported, also the one the group makes to the neighbour.
    const auto meldung = [](bool vorher, bool nachher) {
        return vorher == nachher ? std::vector<bool>{} : std::vector<bool>{nachher};
    };
    EXPECT_EQ(gemeldet, meldung(fall.Vorher, fall.Nachher));
    EXPECT_EQ(nachbarGemeldet, meldung(fall.NachbarVorher, fall.NachbarNachher));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, VeskButtonSchalter,
    ::testing::Values(TSchalterFall{"Button", TButtTyp::Button, 1, false, false, false, true, true},
                      TSchalterFall{"NoGroupDown", TButtTyp::Schalter, 0, false, false, true, true, true},
                      TSchalterFall{"NoGroupUp", TButtTyp::Schalter, 0, false, true, false, true, true},
                      TSchalterFall{"AllowAllUpDown", TButtTyp::Schalter, 1, true, false, true, true, false},
                      TSchalterFall{"AllowAllUpUp", TButtTyp::Schalter, 1, true, true, false, false, false},
                      TSchalterFall{"GroupStaysDown", TButtTyp::Schalter, 1, false, true, true, false, false},
                      TSchalterFall{"GroupDown", TButtTyp::Schalter, 1, false, false, true, true, false}),
    [](const auto& fall) { return std::string(fall.param.Name); });

TEST_F(VeskButtonTest, DownSetterReleasesTheGroupAndIgnoresButtons)
{
    Knopf->SetDown(true);
    EXPECT_FALSE(Knopf->Down());

    std::vector<TVeskButton*> knoepfe;
    for (int gruppe : {1, 1, 1, 2}) {
        knoepfe.push_back(new TVeskButton(&Fenster));
        knoepfe.back()->SetButtTyp(TButtTyp::Schalter);
        knoepfe.back()->SetGroupIndex(gruppe);
        Mitschreiben(knoepfe.back());
    }
    knoepfe[1]->SetDown(true);
    knoepfe[3]->SetDown(true);
    knoepfe[0]->SetDown(true);
    EXPECT_EQ((std::vector<bool>{knoepfe[0]->Down(), knoepfe[1]->Down(), knoepfe[2]->Down(), knoepfe[3]->Down()}),
              (std::vector<bool>{true, false, false, true}));
    knoepfe[0]->SetDown(false); // also the only down button of a group without AllowAllUp
    EXPECT_FALSE(knoepfe[0]->Down());
    EXPECT_TRUE(Ereignisse.empty());
}

// The properties reach the accessors of the same name, so that a form or a test can set them by name.
TEST_F(VeskButtonTest, PropertiesByNameReachTheAccessors)
{
    std::vector<bool> gemeldet;
    QObject::connect(Knopf, &TVeskButton::DownChanged, [&](bool down) { gemeldet.push_back(down); });
    EXPECT_TRUE(Knopf->setProperty("ButtTyp", QVariant::fromValue(TButtTyp::Schalter)));
    EXPECT_TRUE(Knopf->setProperty("Down", true));
    EXPECT_TRUE(Knopf->setProperty("Caption", QStringLiteral("&Neu")));
    EXPECT_TRUE(Knopf->setProperty("TextShadowColor", QVariant::fromValue(clRed)));
    EXPECT_EQ(Knopf->ButtTyp(), TButtTyp::Schalter);
    EXPECT_TRUE(Knopf->Down());
    EXPECT_EQ(gemeldet, std::vector<bool>{true});
    EXPECT_EQ(Knopf->Caption(), QStringLiteral("&Neu"));
    EXPECT_EQ(Knopf->TextShadowColor(), clRed);
    EXPECT_EQ(Knopf->property("Caption").toString(), QStringLiteral("&Neu"));
    EXPECT_EQ(Knopf->property("Down").toBool(), true);
}

TEST_F(VeskButtonTest, AllowAllUpSpreadsInTheGroupAndGroupIndexCopiesIt)
{
    std::vector<TVeskButton*> knoepfe;
    for (int gruppe : {2, 2, 3, 2}) {
        knoepfe.push_back(new TVeskButton(&Fenster));
        knoepfe.back()->SetGroupIndex(gruppe);
    }
    knoepfe[3]->SetAllowAllUp(true);
    EXPECT_TRUE(knoepfe[0]->AllowAllUp());
    EXPECT_TRUE(knoepfe[1]->AllowAllUp());
    EXPECT_FALSE(knoepfe[2]->AllowAllUp());
    EXPECT_FALSE(Knopf->AllowAllUp()); // group 0

    knoepfe[2]->SetGroupIndex(2); // copies from the first of group 2 in the parent's order
    EXPECT_TRUE(knoepfe[2]->AllowAllUp());
    knoepfe[2]->SetGroupIndex(0); // Knopf comes first in group 0
    EXPECT_FALSE(knoepfe[2]->AllowAllUp());
    knoepfe[0]->SetGroupIndex(7); // the button itself is the first of its new group
    EXPECT_TRUE(knoepfe[0]->AllowAllUp());
}

// ---- Painting ----

TEST_F(VeskButtonTest, FaceOfEachStateWithFallbacks)
{
    struct TFall {
        const char* Name;
        std::function<void()> Herstellen;
        QColor Gesicht;
    };
    // clang-format off
    const TFall faelle[] = {
        {"normal", [] {}, Rot},
        {"marked", [this] { Bewegen({20, 20}); }, Gruen},
        {"pressed", [this] { Bewegen({20, 20}); Druecken({20, 20}); }, Blau},
        {"down", [this] { Knopf->SetButtTyp(TButtTyp::Schalter); Knopf->SetDown(true); }, Blau},
        {"marked falls back", [this] { Knopf->ButtMarkiert() = QImage(); Bewegen({20, 20}); }, Rot},
        {"pressed falls back",
         [this] {
             Knopf->ButtGedrueckt() = QImage();
             Bewegen({20, 20});
             Druecken({20, 20});
         },
         Rot},
    };
    // clang-format on
    for (const TFall& fall : faelle) {
        fall.Herstellen();
        EXPECT_EQ(Gesicht(), fall.Gesicht) << fall.Name;
        Loslassen({20, 20});
        Knopf->SetDown(false);
        Bewegen({150, 20});
    }
}

TEST_F(VeskButtonTest, ButtShowFocusKeepsTheMarkedFaceWhileFocused)
{
    struct TFall {
        bool Zeigen;
        bool TabStop; // without it the button takes the focus but never follows it
        QColor Gesicht;
    };
    for (const TFall& fall : {TFall{false, true, Rot}, TFall{true, true, Gruen}, TFall{true, false, Rot}}) {
        Knopf->SetButtShowFocus(fall.Zeigen);
        Knopf->SetTabStop(fall.TabStop);
        Bewegen({20, 20});
        QTest::mouseClick(Knopf, Qt::LeftButton, {}, {20, 20});
        ASSERT_TRUE(Knopf->hasFocus());
        Bewegen({150, 20});
        EXPECT_EQ(Gesicht(), fall.Gesicht) << fall.Zeigen << fall.TabStop;
        Anderer->setFocus();
        EXPECT_EQ(Gesicht(), Rot) << fall.Zeigen << fall.TabStop;
    }
}

TEST_F(VeskButtonTest, TransparentFacesShowTheButtonColourForTheBottomLeftColour)
{
    QImage gesicht = Leeres_Bild(QSize(20, 10), Rot);
    for (int y = 5; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            gesicht.setPixelColor(x, y, Gruen);
    Knopf->SetButtNormal(gesicht);
    QPalette palette = Knopf->palette();
    palette.setColor(QPalette::Window, Gelb);
    Knopf->setPalette(palette);
    for (const bool transparent : {false, true}) {
        Knopf->SetButtTransparent(transparent);
        const QImage bild = Knopf->grab().toImage();
        EXPECT_EQ(bild.pixelColor(50, 5), Rot);
        EXPECT_EQ(bild.pixelColor(50, 35), transparent ? Gelb : Gruen);
    }
}

// The placed caption rectangle shows as the focus rectangle, two pixels wider on each side.
class VeskButtonBeschriftung : public VeskButtonTest {
protected:
    void Beschriften()
    {
        Knopf->SetButtNormal(Leeres_Bild(QSize(20, 10), Weiss));
        Knopf->ButtMarkiert() = QImage();
        Knopf->ButtGedrueckt() = QImage();
        Knopf->SetCaption("Neu");
        Knopf->setFont(Schrift());
        Knopf->SetFontColor(clBlue);
    }

    static QFont Schrift()
    {
        QFont schrift("Arial");
        schrift.setPixelSize(12);
        schrift.setStyleStrategy(QFont::NoAntialias);
        return schrift;
    }

    QRect Fokusrahmen()
    {
        Knopf->SetTextShow(false);
        Knopf->SetTextShowFocus(true);
        Knopf->setFocus();
        return Farbrahmen(Knopf->grab().toImage(), Schwarz);
    }
};

TEST_F(VeskButtonBeschriftung, FocusRectangleWithoutCaptionIsDottedAndInverted)
{
    Beschriften();
    const QRect rahmen = Fokusrahmen();
    ASSERT_FALSE(rahmen.isEmpty());
    const QImage bild = Knopf->grab().toImage();
    EXPECT_EQ(Farbanzahl(bild, Schwarz) + Farbanzahl(bild, Weiss), 100 * 40); // nothing else drawn
    for (int x = rahmen.left(); x < rahmen.right(); ++x)                      // dotted: never two in a row
        EXPECT_FALSE(bild.pixelColor(x, rahmen.top()) == Schwarz && bild.pixelColor(x + 1, rahmen.top()) == Schwarz);
    Anderer->setFocus();
    EXPECT_EQ(Farbanzahl(Knopf->grab().toImage(), Schwarz), 0);
}

TEST_F(VeskButtonBeschriftung, CaptionIsPlacedByMeasuring)
{
    Beschriften();
    QRect text(0, 0, 0, 0);
    DrawText(Schrift(), "Neu", text, DT_CALCRECT);
    const int b = text.width();
    const int h = text.height();
    struct TFall {
        TAlignment Horz;
        TTextLayout Vert;
        bool Umbruch;
        QRect Erwartet; // the caption rectangle, with margins 6 and 3 on a 100 x 40 button
    };
    const TFall faelle[] = {
        {TAlignment::taLeftJustify, TTextLayout::tlTop, false, {6, 3, b, h}},
        // Centred between the left margin and the right edge.
        {TAlignment::taCenter, TTextLayout::tlCenter, false, {6 + (100 - 6 - b) / 2, 3 + (40 - 3 - h) / 2, b, h}},
        {TAlignment::taRightJustify, TTextLayout::tlBottom, false, {100 - 6 - b, 40 - 3 - h, b, h}},
        // Word breaking keeps the width between the margins, so the centring moves by half a margin.
        {TAlignment::taCenter, TTextLayout::tlTop, true, {6 + 3, 3, 100 - 2 * 6, h}},
    };
    Knopf->SetTextOffsetHorz(6);
    Knopf->SetTextOffsetVert(3);
    for (const TFall& fall : faelle) {
        Knopf->SetAlignment(fall.Horz);
        Knopf->SetTextLayout(fall.Vert);
        Knopf->SetTextWordWrap(fall.Umbruch);
        EXPECT_EQ(Fokusrahmen(), fall.Erwartet.adjusted(-2, 0, 2, 0));
    }
}

TEST_F(VeskButtonBeschriftung, TextStylesDrawTheirEffectsAroundTheCaption)
{
    Beschriften();
    struct TFall {
        TTextStyle Stil;
        bool Aktiv;
        QColor Text;    // drawn last, at the caption's place
        QColor Oben;    // drawn at (-1, -1), if any
        QColor Unten;   // drawn at (+1, +1), if any
        QColor Fehlend; // must not appear
    };
    const QColor grau = Farbe_Zu_QColor(clBtnShadow);
    const TFall faelle[] = {
        {TTextStyle::taShadow, true, Blau, {}, Rot, grau},
        {TTextStyle::taOuter, true, Blau, Weiss, Schwarz, Rot},
        {TTextStyle::taInner, true, Blau, Schwarz, Weiss, Rot},
        {TTextStyle::taNone, true, Blau, {}, {}, Rot},
        // Disabled: highlight below right, shadow at the place, no effect and no state colour.
        {TTextStyle::taShadow, false, grau, {}, Weiss, Rot},
    };
    Knopf->SetButtNormal(Leeres_Bild(QSize(20, 10), Gelb));
    Knopf->SetTextShadowColor(clRed);
    for (const TFall& fall : faelle) {
        Knopf->SetTextStyle(fall.Stil);
        Knopf->setEnabled(fall.Aktiv);
        const QImage bild = Knopf->grab().toImage();
        const QRect text = Farbrahmen(bild, fall.Text);
        ASSERT_FALSE(text.isEmpty());
        if (fall.Oben.isValid()) {
            EXPECT_EQ(Farbrahmen(bild, fall.Oben).topLeft(), text.topLeft() - QPoint(1, 1));
        }
        if (fall.Unten.isValid()) {
            EXPECT_EQ(Farbrahmen(bild, fall.Unten).bottomRight(), text.bottomRight() + QPoint(1, 1));
        }
        EXPECT_EQ(Farbanzahl(bild, fall.Fehlend), 0);
        EXPECT_EQ(Farbanzahl(bild, Blau) > 0, fall.Aktiv);
    }
}

TEST_F(VeskButtonBeschriftung, CaptionTakesTheStateColour)
{
    Beschriften();
    Knopf->SetTextMarkiertColor(clRed);
    Knopf->SetTextGedruecktColor(RGB_Farbe(0, 255, 0));
    Knopf->SetButtNormal(Leeres_Bild(QSize(20, 10), Gelb));
    EXPECT_GT(Farbanzahl(Knopf->grab().toImage(), Blau), 0);
    Bewegen({20, 20});
    EXPECT_GT(Farbanzahl(Knopf->grab().toImage(), Rot), 0);
    Druecken({20, 20});
    EXPECT_GT(Farbanzahl(Knopf->grab().toImage(), Gruen), 0);
    Loslassen({20, 20});
}

// ---- Action, cursor, size ----

TEST_F(VeskButtonTest, BoundActionSuppliesCaptionStateHintAndCommand)
{
    QAction aktion("&Neues Spiel");
    aktion.setToolTip("neues Spielfeld anlegen (Strg + N)");
    int ausgefuehrt = 0;
    QObject::connect(&aktion, &QAction::triggered, [&] { ++ausgefuehrt; });
    auto* knopf = new TVeskButton(&Fenster); // no click handler of its own
    knopf->show();
    knopf->SetAction(&aktion);
    EXPECT_EQ(knopf->Caption(), "&Neues Spiel");
    EXPECT_EQ(knopf->toolTip(), "neues Spielfeld anlegen (Strg + N)");

    Enter_Druecken(knopf);
    EXPECT_EQ(ausgefuehrt, 1);

    aktion.setEnabled(false);
    EXPECT_FALSE(knopf->isEnabled());
    aktion.setText("&Info");
    aktion.setToolTip(QString());
    EXPECT_EQ(knopf->Caption(), "&Info");
    EXPECT_EQ(knopf->toolTip(), QString()); // no hint, not the text that Qt would make one of
}

// A click runs the button's own handler or the bound action, never both, as with any control.
TEST_F(VeskButtonTest, OwnClickHandlerRunsInsteadOfTheBoundAction)
{
    QAction aktion("Aktion");
    int ausgefuehrt = 0;
    QObject::connect(&aktion, &QAction::triggered, [&] { ++ausgefuehrt; });
    Knopf->SetAction(&aktion);
    Enter_Druecken(Knopf);
    Bewegen({20, 20});
    QTest::mouseClick(Knopf, Qt::LeftButton, {}, {20, 20});
    EXPECT_EQ(ausgefuehrt, 0);
    EXPECT_EQ(std::count(Ereignisse.begin(), Ereignisse.end(), "Click"), 2);
}

TEST_F(VeskButtonTest, PointerShapeFollowsTheActiveArea)
{
    Knopf->SetCursor(QCursor(Qt::PointingHandCursor));
    Knopf->SetButtMaske(Halbe_Maske());
    Bewegen({20, 20});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Knopf->testAttribute(Qt::WA_SetCursor));

    Bewegen({70, 20}); // inactive part: neither the override nor the button's own shape
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(Knopf->testAttribute(Qt::WA_SetCursor));

    Fenster.setCursor(Qt::CrossCursor);
    Bewegen({20, 20});
    Bewegen({150, 20}); // the form's shape then
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    Fenster.unsetCursor();
    Bewegen({150, 20});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the override stack is empty again
}

// Qt reports no size change to a hidden widget until it is shown; the button follows each at once.
TEST_F(VeskButtonTest, AutoSizeTakesTheNormalFaceSizeShownOrHidden)
{
    for (const bool sichtbar : {true, false}) {
        Knopf->SetAutoSize(false);
        Knopf->setVisible(sichtbar);
        Knopf->resize(100, 40);
        Knopf->SetAutoSize(true);
        EXPECT_EQ(Knopf->size(), QSize(20, 10)) << sichtbar;
        Knopf->resize(60, 60);
        EXPECT_EQ(Knopf->size(), QSize(20, 10)) << sichtbar;
        Knopf->SetButtNormal(Leeres_Bild(QSize(30, 12), Rot));
        EXPECT_EQ(Knopf->size(), QSize(30, 12)) << sichtbar;
        Knopf->SetAutoSize(false);
        Knopf->resize(60, 60);
        EXPECT_EQ(Knopf->size(), QSize(60, 60)) << sichtbar;
        Knopf->SetButtNormal(Leeres_Bild(QSize(20, 10), Rot));
    }
}

TEST_F(VeskButtonTest, MaskIsStretchedAtEverySizeChangeShownOrHidden)
{
    for (const bool sichtbar : {true, false}) {
        Knopf->resize(100, 40);
        Knopf->SetButtMaske(Halbe_Maske());
        Knopf->setVisible(sichtbar);
        Knopf->resize(200, 40); // the black half now reaches x = 99
        Bewegen({70, 20});
        EXPECT_EQ(Gesicht(), Gruen) << sichtbar;
        EXPECT_EQ(Knopf->ButtMaske().size(), QSize(200, 40)) << sichtbar;
        Knopf->resize(60, 40); // and now ends at x = 29
        Bewegen({40, 20});
        EXPECT_EQ(Gesicht(), Rot) << sichtbar;
        Bewegen({150, 20});
    }
}

} // namespace
