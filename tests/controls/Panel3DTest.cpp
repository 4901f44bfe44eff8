/*
 * Checks the 3D panel with Google Test by grabbing it as RGB32 images and locating marked colours
 * in them. Picture tests use Bilderpanel, a 100 x 80 panel whose picture is red with one blue
 * top-left pixel, so the blue pixel gives the picture's place and the union of red and blue its
 * extent. Further tests cover the picture modes that exclude each other, the opaque-paint
 * attribute, fitting the panel to its picture, placement and effects of text lines, outline pens,
 * font scaling, and how polishing turns the caption into the first line.
 */
#include "Bildpruefung.h"
#include "Panel3D.h"
#include "Schriften.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

const QColor Rot(255, 0, 0);
const QColor Blau(0, 0, 255);
const QColor Gruen(0, 255, 0);
// Face colour of the panel, searched for where nothing is drawn.
const QColor Flaeche = Farbe_Zu_QColor(clBtnFace);

QFont Testschrift()
{
    QFont font(QStringLiteral("Arial"));
    // A pixel size, so glyph sizes do not depend on the screen resolution.
    font.setPixelSize(20);
    return font;
}

// A picture whose top-left pixel is blue and the rest red, so that its place can be read off.
QImage Markiertes_Bild(QSize groesse)
{
    QImage bild = Leeres_Bild(groesse, Rot);
    bild.setPixelColor(0, 0, Blau);
    return bild;
}

// RGB32, so colour comparisons do not depend on the grabbed format.
QImage Bild(TPanel3D& panel) { return panel.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// 100 x 80 with an outer raised bevel of 2, a border of 3 and an inner lowered bevel of 1.
std::unique_ptr<TPanel3D> Bilderpanel(QSize bildgroesse)
{
    auto panel = std::make_unique<TPanel3D>();
    panel->resize(100, 80);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->SetBevelInner(TPanelBevel::bvLowered);
    panel->SetPicture(Markiertes_Bild(bildgroesse));
    return panel;
}

// Bounding rectangle of all picture pixels, red and blue together.
QRect Bildpixel(const QImage& bild) { return Farbrahmen(bild, Rot) | Farbrahmen(bild, Blau); }

// ---- picture placement ----

struct TPlatzfall {
    const char* Name;
    TAlignment Horz;
    TAlignmentVert Vert;
    bool Center;
    bool All;
    // Where the blue marker, the picture's top-left pixel, must land.
    QPoint Ecke;
};

void PrintTo(const TPlatzfall& fall, std::ostream* os) { *os << fall.Name; }

class PictureRectTest : public ::testing::TestWithParam<TPlatzfall> {};

// The area inside the 7-pixel frame is 86 x 66 from (7, 7). Right alignment gives 7 + 86 - 20 =
// 73, centring 7 + (86 - 20) / 2 = 40, bottom 7 + 66 - 10 = 63, middle 7 + (66 - 10) / 2 = 35.
// PictureCenter overrides the alignments, so the centred case lands at (40, 35) despite right and
// bottom.
TEST_P(PictureRectTest, PlacesTheUnscaledPicture)
{
    const TPlatzfall& fall = GetParam();
    auto panel = Bilderpanel({20, 10});
    panel->SetPictureAlignmentHorz(fall.Horz);
    panel->SetPictureAlignmentVert(fall.Vert);
    panel->SetPictureCenter(fall.Center);
    panel->SetPictureAll(fall.All);
    const QImage bild = Bild(*panel);
    EXPECT_EQ(Farbrahmen(bild, Blau), QRect(fall.Ecke, QSize(1, 1)));
    // The whole unscaled 20 x 10 picture must be drawn from that corner.
    EXPECT_EQ(Bildpixel(bild), QRect(fall.Ecke, QSize(20, 10)));
}

// The frame of the test panel: 2 + 3 + 2 pixels; the picture starts inside bevels and border (6)
// or, with PictureAll, inside the outer bevel (2).
INSTANTIATE_TEST_SUITE_P(
    Platzierungen, PictureRectTest,
    ::testing::Values(
        TPlatzfall{"leftTop", TAlignment::taLeftJustify, TAlignmentVert::taTopJustify, false, false, {7, 7}},
        TPlatzfall{"rightTop", TAlignment::taRightJustify, TAlignmentVert::taTopJustify, false, false, {73, 7}},
        TPlatzfall{"centerTop", TAlignment::taCenter, TAlignmentVert::taTopJustify, false, false, {40, 7}},
        TPlatzfall{"leftBottom", TAlignment::taLeftJustify, TAlignmentVert::taBottomJustify, false, false, {7, 63}},
        TPlatzfall{"leftMiddle", TAlignment::taLeftJustify, TAlignmentVert::taMiddleJustify, false, false, {7, 35}},
        TPlatzfall{"centred", TAlignment::taRightJustify, TAlignmentVert::taBottomJustify, true, false, {40, 35}},
        TPlatzfall{"allLeftTop", TAlignment::taLeftJustify, TAlignmentVert::taTopJustify, false, true, {2, 2}}),
    [](const auto& fall) { return std::string(fall.param.Name); });

TEST(Panel3DTest, PictureAllDrawsTheInnerBevelOverThePicture)
{
    // With PictureAll, a 96 x 76 picture at (2, 2) covers 2..97 by 2..77 and lies under the inner
    // bevel's rings.
    auto panel = Bilderpanel({96, 76});
    panel->SetPictureAll(true);
    const QImage bild = Bild(*panel);
    // Inner bevel: client rectangle less BevelWidth + BorderWidth (5), two one-pixel lowered rings.
    for (int ring : {5, 6}) {
        EXPECT_EQ(bild.pixelColor(ring, 40), Farbe_Zu_QColor(clBtnShadow)) << ring;
        EXPECT_EQ(bild.pixelColor(99 - ring, 40), Farbe_Zu_QColor(clBtnHighlight)) << ring;
    }
    // Pixels 4 and 7 lie just outside the rings, where the picture stays visible.
    EXPECT_EQ(bild.pixelColor(4, 40), Rot);
    EXPECT_EQ(bild.pixelColor(7, 40), Rot);
}

TEST(Panel3DTest, CentredPictureLargerThanThePanelStartsOutsideAndIsClipped)
{
    auto panel = Bilderpanel({120, 100});
    QImage verschoben = Leeres_Bild({120, 100}, Rot);
    verschoben.setPixelColor(10, 10, Blau); // lands on the panel's top-left pixel
    panel->SetPicture(verschoben);
    // Centring gives 7 + (86 - 120) / 2 = -10 across and 7 + (66 - 100) / 2 = -10 down, so picture
    // pixel (10, 10) sits at the panel's origin and everything outside 100 x 80 is cut.
    panel->SetPictureCenter(true);
    const QImage bild = Bild(*panel);
    EXPECT_EQ(Farbrahmen(bild, Blau), QRect(0, 0, 1, 1));
    EXPECT_EQ(Bildpixel(bild), QRect(0, 0, 100, 80));
}

TEST(Panel3DTest, StretchedPictureFillsItsRectangle)
{
    for (bool center : {false, true}) {
        auto panel = Bilderpanel({20, 10});
        panel->SetPictureCenter(center);
        panel->SetPictureStretch(true);
        const QImage bild = Bild(*panel);
        // With or without centring, the stretched picture fills the 86 x 66 area, and the marker
        // becomes 4 x 7, 4.3 and 6.6 rounded.
        EXPECT_EQ(Bildpixel(bild), QRect(7, 7, 86, 66)) << center;
        // The marker pixel grows to 86/20 by 66/10 pixels.
        EXPECT_EQ(Farbrahmen(bild, Blau), QRect(7, 7, 4, 7)) << center;
    }
}

TEST(Panel3DTest, DockedPictureIsTiledFromTheTopLeftAndCut)
{
    auto panel = Bilderpanel({20, 10});
    panel->SetPictureDock(true);
    const QImage bild = Bild(*panel);
    // Tiles start at (7, 7) every 20 pixels across and 10 down, at x = 7, 27, 47, 67, 87 and y = 7
    // to 67, giving 5 * 7 markers; the last column and row are cut at the frame.
    EXPECT_EQ(Bildpixel(bild), QRect(7, 7, 86, 66));
    EXPECT_EQ(Farbanzahl(bild, Blau), 5 * 7);
    for (int y = 7; y < 73; y += 10)
        for (int x = 7; x < 93; x += 20)
            EXPECT_EQ(bild.pixelColor(x, y), Blau) << x << "," << y;
}

TEST(Panel3DTest, StretchedTransparentPictureShowsTheUnscaledCopyThroughItsHoles)
{
    // Green (the bottom-left colour) is left out; the red block sits in the top-right quarter.
    QImage vorlage = Leeres_Bild({20, 10}, Gruen);
    QPainter(&vorlage).fillRect(10, 0, 10, 5, Rot);
    for (bool transparent : {false, true}) {
        // The 1 x 1 picture is replaced at once; only the frame settings of Bilderpanel are used.
        auto panel = Bilderpanel({1, 1});
        panel->SetPicture(vorlage);
        panel->SetPictureStretch(true);
        panel->SetPictureTransparent(transparent);
        const QImage bild = Bild(*panel);
        // Unscaled red block at (17..26, 7..11); the stretched copy is transparent there.
        EXPECT_EQ(bild.pixelColor(20, 8), transparent ? Rot : Gruen);
        // (20, 60) lies below the unscaled copy, so with transparency the face shows there;
        // without it the stretched green covers both points.
        EXPECT_EQ(bild.pixelColor(20, 60), transparent ? Flaeche : Gruen);
    }
}

TEST(Panel3DTest, SingleBorderLiesOutsideTheClientArea)
{
    auto panel = Bilderpanel({20, 10});
    panel->SetBorderStyle(TBorderStyle::bsSingle);
    // The single border takes 1 pixel on each side, so the bevel colours sit at (1, 1) and (98,
    // 78) and the marker at 1 + 7 = 8.
    const QImage bild = Bild(*panel);
    EXPECT_EQ(Farbrahmen(bild, Qt::black), QRect(0, 0, 100, 80));
    EXPECT_EQ(bild.pixelColor(50, 79), QColor(Qt::black));
    // Bevels and picture move in with the client area of 98 x 78 pixels.
    EXPECT_EQ(bild.pixelColor(1, 1), Farbe_Zu_QColor(clBtnHighlight));
    EXPECT_EQ(bild.pixelColor(98, 78), Farbe_Zu_QColor(clBtnShadow));
    EXPECT_EQ(Farbrahmen(bild, Blau), QRect(8, 8, 1, 1));
}

// ---- picture modes and the opaque mark ----

TEST(Panel3DTest, PictureModesExcludeEachOther)
{
    // The three modes as read back from the panel.
    struct TModi {
        bool Stretch, Dock, Center;
        bool operator==(const TModi&) const = default;
    };
    // Dock clears Stretch and Center, Stretch or Center clears Dock, Stretch and Center can be on
    // together, and turning a mode off touches no other.
    const struct {
        const char* Name;
        TModi Vorher;
        std::function<void(TPanel3D&)> Setzen;
        TModi Nachher;
    } faelle[] = {
        // clang-format off
        {"dockClearsBoth", {true, false, true}, [](TPanel3D& p) { p.SetPictureDock(true); }, {false, true, false}},
        {"stretchClearsDock", {false, true, false}, [](TPanel3D& p) { p.SetPictureStretch(true); }, {true, false, false}},
        {"centerClearsDock", {false, true, false}, [](TPanel3D& p) { p.SetPictureCenter(true); }, {false, false, true}},
        {"stretchKeepsCenter", {false, false, true}, [](TPanel3D& p) { p.SetPictureStretch(true); }, {true, false, true}},
        {"offChangesNothingElse", {true, false, true}, [](TPanel3D& p) { p.SetPictureStretch(false); }, {false, false, true}},
        // clang-format on
    };
    for (const auto& fall : faelle) {
        TPanel3D panel;
        panel.SetPictureStretch(fall.Vorher.Stretch);
        panel.SetPictureDock(fall.Vorher.Dock);
        panel.SetPictureCenter(fall.Vorher.Center);
        // The start state is asserted first, since setting three modes in a row runs through the
        // same exclusions.
        ASSERT_EQ((TModi{panel.PictureStretch(), panel.PictureDock(), panel.PictureCenter()}), fall.Vorher)
            << fall.Name;
        fall.Setzen(panel);
        EXPECT_EQ((TModi{panel.PictureStretch(), panel.PictureDock(), panel.PictureCenter()}), fall.Nachher)
            << fall.Name;
    }
}

TEST(Panel3DTest, OpaqueWhenAnOpaquePictureCoversThePanel)
{
    // Opaque only when an opaque picture covers all of 100 x 80: one pixel too narrow, a
    // transparent picture or no picture is not, while a stretched 5 x 5 picture covers the panel.
    const struct {
        const char* Name;
        QSize Bild;
        bool Stretch;
        bool Transparent;
        bool Opak;
    } faelle[] = {
        {"covers", {100, 80}, false, false, true},  {"tooNarrow", {99, 80}, false, false, false},
        {"stretched", {5, 5}, true, false, true},   {"transparent", {100, 80}, false, true, false},
        {"noPicture", {0, 0}, false, false, false},
    };
    EXPECT_TRUE(TPanel3D().testAttribute(Qt::WA_OpaquePaintEvent)); // it paints its whole area
    for (const auto& fall : faelle) {
        TPanel3D panel;
        panel.resize(100, 80);
        panel.SetPictureStretch(fall.Stretch);
        panel.SetPictureTransparent(fall.Transparent);
        // The noPicture case sets an empty QImage.
        panel.SetPicture(fall.Bild.isEmpty() ? QImage() : Leeres_Bild(fall.Bild, Rot));
        EXPECT_EQ(panel.testAttribute(Qt::WA_OpaquePaintEvent), fall.Opak) << fall.Name;
    }
}

TEST(Panel3DTest, PaintingUpdatesTheOpaqueMarkWithoutAskingForAnotherPaint)
{
    TPanel3D panel;
    panel.resize(100, 80);
    panel.SetPicture(Leeres_Bild({100, 80}, Rot));
    int malungen = 0;
    QObject::connect(&panel, &TPanel3D::OnPaint, [&](TPanel3D* sender, QPainter&) {
        EXPECT_EQ(sender, &panel);
        ++malungen;
    });
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QApplication::processEvents();
    // After this the attribute stays set until the next paint clears it.
    panel.SetPictureTransparent(true);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_OpaquePaintEvent)); // the graphic learns it when painted
    malungen = 0;
    // Three rounds of event processing leave room for a second paint; exactly one must happen, so
    // painting changes the attribute without asking for another paint.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_EQ(malungen, 1);
    EXPECT_FALSE(panel.testAttribute(Qt::WA_OpaquePaintEvent));
}

// ---- sizing to the picture ----

TEST(Panel3DTest, FitToPictureAddsTheFrameOrWithPictureAllTheBevelWidth)
{
    // splash has no outer bevel, an inner lowered bevel of 5 and a border of 10, so 15 a side
    // gives 250 + 30 = 280 and 168 + 30 = 198. With PictureAll only the bevel width of 5 a side is
    // added, giving 260 x 178, even when neither bevel is drawn (40 + 6 = 46).
    const struct {
        const char* Name;
        TPanelBevel Aussen;
        TPanelBevel Innen;
        int Bevel;
        int Rand;
        bool All;
        QSize Bild;
        QSize Panel;
    } faelle[] = {
        {"splash", TPanelBevel::bvNone, TPanelBevel::bvLowered, 5, 10, false, {250, 168}, {280, 198}},
        {"splashAll", TPanelBevel::bvNone, TPanelBevel::bvLowered, 5, 10, true, {250, 168}, {260, 178}},
        {"allWithoutBevels", TPanelBevel::bvNone, TPanelBevel::bvNone, 3, 0, true, {40, 30}, {46, 36}},
        {"outerBevel", TPanelBevel::bvRaised, TPanelBevel::bvNone, 3, 0, false, {40, 30}, {48, 38}},
        {"spaceCounts", TPanelBevel::bvSpace, TPanelBevel::bvSpace, 2, 1, false, {40, 30}, {52, 42}},
    };
    for (const auto& fall : faelle) {
        TPanel3D panel;
        // The position must stay at (7, 9) while the size is fitted.
        panel.move(7, 9);
        panel.SetBevelOuter(fall.Aussen);
        panel.SetBevelInner(fall.Innen);
        panel.SetBevelWidth(fall.Bevel);
        panel.SetBorderWidth(fall.Rand);
        panel.SetPictureAll(fall.All);
        panel.SetPicture(Leeres_Bild(fall.Bild, Rot));
        panel.SetPictureAutoSize(true);
        EXPECT_EQ(panel.geometry(), QRect(QPoint(7, 9), fall.Panel)) << fall.Name;
        panel.show(); // a shown panel gets its size changes at once
        // An attempt to shrink to 10 x 10 ends at the fitted size again.
        panel.resize(10, 10);
        EXPECT_EQ(panel.size(), fall.Panel) << fall.Name;
    }
}

TEST(Panel3DTest, FitToPictureIgnoresAnEmptyPicture)
{
    TPanel3D panel;
    panel.SetPictureAutoSize(true);
    panel.SetPicture(QImage());
    // An empty picture leaves the panel at 185 x 41.
    EXPECT_EQ(panel.size(), QSize(185, 41));
}

// ---- text lines ----

// A panel 200 x 150 with a plain one-pixel outer bevel, blue letters drawn without smoothing.
std::unique_ptr<TPanel3D> Textpanel(const QStringList& zeilen)
{
    auto panel = std::make_unique<TPanel3D>();
    panel->resize(200, 150);
    panel->setFont(Testschrift());
    panel->SetFontColor(clBlue);
    panel->SetTextAntialiased(false);
    // No effect and top-left alignment give a plain reference that the tests shift or compose.
    panel->SetTextStyle(TTextStyle::taNone);
    panel->SetAlignmentHorz(TAlignment::taLeftJustify);
    panel->SetAlignmentVert(TAlignmentVert::taTopJustify);
    panel->SetText(zeilen);
    return panel;
}

// Line height of the test font; the panel's lines are spaced by it.
int Zeilenhoehe() { return QFontMetrics(Testschrift()).height(); }

TEST(Panel3DTest, TextAbstandMovesTheTextInFromEverySide)
{
    const struct {
        TAlignment Horz;
        TAlignmentVert Vert;
        QPoint Verschiebung;
    } faelle[] = {{TAlignment::taLeftJustify, TAlignmentVert::taTopJustify, {15, 15}},
                  {TAlignment::taRightJustify, TAlignmentVert::taBottomJustify, {-15, -15}},
                  {TAlignment::taCenter, TAlignmentVert::taMiddleJustify, {0, 0}}};
    // TextAbstand shrinks the text area on all four sides: top-left text moves by +15,
    // bottom-right text by -15, and centred text stays put since both sides shrink alike.
    for (const auto& fall : faelle) {
        auto ohne = Textpanel({"Hg", "Ab"});
        ohne->SetAlignmentHorz(fall.Horz);
        ohne->SetAlignmentVert(fall.Vert);
        auto mit = Textpanel({"Hg", "Ab"});
        mit->SetAlignmentHorz(fall.Horz);
        mit->SetAlignmentVert(fall.Vert);
        mit->SetTextAbstand(15);
        EXPECT_TRUE(Gleiche_Form_Verschoben(Bild(*ohne), Blau, Bild(*mit), Blau, fall.Verschiebung)) << int(fall.Horz);
    }
}

TEST(Panel3DTest, TextAreaIsMeasuredFromTheOuterSizeEvenWithASingleBorder)
{
    // With the single border, right-aligned text moves by (1, 1) for both top and bottom
    // alignment; a text area measured from the 198 x 148 client would end a pixel earlier and move
    // right- and bottom-aligned text by -1 instead.
    for (auto vert : {TAlignmentVert::taTopJustify, TAlignmentVert::taBottomJustify}) {
        auto ohne = Textpanel({"Hg"});
        ohne->SetAlignmentHorz(TAlignment::taRightJustify);
        ohne->SetAlignmentVert(vert);
        auto mit = Textpanel({"Hg"});
        mit->SetAlignmentHorz(TAlignment::taRightJustify);
        mit->SetAlignmentVert(vert);
        mit->SetBorderStyle(TBorderStyle::bsSingle);
        // The whole client area moves by the border, the text area keeps the outer size.
        EXPECT_TRUE(Gleiche_Form_Verschoben(Bild(*ohne), Blau, Bild(*mit), Blau, {1, 1})) << int(vert);
    }
}

TEST(Panel3DTest, BlockIsPlacedByItsLineHeights)
{
    // Text area: 200 x 150 less the frame of 2 on each side.
    const int hoehe = 146;
    // The reference is the top-aligned block starting at 2, so each case's shift is Oben - 2.
    // Bottom alignment counts each of the three lines as a line height plus 2; middle alignment
    // halves the spare of 146 less three line heights, truncated.
    const struct {
        TAlignmentVert Vert;
        int Oben;
    } faelle[] = {{TAlignmentVert::taTopJustify, 2},
                  {TAlignmentVert::taBottomJustify, 2 + hoehe - 3 * (Zeilenhoehe() + 2)},
                  {TAlignmentVert::taMiddleJustify, 2 + (hoehe - 3 * Zeilenhoehe()) / 2}};
    const QImage oben = Bild(*Textpanel({"Hg", "Hg", "Hg"}));
    for (const auto& fall : faelle) {
        auto panel = Textpanel({"Hg", "Hg", "Hg"});
        panel->SetAlignmentVert(fall.Vert);
        EXPECT_TRUE(Gleiche_Form_Verschoben(oben, Blau, Bild(*panel), Blau, {0, fall.Oben - 2})) << int(fall.Vert);
    }
}

TEST(Panel3DTest, LinesFollowEachOtherByTheLineHeight)
{
    // A leading empty line pushes "Hg" down by exactly one line height.
    EXPECT_TRUE(Gleiche_Form_Verschoben(Bild(*Textpanel({"Hg"})), Blau, Bild(*Textpanel({"", "Hg"})), Blau,
                                        {0, Zeilenhoehe()}));
}

TEST(Panel3DTest, EffectsDrawOneCopyEachUnderTheText)
{
    // A shadow of width 3 gives only the copy at (3, 3), not one for each step.
    const struct {
        TTextStyle Stil;
        std::vector<TFarbkopie> Kopien;
    } faelle[] = {
        {TTextStyle::taShadow, {{3, 3, Farbe_Zu_QColor(clGray)}, {0, 0, Blau}}},
        {TTextStyle::taOuter, {{-1, -1, Qt::white}, {1, 1, Qt::black}, {0, 0, Blau}}},
        {TTextStyle::taInner, {{-1, -1, Qt::black}, {1, 1, Qt::white}, {0, 0, Blau}}},
    };
    auto schlicht = Textpanel({"Hg&x"});
    schlicht->SetBevelOuter(TPanelBevel::bvNone);
    // A margin of 5 without the outer bevel keeps copies at -1 inside the panel.
    schlicht->SetTextAbstand(5);
    for (const auto& fall : faelle) {
        auto panel = Textpanel({"Hg&x"});
        panel->SetBevelOuter(TPanelBevel::bvNone);
        panel->SetTextAbstand(5);
        panel->SetTextStyle(fall.Stil);
        panel->SetTextShadowWidth(3);
        EXPECT_EQ(Bild(*panel), Kopien_Zusammensetzen(Bild(*schlicht), Blau, Flaeche, fall.Kopien)) << int(fall.Stil);
    }
}

TEST(Panel3DTest, OutlineStrokesEveryCopyAndFillsNothing)
{
    // Green shadow and red outline, so fill and stroke colours can be told apart.
    const auto umriss = [](TTextStyle stil) {
        auto panel = Textpanel({"Hg"});
        panel->SetTextStyle(stil);
        panel->SetTextShadowWidth(3);
        panel->SetTextShadowColor(RGB_Farbe(0, 128, 0));
        panel->SetTextOutline(true);
        panel->SetTextOutlineColor(clRed);
        return Bild(*panel);
    };
    const QImage schlicht = umriss(TTextStyle::taNone);
    const QImage schatten = umriss(TTextStyle::taShadow);
    for (const QImage& bild : {schlicht, schatten}) {
        // Neither text nor shadow is filled.
        EXPECT_EQ(Farbanzahl(bild, Blau), 0);
        EXPECT_EQ(Farbanzahl(bild, QColor(0, 128, 0)), 0);
    }
    const QRect ohne = Farbrahmen(schlicht, Rot);
    EXPECT_FALSE(ohne.isEmpty());
    // The shadow copy at (3, 3) is stroked as well, so the red extent grows by 3 to the right and
    // down.
    EXPECT_EQ(Farbrahmen(schatten, Rot), ohne.adjusted(0, 0, 3, 3));
}

TEST(Panel3DTest, OutlinePenFollowsModeAndStyle)
{
    // The face is clBtnFace (212, 208, 200), the outline colour red.
    const struct {
        const char* Name;
        TPenMode Modus;
        TPenStyle Stil;
        std::optional<QColor> Farbe; // none: the outline leaves no trace
    } faelle[] = {
        {"copy", TPenMode::pmCopy, TPenStyle::psSolid, Rot},
        {"black", TPenMode::pmBlack, TPenStyle::psSolid, QColor(Qt::black)},
        {"xor", TPenMode::pmXor, TPenStyle::psSolid, QColor(255 ^ 212, 208, 200)},
        {"notScreen", TPenMode::pmNot, TPenStyle::psSolid, QColor(255 - 212, 255 - 208, 255 - 200)},
        {"nop", TPenMode::pmNop, TPenStyle::psSolid, std::nullopt},
        {"clear", TPenMode::pmCopy, TPenStyle::psClear, std::nullopt},
    };
    // Reference for the modes that must leave no trace: the same panel without text.
    auto leer = Textpanel({});
    leer->SetBevelOuter(TPanelBevel::bvNone);
    const QImage ohneText = Bild(*leer);
    for (const auto& fall : faelle) {
        auto panel = Textpanel({"Hg"});
        panel->SetBevelOuter(TPanelBevel::bvNone);
        panel->SetTextOutline(true);
        panel->SetTextOutlineColor(clRed);
        panel->SetTextOutlineMode(fall.Modus);
        panel->SetTextOutlineStyle(fall.Stil);
        const QImage bild = Bild(*panel);
        // Every pixel is either face or the mode's colour. pmXor gives 255 ^ 212 = 43 in red and
        // keeps 208 and 200; pmNot inverts the face to (43, 47, 55), with no trace of the red
        // outline colour.
        if (fall.Farbe)
            EXPECT_EQ(Farbanzahl(bild, *fall.Farbe) + Farbanzahl(bild, Flaeche), 200 * 150) << fall.Name;
        else
            EXPECT_EQ(bild, ohneText) << fall.Name;
    }
}

// ---- scaling ----

int Zellenhoehe_Gemessen(int hoehe) { return QFontMetrics(Schrift_Mit_Zellenhoehe(Testschrift(), hoehe)).height(); }

// Width of a line in the test font set to the given cell height.
int Breite_Bei(const QString& zeile, int hoehe)
{
    return QFontMetrics(Schrift_Mit_Zellenhoehe(Testschrift(), hoehe)).horizontalAdvance(zeile);
}

TEST(Panel3DTest, ScalingStartsAtTheSharedHeightAndShrinksInStepsOfTwo)
{
    const QString lang = QStringLiteral("Eine viel zu lange Zeile für dieses Panel");
    // The first even step below 40 at which the long line is narrower than the 196 pixels.
    int geschrumpft = 40;
    // Replays the shrinking: from 40 down in steps of two until the long line is narrower than 196
    // pixels, the 200-pixel panel less its frame, or 4 is reached.
    while (geschrumpft > 4 && Breite_Bei(lang, geschrumpft) >= 196)
        geschrumpft -= 2;
    // The long line must force at least two steps, so that shrinks differs clearly from fits.
    ASSERT_LT(geschrumpft, 38);
    const struct {
        const char* Name;
        int Flaeche;
        QStringList Zeilen;
        int Hoehe;
    } faelle[] = {
        {"fits", 84, {"Ab", "Cd"}, 40},
        {"shrinks", 84, {"Ab", lang}, geschrumpft},
        {"neverFitsEven", 84, {"Ab", lang + lang + lang + lang}, 4},
        {"neverFitsOdd", 86, {"Ab", lang + lang + lang + lang}, 5},
    };
    // fits keeps the start of 40 for an 84-pixel area; lines that never fit end at the smallest
    // step, 4 for 84 and 5 for 86, since steps of two keep the parity of the start.
    for (const auto& fall : faelle) {
        auto panel = Textpanel(fall.Zeilen);
        panel->resize(200, fall.Flaeche + 4); // the outer bevel's frame is 2
        panel->SetTextScale(true);
        Bild(*panel);
        // LineHeight is compared with the measured height of that cell size, not with the cell
        // size itself.
        EXPECT_EQ(panel->LineHeight(), Zellenhoehe_Gemessen(fall.Hoehe)) << fall.Name;
    }
}

// ---- window creation ----

TEST(Panel3DTest, CreatingTheWindowTurnsTheCaptionIntoTheFirstLine)
{
    const struct {
        QString Caption;
        QStringList Zeilen;
        QStringList Danach;
    } faelle[] = {{"", {}, {""}}, {"Titel", {}, {"Titel"}}, {"Titel", {"Zeile"}, {"Zeile"}}};
    for (const auto& fall : faelle) {
        TPanel3D panel;
        panel.SetCaption(fall.Caption);
        panel.SetText(fall.Zeilen);
        // After ensurePolished, an empty caption has become one empty line, a caption the only
        // line when no lines were set, and lines already set are kept; the caption is empty in all
        // three cases.
        panel.ensurePolished();
        EXPECT_EQ(panel.Text().Zeilen(), fall.Danach) << fall.Caption.toStdString();
        EXPECT_TRUE(panel.Caption().isEmpty());
    }
}

} // namespace
