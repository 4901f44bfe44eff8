/*
 * Tests the OLE date helpers. `OleDatum` turns a `QDateTime` into a count of days since
 * 30.12.1899, with the time of day as the fraction. `Datum_Zeit_Text` formats such a value as
 * "dd.MM.yyyy", adding "hh:mm:ss" when the time is not midnight. Values that fall outside the
 * years 0001 to 9999, and non-finite values, give "00.00.0000".
 */
#include "OleDatum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(OleDatum, TextGivesTheDayAndTheTimeUnlessItIsMidnight)
{
    const struct {
        double Datum;
        const char* Text;
    } faelle[] = {
        {0.0, "30.12.1899"},
        {46372.0, "16.12.2026"}, // midnight: no time
        {46372.5, "16.12.2026 12:00:00"},
        {46372.0 + 59.0 / 86400, "16.12.2026 00:00:59"},
        {46372.0 + 0.4 / 86400, "16.12.2026"}, // reads 00:00:00
        {46372.99999999999, "17.12.2026"},     // rounds up to the next midnight
        {-1.25, "29.12.1899 06:00:00"},        // before day 0 the fraction counts forward
        {-693593.0, "01.01.0001"},
        {2958465.5, "31.12.9999 12:00:00"},
    };
    // Cases are compared through `toStdString` so that gtest can print both sides as plain text.
    for (const auto& fall : faelle)
        EXPECT_EQ(Datum_Zeit_Text(fall.Datum).toStdString(), fall.Text) << fall.Datum;
}

TEST(OleDatum, TextIsZerosWithoutACalendarDay)
{
    // -693594 lies one day before 01.01.0001 and 2958466.0 one day after 31.12.9999.
    // 2958465.9999999995 rounds up past 9999's last midnight, so it also has no calendar day.
    const double ohne[] = {-693594.0,
                           -693594.5,
                           -1e300,
                           2958465.9999999995,
                           2958466.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::nan("")};
    for (double datum : ohne)
        EXPECT_EQ(Datum_Zeit_Text(datum).toStdString(), "00.00.0000") << datum;
}

TEST(OleDatum, CountsDaysSince1899WithTheTimeOfDayAsTheFraction)
{
    EXPECT_DOUBLE_EQ(OleDatum(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    // 18:00 is three quarters of a day, hence the fraction .75 on day 46372.
    EXPECT_DOUBLE_EQ(OleDatum(QDateTime(QDate(2026, 12, 16), QTime(18, 0))), 46372.75);
    // Day -1 is 29.12.1899. Its fraction 0.25 still counts forward from that midnight, giving
    // 06:00, so the value is -1 - 0.25 = -1.25.
    EXPECT_DOUBLE_EQ(OleDatum(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    const QDateTime zeitpunkt(QDate(2026, 12, 17), QTime(0, 59, 7));
    // A round trip at 00:59:07, just after midnight, must keep its seconds through the double.
    EXPECT_EQ(Datum_Zeit_Text(OleDatum(zeitpunkt)), zeitpunkt.toString("dd.MM.yyyy hh:mm:ss"));
}

} // namespace
