/*
 * Tests how the progress bar draws itself. Each case sets up a TProgBar, sets a position, grabs
 * the widget as an image and checks it in one of two ways. The first way compares the runs of
 * bar-coloured pixels along one row, or along one column of a vertical bar, with expected runs
 * built by Segmente, Segmente_Aufwaerts and Plus. The second way compares single frame and corner
 * pixels with a named colour or with the palette background. Three further tests cover Min, a bar
 * of zero thickness and NearestInt's rounding.
 */
#include "ProgBar.h"

#include <QImage>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <utility>
#include <vector>

namespace {

using TLaeufe = std::vector<std::pair<int, int>>;

// Farbe_Zu_QColor turns the TColor into a QColor, whose rgb() also carries an alpha byte, so
// callers mask it off before comparing.
QRgb Rgb(TColor farbe) { return Farbe_Zu_QColor(farbe).rgb(); }

// The runs of one colour along a row (or a column), first and last pixel of each.
TLaeufe Laeufe(const QImage& bild, int linie, bool spalte, QRgb farbe)
{
    TLaeufe laeufe;
    const int laenge = spalte ? bild.height() : bild.width();
    for (int i = 0; i < laenge; ++i) {
        const QRgb pixel = spalte ? bild.pixel(linie, i) : bild.pixel(i, linie);
        // Only the red, green and blue bytes are compared, so a pixel matches whatever alpha the
        // grab or the colour conversion gives it.
        if ((pixel & 0xFFFFFF) != (farbe & 0xFFFFFF))
            continue;
        // A pixel right after the current run's last pixel extends that run; any gap starts a new
        // one. Pixels 2 to 6 and 10 to 14 give {2, 6} and {10, 14}.
        if (!laeufe.empty() && laeufe.back().second == i - 1)
            laeufe.back().second = i;
        else
            laeufe.emplace_back(i, i);
    }
    return laeufe;
}

// Segments of `breite` filled pixels every `teilung` pixels, `anzahl` of them from `start`.
TLaeufe Segmente(int start, int anzahl, int teilung, int breite)
{
    TLaeufe laeufe;
    for (int k = 0; k < anzahl; ++k)
        laeufe.emplace_back(start + k * teilung, start + k * teilung + breite - 1);
    return laeufe;
}

// Vertical segments grow upwards: the runs of a column are listed from the top.
TLaeufe Segmente_Aufwaerts(int unten, int anzahl, int teilung, int breite)
{
    TLaeufe laeufe;
    for (int k = anzahl - 1; k >= 0; --k)
        laeufe.emplace_back(unten - k * teilung - breite + 1, unten - k * teilung);
    return laeufe;
}

// The runs with one more, kept in order along the line.
TLaeufe Plus(TLaeufe laeufe, std::pair<int, int> lauf)
{
    laeufe.push_back(lauf);
    // Pairs sort by their first pixel, so a cut-off segment such as {2, 3} at the top of a
    // vertical bar lands before all the others.
    std::sort(laeufe.begin(), laeufe.end());
    return laeufe;
}

// Sets up a wide, flat, smooth bar with maximum 46 and no outer border. The cases expect its fill
// to start at x = 3 and to reach x = 276 at full position.
void Splash(TProgBar& bar)
{
    bar.resize(280, 13);
    bar.SetBarColor(clBlue);
    bar.SetBarStyle(TProgBarBorderStyle::sbsLowered);
    bar.SetBorderStyle(TProgBarBorderStyle::sbsNone);
    bar.SetMax(46);
    bar.SetSmooth(true);
}

void Stehend(TProgBar& bar)
{
    bar.resize(13, 150);
    bar.SetOrientation(TBarOrientation::pbVertikal);
}

// The bar set up and at the position, as it appears on the screen.
QImage Zeichnen(TProgBar& bar, const std::function<void(TProgBar&)>& einrichten, int position)
{
    // An empty function leaves the bar as constructed, which is how the "Default" cases test the
    // default settings.
    if (einrichten)
        einrichten(bar);
    // The setup runs before the position is set, so a case's maximum and orientation are already
    // in place when the position is applied and drawn.
    bar.SetPosition(position);
    // grab() paints the widget into a pixmap; converting it to a QImage makes single pixels
    // readable.
    return bar.grab().toImage();
}

struct TBalkenFall {
    const char* Name;
    std::function<void(TProgBar&)> Einrichten;
    int Position;
    int Linie; // the row scanned, or the column of a vertical bar
    // The expected runs in order along the line; an empty list means no pixel of the bar colour on
    // that line.
    TLaeufe Erwartet;
};

// Lets gtest print a failing case by its name.
void PrintTo(const TBalkenFall& fall, std::ostream* os) { *os << fall.Name; }

class ProgBarFuellung : public ::testing::TestWithParam<TBalkenFall> {};

TEST_P(ProgBarFuellung, DrawsTheBarAsRunsOfBarColor)
{
    const TBalkenFall& fall = GetParam();
    TProgBar bar;
    const QImage bild = Zeichnen(bar, fall.Einrichten, fall.Position);
    // The scan direction is read back from the bar, so it follows whatever orientation the setup
    // left.
    const bool vertikal = bar.Orientation() == TBarOrientation::pbVertikal;
    // The bar colour is also read from the bar, so a case such as Splash, which sets blue, is
    // checked in that colour.
    EXPECT_EQ(Laeufe(bild, fall.Linie, vertikal, Rgb(bar.BarColor())), fall.Erwartet);
}

// clang-format off
const TBalkenFall Balkenfaelle[] = {
    {"Default50", nullptr, 50, 6, Segmente(2, 10, 8, 5)},
    {"Default100", nullptr, 100, 6, Plus(Segmente(2, 18, 8, 5), {146, 147})},
    {"Default1DrawsFirstSegment", nullptr, 1, 6, {{2, 6}}},
    {"DefaultAcross", nullptr, 50, 2, Segmente(2, 10, 8, 5)},
    {"DefaultAcrossLastRow", nullptr, 50, 10, Segmente(2, 10, 8, 5)},
    {"DefaultOutsideInset", nullptr, 50, 11, {}},
    {"MaxZero", [](TProgBar& b) { b.SetMax(0); }, 50, 6, {}},
    {"PositionZero", nullptr, 0, 6, {}},
    {"Splash1", Splash, 1, 6, {{3, 5}}},
    {"Splash46", Splash, 46, 6, {{3, 276}}},
    {"SplashTopRow", Splash, 46, 3, {{3, 276}}},
    {"SplashBottomRow", Splash, 46, 9, {{3, 276}}},
    {"AboveMaxSmoothCutAtEdge", [](TProgBar& b) { b.SetSmooth(true); }, 200, 6, {{2, 149}}},
    {"AboveMaxSegmented", nullptr, 200, 6, Plus(Segmente(2, 18, 8, 5), {146, 147})},
    {"FarAboveMaxEnds", nullptr, INT_MAX, 6, Plus(Segmente(2, 18, 8, 5), {146, 147})},
    {"Vertical50", Stehend, 50, 6, Segmente_Aufwaerts(147, 10, 8, 5)},
    {"Vertical100CutAtTop", Stehend, 100, 6, Plus(Segmente_Aufwaerts(147, 18, 8, 5), {2, 3})},
    {"VerticalFarAboveMaxEnds", Stehend, INT_MAX, 6, Plus(Segmente_Aufwaerts(147, 18, 8, 5), {2, 3})},
    {"VerticalSmooth", [](TProgBar& b) { Stehend(b); b.SetSmooth(true); }, 50, 6, {{74, 147}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faelle, ProgBarFuellung, ::testing::ValuesIn(Balkenfaelle),
                         [](const auto& fall) { return std::string(fall.param.Name); });

// Pixels of frames and corners; no colour means the background.
struct TPixelFall {
    const char* Name;
    std::function<void(TProgBar&)> Einrichten;
    int Position;
    // Each point is paired with its expected colour; an empty optional stands for the widget's
    // background.
    std::vector<std::pair<QPoint, std::optional<TColor>>> Pixel;
};

void PrintTo(const TPixelFall& fall, std::ostream* os) { *os << fall.Name; }

class ProgBarRahmen : public ::testing::TestWithParam<TPixelFall> {};

TEST_P(ProgBarRahmen, DrawsFramesWithTheLineRule)
{
    const TPixelFall& fall = GetParam();
    TProgBar bar;
    const QImage bild = Zeichnen(bar, fall.Einrichten, fall.Position);
    // The background is taken from the palette colour of the role the widget paints its background
    // with.
    const QRgb hintergrund = bar.palette().color(bar.backgroundRole()).rgb();
    for (const auto& [punkt, farbe] : fall.Pixel)
        EXPECT_EQ(bild.pixel(punkt) & 0xFFFFFF, (farbe ? Rgb(*farbe) : hintergrund) & 0xFFFFFF)
            << "at " << punkt.x() << "," << punkt.y();
}

void Rand(TProgBar& bar, TProgBarBorderStyle stil) { bar.SetBorderStyle(stil); }

// clang-format off
const TPixelFall Pixelfaelle[] = {
    {"ControlLowered", nullptr, 0,
     {{{0, 0}, clBtnShadow}, {{148, 0}, clBtnShadow}, {{149, 0}, {}}, {{0, 12}, clBtnShadow},
      {{0, 6}, clBtnShadow}, {{75, 12}, clBtnHighlight}, {{149, 12}, clBtnHighlight},
      {{149, 1}, clBtnHighlight}, {{75, 6}, {}}}},
    {"ControlRaised", [](TProgBar& b) { Rand(b, TProgBarBorderStyle::sbsRaised); }, 0,
     {{{0, 0}, clBtnHighlight}, {{148, 0}, clBtnHighlight}, {{149, 0}, {}}, {{0, 12}, clBtnHighlight},
      {{75, 12}, clBtnShadow}, {{149, 12}, clBtnShadow}, {{149, 1}, clBtnShadow}}},
    {"ControlSingle", [](TProgBar& b) { Rand(b, TProgBarBorderStyle::sbsSingle); }, 0,
     {{{0, 0}, clBlack}, {{149, 0}, clBlack}, {{149, 12}, clBlack}, {{0, 12}, clBlack},
      {{75, 12}, clBlack}, {{1, 1}, {}}}},
    {"ControlNone", [](TProgBar& b) { Rand(b, TProgBarBorderStyle::sbsNone); }, 0,
     {{{0, 0}, {}}, {{149, 12}, {}}, {{0, 12}, {}}}},
    {"SplashBarLowered", Splash, 1,
     {{{2, 2}, clBtnShadow}, {{5, 2}, clBtnShadow}, {{6, 2}, {}}, {{2, 3}, clBtnShadow},
      {{2, 10}, clBtnShadow}, {{3, 10}, clBtnHighlight}, {{6, 10}, clBtnHighlight},
      {{6, 3}, clBtnHighlight}, {{3, 3}, clBlue}, {{5, 9}, clBlue}, {{7, 6}, {}}, {{0, 0}, {}}}},
    {"SplashFullFrameEndsAtEdge", Splash, 46,
     {{{276, 3}, clBlue}, {{277, 3}, clBtnHighlight}, {{277, 10}, clBtnHighlight}, {{277, 2}, {}},
      {{278, 6}, {}}}},
    {"SegmentFramesSingle",
     [](TProgBar& b) { b.SetBarStyle(TProgBarBorderStyle::sbsSingle); }, 1,
     // Inset 3, pitch 8: the first segment fills x 3 to 7, its frame runs from (2, 2) to (8, 10).
     {{{2, 2}, clBlack}, {{8, 2}, clBlack}, {{8, 10}, clBlack}, {{2, 10}, clBlack},
      {{3, 3}, clActiveCaption}, {{7, 9}, clActiveCaption}, {{9, 6}, {}}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Faelle, ProgBarRahmen, ::testing::ValuesIn(Pixelfaelle),
                         [](const auto& fall) { return std::string(fall.param.Name); });

TEST(ProgBar, MinTakesNoPartInDrawing)
{
    TProgBar bar;
    bar.SetPosition(37);
    // The image at position 37 is kept, and the image after raising Min to 60 must match it pixel
    // for pixel.
    const QImage vorher = bar.grab().toImage();
    bar.SetMin(60);
    EXPECT_EQ(bar.grab().toImage(), vorher);
}

TEST(ProgBar, ZeroThicknessEndsTheSegmentLoop)
{
    for (const auto orientierung : {TBarOrientation::pbHorizontal, TBarOrientation::pbVertikal}) {
        TProgBar bar;
        bar.SetOrientation(orientierung);
        // The thickness across the bar is zero: a height of 0 for a horizontal bar, a width of 0
        // for a vertical one.
        bar.resize(orientierung == TBarOrientation::pbHorizontal ? QSize(150, 0) : QSize(0, 150));
        bar.SetPosition(50);
        EXPECT_TRUE(bar.Bild().isNull()); // returns at all: a pitch of 0 must not loop forever
    }
}

TEST(ProgBar, NearestIntRoundsHalfToEven)
{
    // The values ending in .5 check that ties go to the even neighbour, e.g. 2.5 gives 2 and -1.5
    // gives -2. The others check plain rounding, e.g. 73.99 gives 74 and -6.2 gives -6.
    const std::pair<long double, long long> faelle[] = {{0.5L, 0},   {1.5L, 2}, {2.5L, 2},    {-0.5L, 0},
                                                        {-1.5L, -2}, {7.8L, 8}, {73.99L, 74}, {-6.2L, -6}};
    for (const auto& [wert, erwartet] : faelle)
        EXPECT_EQ(NearestInt(wert), erwartet) << static_cast<double>(wert);
}

} // namespace
