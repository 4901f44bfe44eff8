#include "Tagesbrett.h"

namespace {

// Spreads neighbouring day numbers over the whole range of seeds, so that two days in a row deal
// boards that have nothing in common: an avalanche mix of 32 bits.
std::uint32_t Mischen(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

} // namespace

TAusgabe Tagesausgabe(std::chrono::year_month_day tag)
{
    // Days since 1 January 1970: the same number wherever and whenever it is worked out.
    const auto tagnummer = std::chrono::sys_days(tag).time_since_epoch().count();
    return {Mischen(std::uint32_t(tagnummer) ^ 0x54415645u), Farbenanzahl};
}

std::optional<std::chrono::year_month_day> Tag_Der_Ausgabe(const TAusgabe& ausgabe, std::chrono::year_month_day heute,
                                                           int tage)
{
    for (int zurueck = 0; zurueck < tage; ++zurueck) {
        const std::chrono::year_month_day tag{std::chrono::sys_days(heute) - std::chrono::days(zurueck)};
        if (Tagesausgabe(tag) == ausgabe)
            return tag;
    }
    return std::nullopt;
}
