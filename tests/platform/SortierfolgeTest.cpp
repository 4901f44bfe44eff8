#include "Sortierfolge.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <random>

namespace {

const QLocale Deutsch(QLocale::German, QLocale::Germany);

int Vorzeichen(int wert) { return (wert > 0) - (wert < 0); }

struct TFall {
    const char16_t* A;
    const char16_t* B;
    int Erwartet; // -1: a first, 0: equal, 1: b first
};

// How a failing case is listed: the two texts as UTF-8.
void PrintTo(const TFall& fall, std::ostream* aus)
{
    *aus << '"' << QString::fromUtf16(fall.A).toStdString() << "\" vs \"" << QString::fromUtf16(fall.B).toStdString()
         << '"';
}

class Vergleich : public ::testing::TestWithParam<TFall> {};

TEST_P(Vergleich, OrdersAsGermanWithCaseCounting)
{
    const TFall fall = GetParam();
    const TSortierfolge folge(Deutsch);
    EXPECT_EQ(Vorzeichen(folge.Vergleich(fall.A, fall.B)), fall.Erwartet);
    EXPECT_EQ(Vorzeichen(folge.Vergleich(fall.B, fall.A)), -fall.Erwartet);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sortierfolge, Vergleich,
                         ::testing::Values(TFall{u"anna", u"Anna", -1},     // case counts, small letters first
                                           TFall{u"\u00C4rger", u"Arzt", -1}, // Ä sorts as A, not after Z
                                           TFall{u"Zoe", u"\u00C4rger", 1},
                                           TFall{u"Mueller", u"M\u00FCller", -1},
                                           TFall{u"Stra\u00DFe", u"Strasse", 1}, // ß is not ss
                                           TFall{u"", u"a", -1},
                                           TFall{u"Bernd", u"Bernd", 0},
                                           // Normalised: A with a combining diaeresis is Ä.
                                           TFall{u"A\u0308rger", u"\u00C4rger", 0}));
// clang-format on

std::vector<std::uint32_t> Raenge(const QStringList& texte, const QLocale& sprache = Deutsch)
{
    TSortierfolge folge(sprache);
    folge.Vorbereiten(std::size_t(texte.size()));
    for (const QString& text : texte)
        folge.Aufnehmen(text);
    return folge.Raenge();
}

TEST(Sortierfolge, EqualTextsShareARankAndRanksHaveNoGaps)
{
    EXPECT_EQ(Raenge({"Bea", "anna", "Bea", "Anna", ""}), (std::vector<std::uint32_t>{3, 1, 3, 2, 0}));
    EXPECT_TRUE(Raenge({}).empty());
}

// Keys longer than the eight bytes compared first: the rest decides. The last two have keys too
// long for the short buffer a name's key is made in.
TEST(Sortierfolge, TextsWithALongCommonStartRankByTheirRest)
{
    const QString lang(150, QLatin1Char('x'));
    EXPECT_EQ(Raenge({"Abcdefghijklmnopqrsu", "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst", "abcdefghijklmnopqrst",
                      lang + "b", lang + "a"}),
              (std::vector<std::uint32_t>{2, 1, 1, 0, 4, 3}));
}

// Many short names from few letters, so that keys share long starts: the ranks agree with the
// comparison of every pair of neighbours.
TEST(Sortierfolge, RanksAgreeWithTheComparison)
{
    std::mt19937 zufall(7);
    const QString buchstaben = QStringLiteral("aAb\u00E4\u00C4 ");
    QStringList texte;
    for (int i = 0; i < 3000; ++i) {
        QString text;
        for (int k = int(zufall() % 12); k > 0; --k)
            text += buchstaben[int(zufall() % buchstaben.size())];
        texte << text;
    }
    const std::vector<std::uint32_t> raenge = Raenge(texte);
    std::vector<int> folge(std::size_t(texte.size()));
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(),
              [&](int a, int b) { return raenge[std::size_t(a)] < raenge[std::size_t(b)]; });
    const TSortierfolge vergleich(Deutsch);
    for (std::size_t k = 0; k + 1 < folge.size(); ++k) {
        const int a = folge[k], b = folge[k + 1];
        const int erwartet = raenge[std::size_t(a)] == raenge[std::size_t(b)] ? 0 : -1;
        ASSERT_EQ(Vorzeichen(vergleich.Vergleich(texte[a], texte[b])), erwartet)
            << texte[a].toStdString() << " / " << texte[b].toStdString();
    }
}

// The C locale is no reason to compare code points: Ä still sorts with A.
TEST(Sortierfolge, TheCLocaleGivesTheUnicodeDefaultOrder)
{
    EXPECT_LT(TSortierfolge(QLocale::c()).Vergleich(u"\u00C4rger", u"Arzt"), 0);
}

} // namespace
