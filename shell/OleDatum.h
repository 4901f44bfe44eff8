#pragma once
// The high-score file keeps dates as OLE Automation dates in local time: whole days since
// 30 December 1899, the fraction (also of a negative date) the time of day.

#include <QDateTime>
#include <QString>

double OleDatum(const QDateTime& zeitpunkt);

// The current local date and time.
double OleDatum_Jetzt();

// "dd.MM.yyyy hh:mm:ss", without the time when it is exactly midnight. A date outside the years
// 1 to 9999 (the missing date of old records, or damaged bytes) has no day, month or year:
// "00.00.0000".
QString Datum_Zeit_Text(double datum);
