#pragma once

#include <QString>
#include <functional>

namespace rt {

// A date and time as the run time holds it: days since 30 December 1899, the fraction being
// the time of day.
using TDateTime = double;

TDateTime encodeDate(int year, int month, int day);  // EConvertError on an invalid date
TDateTime encodeTime(int hour, int minute, int second, int msec);
bool tryEncodeDate(int year, int month, int day, TDateTime& result);
void decodeDate(TDateTime value, int& year, int& month, int& day);
void decodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
// Sunday = 1 ... Saturday = 7.
int dayOfWeek(TDateTime value);
TDateTime dateOf(TDateTime value);
TDateTime timeOf(TDateTime value);

// The clock. Tests may replace it; by default it reads the system's local time.
using Clock = std::function<TDateTime()>;
void setClock(Clock clock);
TDateTime now();
TDateTime today();

// Texts under locale(): the short date format, the long time format, and the run time's
// format patterns (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz,
// AM/PM, am/pm, AMPM, quoted literals, "/" and ":" as the locale's separators).
QString dateToText(TDateTime value);
QString timeToText(TDateTime value);
QString dateTimeToText(TDateTime value);
QString formatDateTime(const QString& format, TDateTime value);

// Text to date or time under locale(): the date in the order of the short date format with the
// date separator; the time as hours, minutes, optional seconds and milliseconds with the time
// separator and an optional AM/PM. Throwing forms raise EConvertError "'%s' is not a valid
// date" / "... valid time" / "... valid date and time".
TDateTime parseDate(const QString& text);
TDateTime parseTime(const QString& text);
TDateTime parseDateTime(const QString& text);
bool tryParseDate(const QString& text, TDateTime& result);
bool tryParseTime(const QString& text, TDateTime& result);
bool tryParseDateTime(const QString& text, TDateTime& result);

// Spans: the absolute difference in days, and in whole seconds (the span in days times 86400,
// rounded to double, truncated to a 64-bit integer).
double daySpan(TDateTime a, TDateTime b);
qint64 secondsBetween(TDateTime a, TDateTime b);

}  // namespace rt
