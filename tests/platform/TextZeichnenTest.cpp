/*
 * Checks DrawText and Mnemonic_Zeichen against Qt's own measurements of one fixed 20-pixel font. A
 * parameterised suite measures width and line count through DT_CALCRECT. The pixel tests draw into
 * white images and compare where the black ink lands, either as a whole or shifted. Breite,
 * Zeilenhoehe and Tabstop derive every expected number from that same font, so no pixel size is
 * written into an expectation. A last test holds the QPainterPath overload against the ink that
 * the painter overload draws.
 */
#include "Bildpruefung.h"
#include "Schriften.h"
#include "TextZeichnen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

namespace {

// Every helper and test builds its font through this one function, so measuring and drawing always
// use the same font.
QFont Testschrift()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(20);
    return Schrift_Mit_Qualitaet(font, false);
}

int Breite(const QString& text) { return QFontMetrics(Testschrift()).horizontalAdvance(text); }
int Zeilenhoehe() { return QFontMetrics(Testschrift()).height(); }
// Tab stops lie eight average character widths apart; with an average width of 9 pixels, for
// example, a stop falls every 72 pixels.
int Tabstop() { return 8 * QFontMetrics(Testschrift()).averageCharWidth(); }

// Paints black on a fresh white image, 300 x 120 by default, so any black pixel afterwards is ink
// from DrawText.
QImage Gezeichnet(const QString& text, QRect r, unsigned flags, QSize groesse = {300, 120})
{
    QImage bild = Leeres_Bild(groesse, Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::black);
    DrawText(p, Testschrift(), text, r, flags);
    return bild;
}

// One measuring case: the text and flags given, and the width and number of lines the measured
// rectangle must have.
struct TMessfall {
    const char* Name;
    QString Text;
    unsigned Flags;
    int Breite;
    int Zeilen;
};

// gtest uses this overload to print a case, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const TMessfall& fall, std::ostream* os) { *os << fall.Name; }

class MessenTest : public ::testing::TestWithParam<TMessfall> {};

TEST_P(MessenTest, GivesWidthAndLineCountFromTheTopLeftCorner)
{
    const TMessfall& fall = GetParam();
    // The width of "Wort Wort" plus two pixels lets word breaking push a third "Wort" to its own
    // line, and 500 pixels of height leave room for every case; the corner at (7, 9) shows whether
    // measuring keeps the top-left and only changes width and height.
    QRect r(7, 9, Breite(QStringLiteral("Wort Wort")) + 2, 500);
    DrawText(Testschrift(), fall.Text, r, fall.Flags | DT_CALCRECT);
    EXPECT_EQ(r.topLeft(), QPoint(7, 9));
    EXPECT_EQ(r.width(), fall.Breite);
    // The height must be a whole number of line heights; per the cases, one trailing break ends
    // its line without starting another, while a second break adds an empty line, so "Abc\r\n\r\n"
    // counts 2.
    EXPECT_EQ(r.height(), fall.Zeilen * Zeilenhoehe());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faelle, MessenTest,
    ::testing::Values(
        TMessfall{"empty", "", 0, 0, 0},
        TMessfall{"oneLine", "Abc", 0, Breite("Abc"), 1},
        TMessfall{"trailingCrLf", "Abc\r\n", 0, Breite("Abc"), 1},
        TMessfall{"twoTrailingBreaks", "Abc\r\n\r\n", 0, Breite("Abc"), 2},
        TMessfall{"onlyABreak", "\r\n", 0, 0, 1},
        TMessfall{"crLfLoneLfLoneCr", "A\r\nBcdef\nC\rD", 0, Breite("Bcdef"), 4},
        TMessfall{"mnemonicHidden", "&Abc", 0, Breite("Abc"), 1},
        TMessfall{"doubledAmpersand", "a&&b", 0, Breite("a&b"), 1},
        TMessfall{"trailingAmpersand", "ab&", 0, Breite("ab"), 1},
        TMessfall{"noPrefixShowsAmpersands", "&Abc&&", DT_NOPREFIX, Breite("&Abc&&"), 1},
        TMessfall{"tabToFirstStop", "\tX", DT_EXPANDTABS, Tabstop() + Breite("X"), 1},
        TMessfall{"tabAfterTextToNextStop", "XY\tX", DT_EXPANDTABS, Tabstop() + Breite("X"), 1},
        TMessfall{"wordBreak", "Wort Wort Wort", DT_WORDBREAK, Breite("Wort Wort"), 2},
        TMessfall{"wordBreakBlanksAtBreakDropped", "Wort Wort     Wort", DT_WORDBREAK, Breite("Wort Wort"), 2},
        TMessfall{"longWordNotBroken", "Wortwortwortwort", DT_WORDBREAK, Breite("Wortwortwortwort"), 1},
        TMessfall{"noWordBreakWithoutFlag", "Wort Wort Wort", 0, Breite("Wort Wort Wort"), 1}),
    [](const auto& fall) { return std::string(fall.param.Name); });
// clang-format on

TEST(DrawTextTest, MeasuringDrawsNothing)
{
    QRect r(0, 0, 300, 120);
    // With DT_CALCRECT the call only measures, so the image must not hold a single black pixel.
    EXPECT_EQ(Farbanzahl(Gezeichnet("Abc", r, DT_CALCRECT), Qt::black), 0);
}

TEST(DrawTextTest, AlignmentPlacesEachLineBoxInTheRectangle)
{
    const QRect r(10, 5, 200, 100);
    // DT_RIGHT moves the text by all the free space and DT_CENTER by half of it, rounded down;
    // with 169 pixels free, for example, centring moves it by 84.
    const int freiKurz = r.width() - Breite("Abc");
    const int freiLang = r.width() - Breite("Abcdef");
    const struct {
        unsigned Flags;
        int Verschiebung;
    } faelle[] = {{DT_RIGHT, freiKurz}, {DT_CENTER, freiKurz / 2}};
    for (const auto& fall : faelle) {
        const QImage bild = Gezeichnet("Abc", r, fall.Flags);
        EXPECT_TRUE(
            Gleiche_Form_Verschoben(Gezeichnet("Abc", r, DT_LEFT), Qt::black, bild, Qt::black, {fall.Verschiebung, 0}))
            << fall.Flags;
    }
    // Each line of a block is placed on its own.
    const QImage rechts = Gezeichnet("Abcdef", r.translated(0, Zeilenhoehe()), DT_LEFT);
    // The second line is aligned on its own width, so it must match "Abcdef" drawn left-aligned
    // one line lower, shifted by the space left beside "Abcdef" alone.
    const QImage zweite = Gezeichnet("\r\nAbcdef", r, DT_RIGHT);
    EXPECT_TRUE(Gleiche_Form_Verschoben(rechts, Qt::black, zweite, Qt::black, {freiLang, 0}));
}

TEST(DrawTextTest, NextLineStartsOneLineHeightLower)
{
    const QRect r(4, 2, 200, 110);
    // "H" reaches the cap height and "g" the descent, so the comparison covers the full height of
    // the line.
    EXPECT_TRUE(Gleiche_Form_Verschoben(Gezeichnet("Hg", r, 0), Qt::black, Gezeichnet("\r\nHg", r, 0), Qt::black,
                                        {0, Zeilenhoehe()}));
}

TEST(DrawTextTest, ClipsToItsRectangle)
{
    // A box 30 pixels wide and 12 high is narrower than the centred text and lower than one line
    // of a 20-pixel font, so ink would spill sideways and downwards unless it is clipped.
    const QRect r(20, 10, 30, 12);
    const QImage bild = Gezeichnet("Wgj Wgj Wgj\r\nWgj", r, DT_CENTER);
    const QRect tinte = Farbrahmen(bild, Qt::black);
    EXPECT_FALSE(tinte.isEmpty());
    EXPECT_TRUE(r.contains(tinte)) << tinte.x() << "," << tinte.y() << " " << tinte.width() << "x" << tinte.height();
}

TEST(DrawTextTest, MnemonicUnderlinesOnlyItsCharacterBelowTheBaseline)
{
    const QRect r(10, 10, 200, 60);
    const QImage mit = Gezeichnet("A&bc", r, 0);
    const QImage ohne = Gezeichnet("Abc", r, 0);
    const QFontMetrics fm(Testschrift());
    // The only change allowed is a strip under "b": it starts at the baseline, which is the top
    // plus the ascent, is as wide as "b", and is as tall as the descent plus one pixel.
    const QRect erlaubt(r.x() + Breite("A"), r.y() + fm.ascent(), Breite("b"), fm.descent() + 1);
    QRect zusatz;
    // Grows a box around every pixel that differs between the two images; |= on a rectangle that
    // starts out empty builds the union.
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixelColor(x, y) != ohne.pixelColor(x, y))
                zusatz |= QRect(x, y, 1, 1);
    EXPECT_FALSE(zusatz.isEmpty());
    EXPECT_TRUE(erlaubt.contains(zusatz));
    // A doubled ampersand underlines nothing and shows one ampersand.
    EXPECT_EQ(Gezeichnet("A&&b", r, 0), Gezeichnet("A&b", r, DT_NOPREFIX));
}

TEST(DrawTextTest, TabsMoveTheFollowingTextToTheNextStop)
{
    const QRect r(0, 0, 300, 60);
    // The tab moves "X" from the left edge to the first stop, so the whole shape moves right by
    // one tab width.
    EXPECT_TRUE(Gleiche_Form_Verschoben(Gezeichnet("X", r, 0), Qt::black, Gezeichnet("\tX", r, DT_EXPANDTABS),
                                        Qt::black, {Tabstop(), 0}));
}

TEST(MnemonicZeichenTest, FindsTheCharacterAfterTheFirstSingleAmpersand)
{
    const struct {
        QString Caption;
        QChar Erwartet;
    } faelle[] = {
        {"&Neu", u'N'},  {"Hi&Score", u'S'}, {"a&&b", QChar()}, {"a&&&b", u'b'},
        {"x&", QChar()}, {"", QChar()},      {"&a&b", u'a'},    {"Ohne", QChar()},
    };
    // Per the cases, a doubled ampersand is skipped as a literal one, an ampersand at the end
    // marks nothing, and only the first single ampersand counts: "a&&&b" gives 'b' and "&a&b"
    // gives 'a'.
    for (const auto& fall : faelle)
        EXPECT_EQ(Mnemonic_Zeichen(fall.Caption), fall.Erwartet) << fall.Caption.toStdString();
}

} // namespace

namespace {

TEST(DrawTextTest, PathHoldsTheLettersWhereTheyAreDrawn)
{
    const QRect r(10, 10, 200, 100);
    for (unsigned flags : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
        QPainterPath pfad;
        DrawText(pfad, Testschrift(), "Wg\r\nHa&llo", r, flags);
        const QRect tinte = Farbrahmen(Gezeichnet("Wg\r\nHa&llo", r, flags), Qt::black);
        const QRect umriss = pfad.boundingRect().toAlignedRect();
        // For each alignment, both corners of the outline's box must lie within two pixels, x and
        // y summed, of the corners of the drawn ink.
        EXPECT_LE((umriss.topLeft() - tinte.topLeft()).manhattanLength(), 2) << flags;
        EXPECT_LE((umriss.bottomRight() - tinte.bottomRight()).manhattanLength(), 2) << flags;
    }
}

} // namespace
