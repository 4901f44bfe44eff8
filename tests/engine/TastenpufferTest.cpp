// The hidden colour code typed into the main window.
#include "Tastenpuffer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Tippen(TTastenpuffer& puffer, const std::u32string& text)
{
    std::vector<int> gesetzt;
    for (char32_t zeichen : text)
        if (auto farben = puffer.Zeichen(zeichen))
            gesetzt.push_back(*farben);
    return gesetzt;
}

TEST(Tastenpuffer, SetsTheColoursOnlyForTheCodeFollowedByOneDigitFrom1To5)
{
    struct Fall {
        std::u32string Getippt;
        std::vector<int> Gesetzt;
    };
    // clang-format off
    const Fall faelle[] = {
        {U"plomb3", {3}},
        {U"irgendwas vorher plomb3", {3}},
        {U"plomb1plomb5", {1, 5}},
        {U"plombx3", {}},      // the letter empties the buffer; the digit starts a new one
        {U"plomb7", {}},
        {U"plomb0", {}},
        {U"ploMb3", {}},       // compared case-sensitively
        {U"plombplomb3", {}},  // the second "p" follows the code and empties the buffer
        {U"plomplomb2", {2}},
        {U"ppllomb3plomb4", {4}},
    };
    // clang-format on
    for (const auto& fall : faelle) {
        TTastenpuffer puffer;
        EXPECT_EQ(Tippen(puffer, fall.Getippt), fall.Gesetzt) << std::string(fall.Getippt.begin(), fall.Getippt.end());
    }
}

TEST(Tastenpuffer, EmptiesAfterTheCodeActedAndWaitsAfterTheCodeAlone)
{
    TTastenpuffer puffer;
    Tippen(puffer, U"abcplomb");
    EXPECT_EQ(puffer.Inhalt(), U"plomb");
    Tippen(puffer, U"7");
    EXPECT_EQ(puffer.Inhalt(), U"");
}

TEST(Tastenpuffer, StaysSmallHoweverMuchIsTyped)
{
    TTastenpuffer puffer;
    Tippen(puffer, std::u32string(100000, U'x') + U"plom");
    EXPECT_LE(puffer.Inhalt().size(), 5u);
    EXPECT_EQ(Tippen(puffer, U"b4"), std::vector<int>{4});
}

} // namespace
