#pragma once

#include <QString>
#include <functional>

namespace rt {

// A date and time as the run time holds it: days since 30 December 1899, the fraction being
// the time of day. Before that day the value is negative and its fraction still counts forward
// from midnight (-1.25 is 29 December 1899, 06:00). Years 1 to 9999.
using TDateTime = double;

TDateTime encodeDate(int year, int month, int day);  // EConvertError on an invalid date
TDateTime encodeTime(int hour, int minute, int second, int msec);  // EConvertError likewise
bool tryEncodeDate(int year, int month, int day, TDateTime& result);
void decodeDate(TDateTime value, int& year, int& month, int& day);
void decodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);
// Sunday = 1 ... Saturday = 7.
int dayOfWeek(TDateTime value);
TDateTime dateOf(TDateTime value);
TDateTime timeOf(TDateTime value);
// The value with the date part of date (its time of day kept), or with the time of day of
// time (its date kept); on either side of day 0.
TDateTime replaceDate(TDateTime value, TDateTime date);
TDateTime replaceTime(TDateTime value, TDateTime time);

// Less than zero, zero or more than zero as a comes before, with or after b in time. Before
// day 0 a larger time of day is a more negative value, so the values themselves do not sort
// in time order there.
int compareDateTime(TDateTime a, TDateTime b);

// The clock. Tests may replace it; by default it reads the system's local time.
using Clock = std::function<TDateTime()>;
void setClock(Clock clock);
TDateTime now();
TDateTime today();

// Texts under locale(): the short date format, the long time format, and the run time's
// format patterns (d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz,
// AM/PM, am/pm, a/p, AMPM, quoted literals, "/" and ":" as the locale's separators). Letters
// are case-insensitive; an "m" that follows an hour (literals between allowed) means minutes;
// any AM/PM marker in the pattern makes the hours 12-hour. Day and month names are English.
// dateTimeToText is the short date, then a blank and the long time unless the time is 0.
QString dateToText(TDateTime value);
QString timeToText(TDateTime value);
QString dateTimeToText(TDateTime value);
QString formatDateTime(const QString& format, TDateTime value);

// Text to date or time under locale(): the date as two or three numbers in the order of the
// short date format (day, month and year as its first letter d, m or y says), separated by
// the date separator; without a year it is the clock's current year; a year of one or two
// digits falls in the 100 years from 50 years before the current year. The time as
// "h:n[:s[.z]]" with the time separator (the milliseconds after the decimal separator, read as
// a count), with an optional AM/PM before or after it (the locale's texts or "AM"/"PM", any
// case; 12 AM is 0h).
// Blanks may stand around numbers and separators. parseDateTime takes a date, a date followed
// by a time, or a time alone (on day 0). Throwing forms raise EConvertError "'%s' is not a
// valid date" / "... valid time" / "... valid date and time".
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
// The span in whole milliseconds, each value first taken to its nearest millisecond, so that
// values that are exact to the millisecond give their exact span. EInvalidOp for a value
// that is no date.
qint64 millisecondsBetween(TDateTime a, TDateTime b);

}  // namespace rt
