/*
 * Checks every pixel that DrawEdge and Frame3D paint into a small image against a model of
 * one-pixel rings, counted from the outside in. Each ring has one colour for its top row and left
 * column and another for its bottom row and right column. Pixels inside all the rings must keep
 * the background colour. The tests also check how far the rectangle is moved inwards.
 */
#include "Bildpruefung.h"
#include "Kanten.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

const QColor Hintergrund(255, 0, 255);

// The colours of one ring: top row and left column, then bottom row and right column.
struct TRingfarben {
    TColor Oben;
    TColor Unten;
};

struct TKantenfall {
    const char* Name;
    unsigned Edge;
    unsigned Flags;
    std::vector<TRingfarben> Ringe;
};

// The colour a ring of that rectangle gives the pixel, or none when the pixel is not on the ring.
std::optional<QColor> Ringpixel(const QRect& r, TRingfarben farben, QPoint p)
{
    // Bottom and right are tested first, so the two corners shared with top or left take the Unten
    // colour. In a 9×7 rectangle, the pixel (0,6) is bottom-left and gets Unten.
    if (p.y() == r.bottom() || p.x() == r.right())
        return Farbe_Zu_QColor(farben.Unten);
    if (p.y() == r.top() || p.x() == r.left())
        return Farbe_Zu_QColor(farben.Oben);
    return std::nullopt;
}

QColor Erwartet(const std::vector<TRingfarben>& ringe, QSize groesse, QPoint p)
{
    // Each ring lies one pixel further in than the ring before it.
    QRect r(QPoint(0, 0), groesse);
    for (const TRingfarben& ring : ringe) {
        if (auto farbe = Ringpixel(r, ring, p))
            return *farbe;
        r.adjust(1, 1, -1, -1);
    }
    return Hintergrund;
}

void Pruefe_Ringe(const QImage& bild, const std::vector<TRingfarben>& ringe)
{
    // ASSERT_EQ ends the check at the first wrong pixel instead of reporting every one.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            ASSERT_EQ(bild.pixelColor(x, y), Erwartet(ringe, bild.size(), {x, y})) << "at " << x << "," << y;
}

void PrintTo(const TKantenfall& fall, std::ostream* os) { *os << fall.Name; }

class DrawEdgeTest : public ::testing::TestWithParam<TKantenfall> {};

TEST_P(DrawEdgeTest, SetsExactPixelsAndAdjustsByTheEdgeWidth)
{
    const TKantenfall& fall = GetParam();
    QImage bild = Leeres_Bild({9, 7}, Hintergrund);
    QRect r = bild.rect();
    {
        QPainter p(&bild);
        // BF_ADJUST has to move r in by one pixel per ring: with two rings, the 9×7 image leaves r
        // at (2,2), 5×3.
        DrawEdge(p, r, fall.Edge, fall.Flags | BF_RECT | BF_ADJUST);
    }
    Pruefe_Ringe(bild, fall.Ringe);
    const int breite = int(fall.Ringe.size());
    EXPECT_EQ(r, bild.rect().adjusted(breite, breite, -breite, -breite));
}

INSTANTIATE_TEST_SUITE_P(
    Stile, DrawEdgeTest,
    ::testing::Values(
        TKantenfall{"raisedOuter", BDR_RAISEDOUTER, 0, {{cl3DLight, cl3DDkShadow}}},
        TKantenfall{"sunkenOuter", BDR_SUNKENOUTER, 0, {{clBtnShadow, clBtnHighlight}}},
        TKantenfall{"raisedInner", BDR_RAISEDINNER, 0, {{clBtnHighlight, clBtnShadow}}},
        TKantenfall{"monoSingle", BDR_RAISEDOUTER, BF_MONO, {{clWindowFrame, clWindowFrame}}},
        TKantenfall{"flat", BDR_RAISEDOUTER, BF_FLAT, {{clBtnShadow, clBtnShadow}}},
        TKantenfall{"bump", EDGE_BUMP, 0, {{cl3DLight, cl3DDkShadow}, {cl3DDkShadow, cl3DLight}}},
        TKantenfall{"etched", EDGE_ETCHED, 0, {{clBtnShadow, clBtnHighlight}, {clBtnHighlight, clBtnShadow}}},
        TKantenfall{"sunken", EDGE_SUNKEN, 0, {{clBtnShadow, clBtnHighlight}, {cl3DDkShadow, cl3DLight}}},
        TKantenfall{"raised", EDGE_RAISED, 0, {{cl3DLight, cl3DDkShadow}, {clBtnHighlight, clBtnShadow}}},
        TKantenfall{"flatTwoParts", EDGE_SUNKEN, BF_FLAT, {{clBtnShadow, clBtnShadow}, {clBtnFace, clBtnFace}}}),
    [](const auto& fall) { return std::string(fall.param.Name); });

// Without BF_ADJUST the rectangle passed in stays as it was.
TEST(DrawEdgeTest, WithoutAdjustLeavesTheRectangle)
{
    QImage bild = Leeres_Bild({9, 7}, Hintergrund);
    QRect r = bild.rect();
    QPainter p(&bild);
    DrawEdge(p, r, EDGE_SUNKEN, BF_RECT);
    EXPECT_EQ(r, bild.rect());
}

TEST(Frame3DTest, DrawsRingsInwardsAndShrinksTheRectangle)
{
    QImage bild = Leeres_Bild({10, 8}, Hintergrund);
    QRect r = bild.rect();
    {
        QPainter p(&bild);
        // Three rings on a 10×8 image leave the 4×2 rectangle at (3,3).
        Frame3D(p, r, clBtnHighlight, clBtnShadow, 3);
    }
    Pruefe_Ringe(bild, std::vector<TRingfarben>(3, {clBtnHighlight, clBtnShadow}));
    EXPECT_EQ(r, QRect(3, 3, 4, 2));
}

} // namespace
