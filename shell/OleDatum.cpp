#include "OleDatum.h"

#include <cmath>

namespace {

const QDate Tag_Null(1899, 12, 30);
constexpr double Ms_Pro_Tag = 86400000.0;
// 1 January 0001 and 31 December 9999 as day numbers.
constexpr double Erster_Tag = -693593.0;
constexpr double Letzter_Tag = 2958465.0;

} // namespace

double OleDatum(const QDateTime& zeitpunkt)
{
    const double tage = double(Tag_Null.daysTo(zeitpunkt.date()));
    const double anteil = zeitpunkt.time().msecsSinceStartOfDay() / Ms_Pro_Tag;
    // Before day 0 the fraction still counts forward from the day's start.
    return tage < 0 ? tage - anteil : tage + anteil;
}

double OleDatum_Jetzt() { return OleDatum(QDateTime::currentDateTime()); }

std::optional<TTagUndZeit> OleDatum_Tag_Zeit(double datum)
{
    const double tag = std::trunc(datum);
    if (!(tag >= Erster_Tag && tag <= Letzter_Tag))
        return std::nullopt;
    auto ms = qint64(std::llround(std::fabs(datum - tag) * Ms_Pro_Tag));
    QDate kalendertag = Tag_Null.addDays(qint64(tag));
    if (ms >= qint64(Ms_Pro_Tag)) { // rounded up to the next midnight
        kalendertag = kalendertag.addDays(1);
        ms = 0;
    }
    if (kalendertag.year() > 9999) // the last moment of the year 9999, rounded up
        return std::nullopt;
    return TTagUndZeit{kalendertag, QTime::fromMSecsSinceStartOfDay(int(ms))};
}

QString Datum_Zeit_Text(double datum)
{
    const std::optional<TTagUndZeit> zeitpunkt = OleDatum_Tag_Zeit(datum);
    if (!zeitpunkt)
        return QStringLiteral("00.00.0000");
    const QString text = zeitpunkt->Tag.toString(QStringLiteral("dd.MM.yyyy"));
    if (zeitpunkt->Zeit.msecsSinceStartOfDay() < 1000)
        return text;
    return text + QLatin1Char(' ') + zeitpunkt->Zeit.toString(QStringLiteral("hh:mm:ss"));
}
