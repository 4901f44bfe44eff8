// The position without its highlight: what the hint compares positions by.
#include "Spielstandtext.h"

#include <gtest/gtest.h>

namespace {

TEST(Spielstand, WithoutTheHighlightEveryStoneHasItsPlainColourAndNothingElseChanges)
{
    TSpielstand markiert = Stand_Aus_Zeilen({"a.e", "1bc", "d23"}, 2, 20);
    markiert.Anzahl = {1, 2, 3, 4, 5};
    markiert.Gesamt = 77;
    const TSpielstand ohne = Ohne_Markierung(markiert);
    EXPECT_EQ(Zeilen_Aus_Stand(ohne, 3), (std::vector<std::string>{"1.5", "123", "423"}));
    TSpielstand erwartet = markiert;
    erwartet.Feld = ohne.Feld;
    EXPECT_EQ(ohne, erwartet);
    EXPECT_EQ(Ohne_Markierung(ohne), ohne);
}

} // namespace
