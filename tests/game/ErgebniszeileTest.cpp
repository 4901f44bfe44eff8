// The line to share after a game: the board of the day or the day played, the points the German
// way, the computer's points once known.
#include "Ergebniszeile.h"

#include <gtest/gtest.h>

namespace {

TEST(Ergebniszeile, SaysWhatWasPlayedAndHowWellTheGermanWay)
{
    const QDate tag(2026, 12, 20);
    // clang-format off
    const struct {
        std::uint32_t Punkte;
        bool Tagesspiel;
        std::optional<std::uint32_t> Rechner;
        const char* Zeile;
    } faelle[] = {
        {2431,  true,  3512,         "Tavelin, Spiel des Tages 20.12.2026: 2.431 Punkte (Rechner 3.512)"},
        {2431,  false, 3512,         "Tavelin, Spiel vom 20.12.2026: 2.431 Punkte (Rechner 3.512)"},
        {812,   true,  std::nullopt, "Tavelin, Spiel des Tages 20.12.2026: 812 Punkte"},
        {0,     false, 0,            "Tavelin, Spiel vom 20.12.2026: 0 Punkte (Rechner 0)"},
        {1,     false, std::nullopt, "Tavelin, Spiel vom 20.12.2026: 1 Punkt"},
        {59685, false, 1234567,      "Tavelin, Spiel vom 20.12.2026: 59.685 Punkte (Rechner 1.234.567)"},
    };
    // clang-format on
    for (const auto& fall : faelle)
        EXPECT_EQ(Ergebniszeile(fall.Punkte, tag, fall.Tagesspiel, fall.Rechner).toStdString(), fall.Zeile);
    EXPECT_EQ(Ergebniszeile(5, QDate(2027, 1, 2), false, {}).toStdString(), "Tavelin, Spiel vom 02.01.2027: 5 Punkte");
}

} // namespace
