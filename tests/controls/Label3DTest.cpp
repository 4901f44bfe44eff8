/*
 * Exercises the 3D label widget with Google Test by grabbing labels into images and comparing them
 * with reference labels or with measured text sizes. Most tests build labels through Testlabel or
 * Festes_Label, so those pictures share the unsmoothed 20-pixel test font and blue text on silver,
 * which lets the blue pixels be counted, framed and compared after a shift. Expected sizes come
 * from Textgroesse and Zeilenhoehe, which both measure with Messschrift. The groups cover effect
 * styles, frame edges, auto-sizing, line lists, font scaling, vertical layout, setters,
 * transparency, parent colour, accelerators and the TTextStrings list with its owner repaints.
 */
#include "Bildpruefung.h"
#include "Fehler.h"
#include "Label3D.h"
#include "Panel3D.h"
#include "Schriften.h"
#include "TextZeichnen.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

QFont Testschrift()
{
    // A pixel size rather than a point size, so glyph sizes do not depend on the screen
    // resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    return font;
}

// Every expected size and offset below is derived from this font, not from Testschrift directly.
QFont Messschrift() { return Schrift_Mit_Qualitaet(Testschrift(), false); }

QSize Textgroesse(const QString& text)
{
    // With DT_CALCRECT, DrawText writes the measured extent back into r instead of drawing, so the
    // size of r afterwards is the result.
    QRect r(0, 0, 65, 17);
    DrawText(Messschrift(), text, r, DT_EXPANDTABS | DT_CALCRECT);
    return r.size();
}

// Height of one text line; expectations for several lines multiply it by the line count.
int Zeilenhoehe() { return QFontMetrics(Messschrift()).height(); }

// A label with the test font, blue letters on silver, drawn without smoothing.
std::unique_ptr<TLabel3D> Testlabel(const QString& caption, bool autoSize = true)
{
    auto label = std::make_unique<TLabel3D>();
    // AutoSize and font are set before the caption, so that with AutoSize on, the final SetCaption
    // fits the label to its text.
    label->SetAutoSize(autoSize);
    label->setFont(Testschrift());
    label->SetTextAntialiased(false);
    label->SetColor(clSilver);
    label->SetFontColor(clBlue);
    label->SetCaption(caption);
    return label;
}

std::unique_ptr<TLabel3D> Festes_Label(const QString& caption, QSize groesse)
{
    // AutoSize stays off so the given size holds, and pictures of different captions compare at
    // equal size.
    auto label = Testlabel(caption, false);
    label->resize(groesse);
    return label;
}

// The text colour that the image checks search for.
const QColor Blau = Farbe_Zu_QColor(clBlue);

QImage Bild(TLabel3D& label) { return label.grab().toImage(); }

// ---- effects ----

struct TKopie {
    // Offset of one drawn copy from the plain text, in pixels; negative values lie up or to the
    // left.
    int Dx;
    int Dy;
    TColor Farbe;
};

// One effect case: the style, shadow fill, width and enabled state applied to the label, and the
// copies it must draw, the last being the text itself in its final colour.
struct TEffektfall {
    const char* Name;
    TTextStyle Stil;
    bool Fuellen;
    int Weite;
    bool Aktiv;
    std::vector<TKopie> Kopien; // in drawing order
};

// Lets Google Test print a case by its name in failure messages.
void PrintTo(const TEffektfall& fall, std::ostream* os) { *os << fall.Name; }

// Turns the case's TColor copies into QColor ones and hands them, with the plain picture, the blue
// text colour and the silver face, to Kopien_Zusammensetzen.
QImage Erwartetes_Bild(const QImage& schlicht, const std::vector<TKopie>& kopien)
{
    std::vector<TFarbkopie> farbkopien;
    for (const TKopie& kopie : kopien)
        farbkopien.push_back({kopie.Dx, kopie.Dy, Farbe_Zu_QColor(kopie.Farbe)});
    return Kopien_Zusammensetzen(schlicht, Blau, Farbe_Zu_QColor(clSilver), farbkopien);
}

class EffektTest : public ::testing::TestWithParam<TEffektfall> {};

// shadowFilled draws every step from 1 to the width, shadowSingle only the step at the width. A
// disabled label ignores the style and draws a clBtnHighlight copy at (1, 1) under clBtnShadow
// text.
TEST_P(EffektTest, DrawsEachCopyAtItsOffsetUnderTheText)
{
    const TEffektfall& fall = GetParam();
    // Both labels share caption, size and the 5-pixel offsets, so only the effect differs, and
    // copies at -1 still fall inside the label.
    auto schlicht = Festes_Label("Ag&x", {120, 50});
    schlicht->SetTextOffsetHorz(5);
    schlicht->SetTextOffsetVert(5);
    auto label = Festes_Label("Ag&x", {120, 50});
    label->SetTextOffsetHorz(5);
    label->SetTextOffsetVert(5);
    label->SetTextStyle(fall.Stil);
    label->SetTextShadowFill(fall.Fuellen);
    label->SetTextShadowWidth(TTextShadowWidth(fall.Weite));
    label->setEnabled(fall.Aktiv);
    // Both sides are converted to RGB32 so the comparison sees colours, not the format the grab
    // returns.
    const QImage vorlage = schlicht->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Guards against an empty comparison: the plain label must show blue text.
    ASSERT_GT(Farbanzahl(vorlage, Blau), 0);
    EXPECT_EQ(label->grab().toImage().convertToFormat(QImage::Format_RGB32), Erwartetes_Bild(vorlage, fall.Kopien));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Stile, EffektTest,
    ::testing::Values(
        TEffektfall{"none", TTextStyle::taNone, true, 3, true, {{0, 0, clBlue}}},
        TEffektfall{"shadowFilled", TTextStyle::taShadow, true, 3, true,
                    {{1, 1, clGray}, {2, 2, clGray}, {3, 3, clGray}, {0, 0, clBlue}}},
        TEffektfall{"shadowSingle", TTextStyle::taShadow, false, 3, true, {{3, 3, clGray}, {0, 0, clBlue}}},
        TEffektfall{"shadowWidthOne", TTextStyle::taShadow, false, 1, true, {{1, 1, clGray}, {0, 0, clBlue}}},
        TEffektfall{"outer", TTextStyle::taOuter, true, 1, true, {{-1, -1, clWhite}, {1, 1, clBlack}, {0, 0, clBlue}}},
        TEffektfall{"inner", TTextStyle::taInner, true, 1, true, {{-1, -1, clBlack}, {1, 1, clWhite}, {0, 0, clBlue}}},
        TEffektfall{"disabledIgnoresStyle", TTextStyle::taShadow, true, 3, false,
                    {{1, 1, clBtnHighlight}, {0, 0, clBtnShadow}}}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

// ---- frame edge ----

struct TRandfall {
    // Einzug is how far the edge moves the text in; Ecke is the colour expected at pixel (0, 0).
    TLabelBorderStyle Stil;
    int Einzug;
    TColor Ecke;
};

TEST(Label3DTest, FrameEdgeIsDrawnAndMovesTheTextInByItsWidth)
{
    // sbsNone leaves the silver face in the corner and moves nothing; single, flat, lowered and
    // raised edges take 1 pixel, frame, in-frame and border edges 2.
    const TRandfall faelle[] = {
        {TLabelBorderStyle::sbsNone, 0, clSilver},         {TLabelBorderStyle::sbsSingle, 1, clWindowFrame},
        {TLabelBorderStyle::sbsFlat, 1, clBtnShadow},      {TLabelBorderStyle::sbsLowered, 1, clBtnShadow},
        {TLabelBorderStyle::sbsRaised, 1, clBtnHighlight}, {TLabelBorderStyle::sbsFrame, 2, cl3DLight},
        {TLabelBorderStyle::sbsInFrame, 2, clBtnShadow},   {TLabelBorderStyle::sbsBorder, 2, clBtnShadow},
    };
    const QImage ohne = Festes_Label("Hg", {80, 40})->grab().toImage();
    for (const TRandfall& fall : faelle) {
        auto label = Festes_Label("Hg", {80, 40});
        label->SetBorderStyle(fall.Stil);
        const QImage bild = label->grab().toImage();
        EXPECT_EQ(bild.pixelColor(0, 0), Farbe_Zu_QColor(fall.Ecke)) << int(fall.Stil);
        // The text must keep the shape of the unframed label, moved by Einzug in both directions.
        EXPECT_TRUE(Gleiche_Form_Verschoben(ohne, Blau, bild, Blau, {fall.Einzug, fall.Einzug})) << int(fall.Stil);
    }
}

TEST(Label3DTest, TextStartsTwoPixelsPlusOffsetFromTheLeft)
{
    auto label = Festes_Label("H", {80, 40});
    // Left end of the blue pixels with no offset, read before the offsets change.
    const int links = Farbrahmen(label->grab().toImage(), Blau).left();
    label->SetTextOffsetHorz(7);
    label->SetTextOffsetVert(3);
    const QImage versetzt = label->grab().toImage();
    // The offsets move the text by exactly (7, 3) against a fresh label without offsets.
    EXPECT_TRUE(Gleiche_Form_Verschoben(Festes_Label("H", {80, 40})->grab().toImage(), Blau, versetzt, Blau, {7, 3}));
    // Without any offset the text rectangle starts at x = 2; the glyph's own bearing comes on top.
    EXPECT_EQ(links, 2 + QFontMetrics(Messschrift()).leftBearing(u'H'));
}

// ---- auto size ----

struct TGroessenfall {
    // Zusatz is what the label must add to the measured text size.
    const char* Name;
    TTextStyle Stil;
    int OffsetHorz;
    int OffsetVert;
    int Schattenweite;
    TLabelBorderStyle Rand;
    QSize Zusatz;
};

void PrintTo(const TGroessenfall& fall, std::ostream* os) { *os << fall.Name; }

class AutoSizeTest : public ::testing::TestWithParam<TGroessenfall> {};

// The offsets count on both sides and the shadow width once, only for taShadow: shadowOffsets
// gives 2 * 5 + 1 = 11 and 2 * 2 + 1 = 5, plainOffsets gives 10 and 4. A relief style or a frame
// edge adds nothing.
TEST_P(AutoSizeTest, TakesTheTextSizePlusTheAdditions)
{
    const TGroessenfall& fall = GetParam();
    auto label = Testlabel("Tavelin");
    label->SetTextStyle(fall.Stil);
    label->SetBorderStyle(fall.Rand);
    label->SetTextOffsetHorz(TTextOffset(fall.OffsetHorz));
    label->SetTextOffsetVert(TTextOffset(fall.OffsetVert));
    label->SetTextShadowWidth(TTextShadowWidth(fall.Schattenweite));
    EXPECT_EQ(label->size(), Textgroesse("Tavelin") + fall.Zusatz);
}

INSTANTIATE_TEST_SUITE_P(
    Zusaetze, AutoSizeTest,
    ::testing::Values(
        TGroessenfall{"shadowOffsets", TTextStyle::taShadow, 5, 2, 1, TLabelBorderStyle::sbsNone, {11, 5}},
        TGroessenfall{"plainOffsets", TTextStyle::taNone, 5, 2, 1, TLabelBorderStyle::sbsNone, {10, 4}},
        TGroessenfall{"wideShadow", TTextStyle::taShadow, 0, 0, 3, TLabelBorderStyle::sbsNone, {3, 3}},
        TGroessenfall{"reliefAddsNothing", TTextStyle::taOuter, 0, 0, 3, TLabelBorderStyle::sbsNone, {0, 0}},
        TGroessenfall{"edgeIgnored", TTextStyle::taNone, 0, 0, 1, TLabelBorderStyle::sbsBorder, {0, 0}}),
    [](const auto& fall) { return std::string(fall.param.Name); });

TEST(Label3DTest, AutoSizeLabelShowsItsWholeText)
{
    const struct {
        TAlignment Ausrichtung;
        int Offset;
    } faelle[] = {{TAlignment::taLeftJustify, 0}, {TAlignment::taRightJustify, 0}, {TAlignment::taCenter, 4}};
    // Reference with room to spare; its text starts 2 pixels in.
    const QImage ganz = Bild(*Festes_Label("Wort", {200, 60}));
    for (const auto& fall : faelle) {
        auto label = Testlabel("Wort");
        // An auto-sized label puts the text at the offset itself, so against the reference it
        // moves by Offset - 2: -2 for left and right alignment, +2 for the centred case with
        // offset 4.
        label->SetAlignment(fall.Ausrichtung);
        label->SetTextOffsetHorz(TTextOffset(fall.Offset));
        // Placed at the offset, not 2 pixels further in: nothing is cut at the right.
        EXPECT_TRUE(Gleiche_Form_Verschoben(ganz, Blau, Bild(*label), Blau, {fall.Offset - 2, 0}))
            << int(fall.Ausrichtung);
    }
}

TEST(Label3DTest, WordWrapMeasuresAgainstThePresentWidth)
{
    auto label = Testlabel("Wort", false);
    // Room for two words plus 3 pixels, so five words wrap as 2 + 2 + 1 into three lines, and the
    // fitted width is that of two words without the spare 3 pixels.
    label->resize(Textgroesse("Wort Wort").width() + 3, 20);
    label->SetCaption("Wort Wort Wort Wort Wort");
    label->SetWordWrap(true);
    label->SetAutoSize(true);
    EXPECT_EQ(label->size(), QSize(Textgroesse("Wort Wort").width(), 3 * Zeilenhoehe()));
}

TEST(Label3DTest, RightJustifiedLabelKeepsItsTextEndAndGrowsRight)
{
    const struct {
        int Offset;
        TTextStyle Stil;
        int Zusatz;
    } faelle[] = {{0, TTextStyle::taNone, 0}, {5, TTextStyle::taShadow, 12}};
    const int breite = Textgroesse("Punkte").width();
    for (const auto& fall : faelle) {
        auto label = Testlabel("Punkte", false);
        // The label spans x = 100 to 300 before AutoSize. The text end must stay at 300 while the
        // additions grow to the right: with offset 5 and shadow width 2, Zusatz is 2 * 5 + 2 = 12,
        // so the right edge ends at 312 and x is 300 - breite.
        label->setGeometry(100, 10, 200, 30);
        label->SetAlignment(TAlignment::taRightJustify);
        label->SetTextStyle(fall.Stil);
        label->SetTextShadowWidth(2);
        label->SetTextOffsetHorz(TTextOffset(fall.Offset));
        label->SetAutoSize(true);
        EXPECT_EQ(label->x(), 100 + 200 - breite) << fall.Offset;
        EXPECT_EQ(label->x() + label->width(), 300 + fall.Zusatz) << fall.Offset;
    }
}

// An empty caption and a lone ampersand read as a prefix both measure one space wide and one line
// high; with the prefix off, the ampersand itself is measured. Trailing CR LF pairs add no line,
// two lines give two line heights, and a list of one empty line measures 0 x 0.
TEST(Label3DTest, MeasuresEmptyAndAmpersandAsOneLineAndIgnoresTrailingBreaks)
{
    const struct {
        const char* Name;
        QString Caption;
        bool Praefix;
        QStringList Zeilen;
        QSize Groesse;
    } faelle[] = {
        {"empty", "", true, {}, {Textgroesse(" ").width(), Zeilenhoehe()}},
        {"ampersand", "&", true, {}, {Textgroesse(" ").width(), Zeilenhoehe()}},
        {"ampersandShown", "&", false, {}, {QFontMetrics(Messschrift()).horizontalAdvance(u'&'), Zeilenhoehe()}},
        {"trailingBreaks", "Abc\r\n\r\n", true, {}, Textgroesse("Abc")},
        {"linesNoExtraLine", "Caption", true, {"Abc", "Ab"}, {Textgroesse("Abc").width(), 2 * Zeilenhoehe()}},
        {"onlyBreaks", "Caption", true, {""}, {0, 0}},
    };
    for (const auto& fall : faelle) {
        auto label = Testlabel("");
        label->SetShowAccelChar(fall.Praefix); // repaints only: the caption below is measured
        label->SetCaption(fall.Caption);
        // Lines, when given, replace the caption for measuring.
        if (!fall.Zeilen.isEmpty())
            label->SetText(fall.Zeilen);
        EXPECT_EQ(label->size(), fall.Groesse) << fall.Name;
    }
}

// ---- text lines ----

TEST(Label3DTest, LinesReplaceTheCaptionUntilTheListIsEmptied)
{
    // A label with a line list looks like a label whose caption is that line; clearing the list
    // brings the caption back.
    auto label = Festes_Label("Caption", {120, 60});
    label->Text().Add("Zeile");
    EXPECT_EQ(Bild(*label), Bild(*Festes_Label("Zeile", {120, 60})));
    label->Text().Clear();
    EXPECT_EQ(Bild(*label), Bild(*Festes_Label("Caption", {120, 60})));
}

TEST(Label3DTest, ChangingTheListKeepsTheSizeAssigningItResizes)
{
    auto label = Testlabel("A");
    const QSize vorher = label->size();
    // Editing the list through Text() does not refit, so the size stays; SetText fits to the
    // longest line and two line heights.
    label->Text().Add("Eine lange Zeile");
    label->Text().Insert(0, "Noch eine");
    EXPECT_EQ(label->size(), vorher);
    label->SetText({"Eine lange Zeile", "Noch eine"});
    EXPECT_EQ(label->size(), QSize(Textgroesse("Eine lange Zeile").width(), 2 * Zeilenhoehe()));
}

class Malzaehler : public QWidget {
public:
    // Paint events since the test last reset the count.
    int Malungen = 0;

protected:
    // Counts only; nothing is drawn.
    void paintEvent(QPaintEvent*) override { ++Malungen; }
};

TEST(TTextStringsTest, RepaintsItsOwnerOnExactlyTheFourOperations)
{
    Malzaehler besitzer;
    besitzer.resize(50, 20);
    besitzer.show();
    // Waits until the owner is on screen, since a hidden widget gets no paint events.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&besitzer));
    TTextStrings liste(&besitzer);
    // Add returns the new line's index, 0 and then 1. Add, Insert, Delete and Clear must repaint
    // the owner; Put and Sort must not.
    const struct {
        const char* Name;
        std::function<void()> Aenderung;
        bool Malt;
    } faelle[] = {
        {"Add", [&] { EXPECT_EQ(liste.Add("b"), 0); }, true},
        {"AddSecond", [&] { EXPECT_EQ(liste.Add("a"), 1); }, true},
        {"Insert", [&] { liste.Insert(0, "c"); }, true},
        {"Put", [&] { liste.Put(0, "d"); }, false},
        {"Sort", [&] { liste.Sort(); }, false},
        {"Delete", [&] { liste.Delete(1); }, true},
        {"Clear", [&] { liste.Clear(); }, true},
    };
    for (const auto& fall : faelle) {
        // Flushes paints still pending from the previous step so they are not counted for this
        // one.
        QApplication::processEvents();
        besitzer.Malungen = 0;
        fall.Aenderung();
        QApplication::processEvents();
        EXPECT_EQ(besitzer.Malungen > 0, fall.Malt) << fall.Name;
    }
}

TEST(TTextStringsTest, IndexOutsideTheListRaises)
{
    // The list is used here with no owner at all.
    TTextStrings liste(nullptr);
    liste.Add("a");
    // With one line, index 1 is out of range for Delete and -1 for Put; Insert takes indices up to
    // the count, so 2 raises while 1 appends.
    EXPECT_THROW(liste.Delete(1), TFehler);
    EXPECT_THROW(liste.Insert(2, "x"), TFehler);
    EXPECT_THROW(liste.Put(-1, "x"), TFehler);
    liste.Insert(1, "b");
    EXPECT_EQ(liste.Zeilen(), QStringList({"a", "b"}));
}

// ---- scaling and layout ----

// The size the scaling rule gives: the pixel height of the first point size at which the text
// reaches the text rectangle's right or bottom edge.
int Erwartete_Groesse(const QString& text, QSize textflaeche)
{
    // Each point size is turned into pixels before measuring, so the result is always a pixel
    // height that some whole point size gives.
    for (int punkte = 1;; ++punkte) {
        const int groesse = Punkte_Zu_Pixeln(punkte);
        QFont font = Messschrift();
        font.setPixelSize(groesse);
        QRect r(0, 0, textflaeche.width(), textflaeche.height());
        DrawText(font, text, r, DT_EXPANDTABS | DT_CALCRECT);
        // Reaching either edge is enough; the first point size that does is taken, not the last
        // one that still fits.
        if (r.width() >= textflaeche.width() || r.height() >= textflaeche.height())
            return groesse;
    }
}

TEST(Label3DTest, TextScaleUsesTheFirstSizeThatReachesAnEdge)
{
    // The text area is the label less 4 pixels in width at full height, hence 124 to 120 and 404
    // to 400; a 3 x 3 label stops at pixel size 1.
    const struct {
        QSize Label;
        int Groesse;
    } faelle[] = {
        {{124, 60}, Erwartete_Groesse("Abc", {120, 60})}, // stopped by the width
        {{404, 30}, Erwartete_Groesse("Abc", {400, 30})}, // stopped by the height
        {{3, 3}, 1},                                      // too small even for the first size
    };
    for (const auto& fall : faelle) {
        auto label = Festes_Label("Abc", fall.Label);
        label->SetTextScale(true);
        const QImage skaliert = Bild(*label);
        // WorkFont is read after Bild, which has painted the label.
        EXPECT_EQ(label->WorkFont().pixelSize(), fall.Groesse) << fall.Label.width();
        QFont font = Testschrift();
        font.setPixelSize(fall.Groesse);
        // A label given the expected pixel size directly must look the same as the scaled one.
        auto vergleich = Festes_Label("Abc", fall.Label);
        vergleich->setFont(font);
        EXPECT_EQ(skaliert, Bild(*vergleich)) << fall.Label.width();
    }
}

// The font grows a point at a time, so some pixel heights are never taken: 2, 6, 10, 14, ...
TEST(Label3DTest, TextScaleGrowsByPointsNotByPixels)
{
    // Every pixel size that scaling picks for heights from 4 to 40.
    std::set<int> genommen;
    for (int hoehe = 4; hoehe <= 40; ++hoehe) {
        auto label = Festes_Label("Abc", {1000, hoehe});
        label->SetTextScale(true);
        Bild(*label);
        // 996 is the 1000-pixel width less the 4 the text area gives up, so only the height stops
        // the growth.
        EXPECT_EQ(label->WorkFont().pixelSize(), Erwartete_Groesse("Abc", {996, hoehe})) << hoehe;
        genommen.insert(label->WorkFont().pixelSize());
    }
    for (const int nie : {2, 6, 10, 14, 18, 22, 26, 30})
        EXPECT_EQ(genommen.count(nie), 0u) << nie;
    // More than 15 distinct sizes show that scaling followed the height.
    EXPECT_GT(genommen.size(), 15u);
}

TEST(Label3DTest, TextScaleOnATextOfOnlyBreaksStaysAtTheFirstSize)
{
    auto label = Festes_Label("Caption", {100, 40});
    // One empty line leaves nothing to reach an edge, so scaling stays at pixel size 1 and no blue
    // is drawn.
    label->SetText({""});
    label->SetTextScale(true);
    EXPECT_EQ(Farbanzahl(Bild(*label), Blau), 0);
    EXPECT_EQ(label->WorkFont().pixelSize(), 1);
}

TEST(Label3DTest, LayoutMovesTheTextDownByTheSpareSpaceOrHalfOfItTruncated)
{
    const struct {
        TTextLayout Layout;
        int Frei;
        int Verschiebung;
    } faelle[] = {{TTextLayout::tlCenter, 1, 0},
                  {TTextLayout::tlCenter, 3, 1},
                  {TTextLayout::tlCenter, 4, 2},
                  {TTextLayout::tlBottom, 1, 1},
                  {TTextLayout::tlBottom, 5, 5}};
    for (const auto& fall : faelle) {
        // One line high plus Frei spare pixels. Centring moves by Frei / 2 truncated (1 to 0, 3 to
        // 1, 4 to 2), bottom layout by all of Frei.
        const QSize groesse(60, Zeilenhoehe() + fall.Frei);
        auto label = Festes_Label("Hg", groesse);
        label->SetLayout(fall.Layout);
        EXPECT_TRUE(Gleiche_Form_Verschoben(Bild(*Festes_Label("Hg", groesse)), Blau, Bild(*label), Blau,
                                            {0, fall.Verschiebung}))
            << int(fall.Layout) << " " << fall.Frei;
    }
}

// ---- setters ----

TEST(Label3DTest, SwitchingAutoSizeOffSwitchesTextScaleOffButKeepsTheScaledFont)
{
    auto label = Festes_Label("Abc", {200, 60});
    label->SetAutoSize(true);
    // Turning AutoSize on fits the label to its text, so it is resized back to give scaling room.
    label->resize(200, 60);
    label->SetTextScale(true);
    Bild(*label);
    const int skaliert = label->WorkFont().pixelSize();
    // The scaled size must differ from the font's own 20 pixels, or kept and reset could not be
    // told apart below.
    ASSERT_NE(skaliert, 20);
    // AutoSize off clears TextScale but leaves WorkFont at the scaled size; TextScale can be set
    // again with AutoSize off and survives AutoSize on, and only SetTextScale(false) brings
    // WorkFont back to 20.
    label->SetAutoSize(false);
    EXPECT_FALSE(label->TextScale());
    EXPECT_EQ(label->WorkFont().pixelSize(), skaliert);
    label->SetTextScale(true);
    label->SetAutoSize(true);
    EXPECT_TRUE(label->TextScale());
    label->SetTextScale(false);
    EXPECT_EQ(label->WorkFont().pixelSize(), 20);
}

TEST(Label3DTest, SettersThatResizeDoSoOnlyWhenTheyShould)
{
    // Passt_An says whether the setter must refit. The shadow width refits even when unchanged, an
    // unchanged offset does not but a changed one does; the style alone never refits, while font
    // colour, font and whole text do.
    const struct {
        const char* Name;
        std::function<void(TLabel3D&)> Setzen;
        bool Passt_An;
    } faelle[] = {
        {"shadowWidthUnchanged", [](TLabel3D& l) { l.SetTextShadowWidth(l.TextShadowWidth()); }, true},
        {"offsetUnchanged", [](TLabel3D& l) { l.SetTextOffsetHorz(l.TextOffsetHorz()); }, false},
        {"offsetChanged", [](TLabel3D& l) { l.SetTextOffsetHorz(0); }, true},
        {"wordWrapChanged", [](TLabel3D& l) { l.SetWordWrap(true); }, true},
        {"styleDoesNotResize", [](TLabel3D& l) { l.SetTextStyle(TTextStyle::taShadow); }, false},
        {"fontColour", [](TLabel3D& l) { l.SetFontColor(clRed); }, true},
        {"font", [](TLabel3D& l) { l.setFont(QFont("Arial", 12)); }, true},
        {"wholeText", [](TLabel3D& l) { l.SetText({"Abc"}); }, true},
    };
    for (const auto& fall : faelle) {
        auto label = Testlabel("Abc");
        // Offset 1 makes the later SetTextOffsetHorz(0) a real change.
        label->SetTextOffsetHorz(1);
        label->resize(300, 100);
        fall.Setzen(*label);
        // A fitted label is never 300 x 100.
        EXPECT_EQ(label->size() != QSize(300, 100), fall.Passt_An) << fall.Name;
    }
}

// ---- transparency ----

TEST(Label3DTest, TransparentLabelLetsTheParentShowThrough)
{
    QWidget eltern;
    eltern.resize(60, 40);
    eltern.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    eltern.setPalette(palette);
    auto* label = new TLabel3D(&eltern);
    label->SetAutoSize(false);
    label->setGeometry(10, 10, 30, 20);
    label->SetColor(clBtnFace);
    EXPECT_FALSE(label->Transparent());
    // (20, 20) lies inside the label at 10..40 by 10..30, so the parent's grab shows the label's
    // face there until the label turns transparent and the red parent shows through.
    EXPECT_EQ(eltern.grab().toImage().pixelColor(20, 20), Farbe_Zu_QColor(clBtnFace));
    label->SetTransparent(true);
    EXPECT_EQ(eltern.grab().toImage().pixelColor(20, 20), QColor(Qt::red));
    // A transparent label must not claim to paint its whole area.
    EXPECT_FALSE(label->testAttribute(Qt::WA_OpaquePaintEvent));
}

// ---- colour ----

TEST(Label3DTest, ColourFollowsTheParentUntilItIsSet)
{
    // Sets the Window role, which the label takes its colour from while following its parent.
    const auto farbe_setzen = [](QWidget& widget, QColor farbe) {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, farbe);
        widget.setPalette(palette);
    };
    QWidget eltern;
    eltern.resize(60, 40);
    farbe_setzen(eltern, Qt::red);
    auto* label = new TLabel3D(&eltern);
    label->SetAutoSize(false);
    label->setGeometry(10, 10, 30, 20);
    // A new label follows its parent: Color reports the parent's red, it draws with it, and later
    // parent changes show at once.
    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(label->Color(), clRed);
    EXPECT_EQ(Bild(*label).pixelColor(5, 5), QColor(Qt::red));
    farbe_setzen(eltern, Qt::green);
    EXPECT_EQ(Bild(*label).pixelColor(5, 5), QColor(Qt::green));

    // An explicit colour ends the following, so parent changes are ignored until
    // SetParentColor(true).
    label->SetColor(clBlue);
    EXPECT_FALSE(label->ParentColor());
    farbe_setzen(eltern, Qt::yellow);
    EXPECT_EQ(label->Color(), clBlue);
    EXPECT_EQ(Bild(*label).pixelColor(5, 5), Blau);
    label->SetParentColor(true);
    EXPECT_EQ(Bild(*label).pixelColor(5, 5), QColor(Qt::yellow));

    // On a panel, the panel's colour.
    TPanel3D panel;
    panel.SetColor(clSilver);
    label->setParent(&panel);
    EXPECT_EQ(label->Color(), clSilver);
    EXPECT_EQ(Bild(*label).pixelColor(5, 5), Farbe_Zu_QColor(clSilver));
}

// ---- accelerator ----

TEST(Label3DTest, AcceleratorMovesTheFocusToTheFocusControl)
{
    // Only an enabled label that shows its prefix moves the focus; Alt with Shift still matches
    // the N of "&Name".
    const struct {
        bool Aktiv;
        bool Praefix;
        Qt::KeyboardModifiers Umschalter;
        bool Fokus;
    } faelle[] = {{true, true, Qt::AltModifier, true},
                  {true, true, Qt::AltModifier | Qt::ShiftModifier, true}, // the letter without regard to case
                  {false, true, Qt::AltModifier, false},
                  {true, false, Qt::AltModifier, false}};
    for (const auto& fall : faelle) {
        // A fresh window for each case, so focus from an earlier case cannot carry over.
        QWidget fenster;
        auto* erstes = new QLineEdit(&fenster);
        auto* label = new TLabel3D(&fenster);
        auto* ziel = new QLineEdit(&fenster);
        ziel->move(0, 40);
        label->SetCaption("&Name");
        label->SetFocusControl(ziel);
        label->setEnabled(fall.Aktiv);
        label->SetShowAccelChar(fall.Praefix);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
        // Focus starts on another edit so that a move to ziel can be seen.
        erstes->setFocus();
        QTest::keyClick(&fenster, Qt::Key_N, fall.Umschalter);
        EXPECT_EQ(ziel->hasFocus(), fall.Fokus) << fall.Aktiv << fall.Praefix << fall.Umschalter;
    }
}

TEST(Label3DTest, ForgetsADestroyedFocusControl)
{
    TLabel3D label;
    auto* ziel = new QLineEdit;
    label.SetFocusControl(ziel);
    // Deleting the target must clear FocusControl.
    delete ziel;
    EXPECT_EQ(label.FocusControl(), nullptr);
}

} // namespace
