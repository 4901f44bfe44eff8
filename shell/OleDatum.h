#pragma once
// The high-score file keeps dates as OLE Automation dates in local time: whole days since
// 30 December 1899, the fraction (also of a negative date) the time of day.

#include <QDateTime>
#include <QString>

#include <optional>

double OleDatum(const QDateTime& zeitpunkt);

// The current local date and time.
double OleDatum_Jetzt();

// The local calendar day and time of day of an OLE date, to the millisecond; none outside the
// years 1 to 9999. Not a QDateTime, whose making asks the time zone's rules.
struct TTagUndZeit {
    QDate Tag;
    QTime Zeit;
};
std::optional<TTagUndZeit> OleDatum_Tag_Zeit(double datum);

// "dd.MM.yyyy hh:mm:ss", without the time when it is exactly midnight. A date outside the years
// 1 to 9999 (the missing date of old records, or damaged bytes) has no day, month or year:
// "00.00.0000".
QString Datum_Zeit_Text(double datum);
