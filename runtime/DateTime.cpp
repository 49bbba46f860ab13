/*
 * Converts between calendar values and TDateTime, a double whose whole part counts days from 30
 * December 1899 (kEpoch) and whose fraction is the time of day. For a negative value the fraction
 * still counts forward from its day, so combine subtracts it and linear, dateOf and timeOf read it
 * back. formatDateTime expands letter patterns with the separators and AM/PM texts of locale(),
 * while the parsers run a Scanner over text in the field order and separators of the locale's
 * short date format. now() calls the clock installed by setClock when one is set, else the system
 * clock, and currentYear reads it to complete two-digit and yearless dates.
 */
#include "runtime/DateTime.h"

#include <QDateTime>
#include <cmath>

#include "runtime/Errors.h"
#include "runtime/Locale.h"
#include "runtime/Rounding.h"

namespace rt {

namespace {

// 24 * 60 * 60 * 1000.
constexpr qint64 kMsPerDay = 86400000;
constexpr int kCenturyWindow = 50;  // two-digit years fall within 50 years of this year

// Indexed by month - 1; these English names are used whatever the locale.
const char* const kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
// Indexed by dayOfWeek() - 1, so Sunday comes first.
const char* const kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1..12; tryEncodeDate checks it before calling, as the table index relies on it.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// Days of the proleptic Gregorian calendar counted from 1 March of year 0.
qint64 daysFromCivil(int y, int m, int d) {
    // January and February count as months 11 and 12 of the year before, so a leap day falls at
    // the end of the counted year.
    y -= m <= 2;
    // Floor division for negative years, e.g. y = -1 gives era -1, not 0.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    // Day of the year counted from 1 March; (153 * mp + 2) / 5 sums the 31/30-day month pattern,
    // e.g. January (mp 10) starts at day 306.
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 days per 400-year cycle.
    return era * 146097 + doe;
}

void civilFromDays(qint64 z, int& y, int& m, int& d) {
    // Inverse of daysFromCivil; floors the era for negative day numbers as above.
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    // Year of the era, 0..399, with the leap days of the cycle taken out before dividing by 365.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    // Back from the March-based month 0..11 to 1..12; January and February then move into the next
    // year.
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = int(yoe + era * 400 + (m <= 2));
}

// Day 0 of TDateTime; subtracting it turns civil day numbers into TDateTime days.
const qint64 kEpoch = daysFromCivil(1899, 12, 30);
// kFirstDay is -693593 (1 January 1) and kLastDay 2958465 (31 December 9999).
const qint64 kFirstDay = daysFromCivil(1, 1, 1) - kEpoch;
const qint64 kLastDay = daysFromCivil(9999, 12, 31) - kEpoch;

// A value as a day number and the milliseconds of its time of day. The time of day of a
// negative value counts forward from its day, as in the classic representation.
struct Stamp {
    // Whole days, truncated toward zero as in TDateTime.
    qint64 day = 0;
    // Time of day in milliseconds, 0..86399999 once valid.
    qint64 ms = 0;
    bool valid = false;
};

// Not finite, or a whole part more than one day outside kFirstDay..kLastDay, gives an invalid
// Stamp. Example: -1.25 gives day -1 and ms 21600000 (06:00).
Stamp stampOf(TDateTime value) {
    Stamp s;
    if (!std::isfinite(value)) return s;
    const double whole = std::trunc(value);
    if (whole < double(kFirstDay) - 1 || whole > double(kLastDay) + 1) return s;
    s.day = qint64(whole);
    s.ms = qint64(std::llround(std::fabs(value - whole) * double(kMsPerDay)));
    // Rounding can reach a full day (2.9999999999 gives 86400000 ms); the carry moves the day one
    // step away from zero, to 3 or, for a negative value, further down.
    if (s.ms >= kMsPerDay) {
        s.ms -= kMsPerDay;
        s.day += value < 0 ? -1 : 1;
    }
    s.valid = true;
    return s;
}

// Date -2 and time 0.25 give -2.25, which stampOf reads back as day -2 at 06:00.
TDateTime combine(TDateTime date, TDateTime time) {
    return date < 0 ? date - time : date + time;
}

// The value on a continuous day scale, where a negative date's time of day counts forward.
double linear(TDateTime value) {
    const double whole = std::trunc(value);
    return whole + std::fabs(value - whole);
}

// Goes through now(), so an installed clock also decides the year used in parsing.
int currentYear() {
    int y, m, d;
    decodeDate(now(), y, m, d);
    return y;
}

// A function-local static, built on first use; an empty clock makes now() read the system clock.
Clock& clockSlot() {
    static Clock clock;
    return clock;
}

// Local time; encodeDate throws if the system year lies outside 1..9999.
TDateTime systemNow() {
    const QDateTime local = QDateTime::currentDateTime();
    const QDate date = local.date();
    return combine(encodeDate(date.year(), date.month(), date.day()),
                   double(local.time().msecsSinceStartOfDay()) / double(kMsPerDay));
}

// ---- Formatting ----

// The lower case of a pattern character, for comparing it with the pattern's letters: no
// character outside ASCII has one of them (d, m, y, h, n, s, z, a, p) as its lower case.
QChar patternLower(QChar c) {
    // Shifts only A..Z; every other character is returned as it is.
    return c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

// word must be lower-case ASCII; the text is compared case-insensitively and a match running past
// its end fails.
bool matchesAt(const QString& s, qsizetype i, const char* word) {
    for (qsizetype k = 0; word[k]; ++k) {
        if (i + k >= s.size() || patternLower(s[i + k]) != QLatin1Char(word[k])) return false;
    }
    return true;
}

// Decides in formatDateTime whether hours print on a 12-hour clock. Quoted text is skipped, and an
// unclosed quote hides the rest of the format.
bool hasAmPm(const QString& format) {
    QChar quote;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (matchesAt(format, i, "am/pm") || matchesAt(format, i, "a/p") ||
                   matchesAt(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

// Appends a clock or calendar field in decimal: at least width digits, with leading zeros.
void appendDigits(QString& text, int value, int width) {
    // Negative values go through QString::arg instead of the digit buffer.
    if (value < 0) {
        text += QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
        return;
    }
    // Digits fill the buffer from its right end. Value 7 with width 2 gives "07", 123 with width 2
    // gives "123"; zero with width 0 still gives "0" as the loop body runs once. Output is capped
    // at 16 characters.
    QChar digits[16];
    int first = 16;
    do {
        digits[--first] = QChar(u'0' + value % 10);
        value /= 10;
    } while ((value > 0 || 16 - first < width) && first > 0);
    text.append(digits + first, 16 - first);
}

// ---- Parsing ----

class Scanner {
public:
    explicit Scanner(const QString& text) : s_(text) {}

    qsizetype pos() const { return pos_; }
    // Lets callers back up after a failed try, as scanDate and tryParseDateTime do.
    void setPos(qsizetype p) { pos_ = p; }

    void blanks() {
        while (pos_ < s_.size() && s_[pos_] == u' ') ++pos_;
    }
    // Only trailing spaces may remain.
    bool atEnd() {
        blanks();
        return pos_ == s_.size();
    }
    // Reads up to nine digits, so value stays within int; a tenth digit makes the read fail.
    // digits reports how many were read, which scanDate uses to tell two-digit years.
    bool number(int& value, int& digits) {
        blanks();
        value = 0;
        digits = 0;
        while (pos_ < s_.size() && s_[pos_] >= u'0' && s_[pos_] <= u'9') {
            if (digits == 9) return false;
            value = value * 10 + (s_[pos_].unicode() - u'0');
            ++digits;
            ++pos_;
        }
        return digits > 0;
    }
    bool character(QChar c) {
        blanks();
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // An empty w never matches, so an empty locale AM/PM text cannot match everywhere.
    bool word(const QString& w) {
        blanks();
        if (w.isEmpty() || s_.size() - pos_ < w.size()) return false;
        if (s_.mid(pos_, w.size()).compare(w, Qt::CaseInsensitive) != 0) return false;
        pos_ += w.size();
        return true;
    }

private:
    const QString& s_;
    qsizetype pos_ = 0;
};

enum class DateOrder { MDY, DMY, YMD };

// The first unquoted d, y or m letter decides: "dd/MM/yyyy" gives DMY, "yyyy-MM-dd" YMD; a format
// with none of them gives MDY.
DateOrder dateOrder(const QString& format) {
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        const QChar l = c.toLower();
        if (l == u'd') return DateOrder::DMY;
        if (l == u'y') return DateOrder::YMD;
        if (l == u'm') return DateOrder::MDY;
    }
    return DateOrder::MDY;
}

// The text that a date pattern writes before its first field and after its last, without
// quote marks and blanks ("\u0433." of "d/MM/yyyy \"\u0433\"."; "." of "d/M/yyyy.").
void dateLiterals(const QString& format, QString& before, QString& after) {
    // Literal text between fields is cleared at each field, so only the text before the first and
    // after the last survives; with no field both stay empty.
    before.clear();
    after.clear();
    QString literal;
    bool field = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            literal += format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end;
            continue;
        }
        const QChar l = patternLower(c);
        if (l == u'd' || l == u'm' || l == u'y') {
            if (!field) before = literal;
            field = true;
            literal.clear();
        } else {
            // '/' stands for the locale's date separator, as in formatDateTime.
            literal += c == u'/' ? locale().dateSeparator : c;
        }
    }
    after = field ? literal : QString();
    before.remove(u' ');
    after.remove(u' ');
}

// Reads the literal if it stands at the scanner's place, blanks between its characters allowed
// and letter case aside; else the place stays.
void skipLiteral(Scanner& in, const QString& literal) {
    if (literal.isEmpty()) return;
    const qsizetype start = in.pos();
    for (QChar c : literal) {
        // Tries the character as written, case-folded and upper-cased; any mismatch rewinds to the
        // start of the whole literal.
        if (in.character(c) || in.character(c.toCaseFolded()) || in.character(c.toUpper()))
            continue;
        in.setPos(start);
        return;
    }
}

// Reads two or three numbers joined by the locale's date separator; on success date holds whole
// days and the scanner stands after any trailing literal. The order comes from the short date
// format, and a failed third number rewinds to just after the second.
bool scanDate(Scanner& in, TDateTime& date) {
    const QChar sep = locale().dateSeparator;
    // The locale's text around the date may stand or not.
    QString before, after;
    dateLiterals(locale().shortDateFormat, before, after);
    skipLiteral(in, before);
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    if (!in.number(n[0], digits[0])) return false;
    count = 1;
    if (!in.character(sep) || !in.number(n[1], digits[1])) return false;
    count = 2;
    const qsizetype afterTwo = in.pos();
    if (in.character(sep) && in.number(n[2], digits[2]))
        count = 3;
    else
        in.setPos(afterTwo);
    skipLiteral(in, after);
    int year = 0, month = 0, day = 0, yearDigits = 4;
    const DateOrder order = dateOrder(locale().shortDateFormat);
    // Two numbers mean day and month in the current year; YMD is read as month then day.
    if (count == 2) {
        year = currentYear();
        if (order == DateOrder::DMY) {
            day = n[0];
            month = n[1];
        } else {
            month = n[0];
            day = n[1];
        }
    } else {
        switch (order) {
            case DateOrder::MDY:
                month = n[0], day = n[1], year = n[2], yearDigits = digits[2];
                break;
            case DateOrder::DMY:
                day = n[0], month = n[1], year = n[2], yearDigits = digits[2];
                break;
            case DateOrder::YMD:
                year = n[0], month = n[1], day = n[2], yearDigits = digits[0];
                break;
        }
        // The count of digits typed decides, not the value: "99" is windowed, "0099" stays year
        // 99. With a current year of 2030 the window starts at 1980, so 45 becomes 2045 and 85
        // becomes 1985.
        if (yearDigits <= 2) {
            const int windowStart = currentYear() - kCenturyWindow;
            year += windowStart / 100 * 100;
            if (year < windowStart) year += 100;
        }
    }
    // Invalid parts such as month 13 or 30 February make the whole scan fail.
    return tryEncodeDate(year, month, day, date);
}

// 1 for the locale's AM text or "AM", 2 for its PM text or "PM", read at the scanner's place;
// 0 for neither.
int scanHalfOfDay(Scanner& in) {
    const LocaleSettings& loc = locale();
    // The locale's text is tried before the literal English one, and case is ignored.
    if (in.word(loc.timeAMString) || in.word(QStringLiteral("AM"))) return 1;
    if (in.word(loc.timePMString) || in.word(QStringLiteral("PM"))) return 2;
    return 0;
}

// Accepts h:m, h:m:s or h:m:s followed by the decimal separator and milliseconds, with an AM/PM
// text before or after. Separators come from the locale; fields are range-checked here, so
// encodeTime never throws.
bool scanTime(Scanner& in, TDateTime& time) {
    const LocaleSettings& loc = locale();
    // The AM/PM text before the time, as the long time of some locales has it ("오후 11:43:00").
    int half = scanHalfOfDay(in);
    int hour, minute, second = 0, msec = 0, digits;
    if (!in.number(hour, digits)) return false;
    if (!in.character(loc.timeSeparator) || !in.number(minute, digits)) return false;
    if (in.character(loc.timeSeparator)) {
        if (!in.number(second, digits)) return false;
        if (in.character(loc.decimalSeparator) && !in.number(msec, digits)) return false;
    }
    if (half == 0) half = scanHalfOfDay(in);
    // With a marker, 12 AM becomes 0, 1 PM becomes 13 and 12 PM stays 12; an hour above 12 with a
    // marker is rejected.
    if (half != 0) {
        if (hour > 12) return false;
        if (half == 1 && hour == 12) hour = 0;
        if (half == 2 && hour < 12) hour += 12;
    }
    if (hour > 23 || minute > 59 || second > 59 || msec > 999) return false;
    time = encodeTime(hour, minute, second, msec);
    return true;
}

// The format's %1 is replaced by text.
[[noreturn]] void throwConvert(const char* format, const QString& text) {
    throw EConvertError(QString::fromLatin1(format).arg(text));
}

}  // namespace

// Leaves result unchanged on failure. 30 December 1899 encodes as 0 and 1 January 1900 as 2.
bool tryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month)) {
        return false;
    }
    result = double(daysFromCivil(year, month, day) - kEpoch);
    return true;
}

TDateTime encodeDate(int year, int month, int day) {
    TDateTime result;
    if (!tryEncodeDate(year, month, day, result)) {
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    }
    return result;
}

// 06:00 gives 21600000 / 86400000 = 0.25.
TDateTime encodeTime(int hour, int minute, int second, int msec) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        msec < 0 || msec > 999) {
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    }
    const qint64 ms = ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    return double(ms) / double(kMsPerDay);
}

// Values stampOf rejects give 0 for year, month and day, which formatDateTime must tolerate.
void decodeDate(TDateTime value, int& year, int& month, int& day) {
    const Stamp s = stampOf(value);
    if (!s.valid) {
        year = month = day = 0;
        return;
    }
    civilFromDays(s.day + kEpoch, year, month, day);
}

// Rejected values read as midnight. 0.75 gives 64800000 ms, i.e. 18:00:00.000.
void decodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec) {
    const Stamp s = stampOf(value);
    qint64 ms = s.valid ? s.ms : 0;
    hour = int(ms / 3600000);
    ms %= 3600000;
    minute = int(ms / 60000);
    ms %= 60000;
    second = int(ms / 1000);
    msec = int(ms % 1000);
}

// Returns 1 for Sunday through 7 for Saturday. The double % keeps C++'s negative remainder in
// 0..6: day -1 gives r = 6 and so Friday (6).
int dayOfWeek(TDateTime value) {
    const Stamp s = stampOf(value);
    // 30 December 1899, day 0, was a Saturday.
    const qint64 r = ((s.day % 7) + 7) % 7;
    return int((r + 6) % 7) + 1;
}

// Truncation toward zero matches the encoding: -2.25 gives day -2, and timeOf gives 0.25.
TDateTime dateOf(TDateTime value) {
    return std::trunc(value);
}

TDateTime timeOf(TDateTime value) {
    return std::fabs(value - std::trunc(value));
}

// Goes through combine so a negative date keeps its time of day counting forward.
TDateTime replaceDate(TDateTime value, TDateTime date) {
    return combine(dateOf(date), timeOf(value));
}

TDateTime replaceTime(TDateTime value, TDateTime time) {
    return combine(dateOf(value), timeOf(time));
}

// Replaces the clock for every later now(), today() and currentYear() call; an empty clock brings
// back the system clock.
void setClock(Clock clock) {
    clockSlot() = std::move(clock);
}

TDateTime now() {
    const Clock& clock = clockSlot();
    return clock ? clock() : systemNow();
}

TDateTime today() {
    return dateOf(now());
}

// Walks the pattern once, consuming runs of letters case-insensitively; quoted text is copied
// without quotes, and '/' and ':' become the locale's separators. Runs longer than a field takes
// are split: "ddddd" writes the long day name then a one-digit day, and "zzzz" three digits then
// one.
QString formatDateTime(const QString& format, TDateTime value) {
    const LocaleSettings& loc = locale();
    int year, month, day, hour, minute, second, msec;
    decodeDate(value, year, month, day);
    decodeTime(value, hour, minute, second, msec);
    const bool pm = hour >= 12;

    QString out;
    out.reserve(format.size() + 16);
    bool afterHour = false;  // an "m" right after an hour means minutes
    const qsizetype n = format.size();
    qsizetype i = 0;
    // Counts matching letters starting at i.
    auto runOf = [&](QChar letter) {
        qsizetype r = 0;
        while (i + r < n && patternLower(format[i + r]) == letter) ++r;
        return int(r);
    };
    while (i < n) {
        const QChar c = format[i];
        const QChar l = patternLower(c);
        // An unclosed quote copies the rest of the pattern and ends the loop.
        if (c == u'"' || c == u'\'') {
            qsizetype j = i + 1;
            while (j < n && format[j] != c) out += format[j++];
            i = j + 1;
            continue;
        }
        if (c == u'/') {
            out += loc.dateSeparator;
            ++i;
            continue;
        }
        // Neither separator nor any literal resets afterHour, so the "mm" in "hh:mm" and in "h mm"
        // is minutes.
        if (c == u':') {
            out += loc.timeSeparator;
            ++i;
            continue;
        }
        // One or two letters print the day number, three the short and four the long English day
        // name.
        if (l == u'd') {
            const int r = qMin(runOf(l), 4);
            if (r <= 2) {
                appendDigits(out, day, r);
            } else {
                const int dow = dayOfWeek(value) - 1;
                out += QLatin1String(r == 3 ? kShortDayNames[dow] : kLongDayNames[dow]);
            }
            i += r;
            afterHour = false;
        } else if (l == u'm') {
            int r = runOf(l);
            if (afterHour) {
                r = qMin(r, 2);
                appendDigits(out, minute, r);
            } else {
                r = qMin(r, 4);
                if (r <= 2) appendDigits(out, month, r);
                // Invalid dates decode to month 0, which prints as digits but gets no name.
                const bool named = month >= 1 && month <= 12;
                if (r == 3 && named) out += QLatin1String(kShortMonthNames[month - 1]);
                if (r == 4 && named) out += QLatin1String(kLongMonthNames[month - 1]);
            }
            i += r;
            afterHour = false;
        } else if (l == u'y') {
            const int r = runOf(l);
            // Any run of three or more prints four digits and is consumed whole; 2005 prints as
            // "05" with "yy".
            if (r <= 2)
                appendDigits(out, year % 100, 2);
            else
                appendDigits(out, year, 4);
            i += r;
            afterHour = false;
        } else if (l == u'h') {
            const int r = qMin(runOf(l), 2);
            int h = hour;
            // Any AM/PM marker anywhere in the pattern switches hours to 1..12, with 0 shown as
            // 12.
            if (hasAmPm(format)) {
                h %= 12;
                if (h == 0) h = 12;
            }
            appendDigits(out, h, r);
            i += r;
            afterHour = true;
        } else if (l == u'n' || l == u's') {
            const int r = qMin(runOf(l), 2);
            const int v = l == u'n' ? minute : second;
            appendDigits(out, v, r);
            i += r;
            afterHour = false;
        } else if (l == u'z') {
            const int r = runOf(l) >= 3 ? 3 : 1;
            appendDigits(out, msec, r);
            i += r;
            afterHour = false;
        } else if (matchesAt(format, i, "am/pm")) {
            const bool upper = c == u'A';
            out += pm ? (upper ? QStringLiteral("PM") : QStringLiteral("pm"))
                      : (upper ? QStringLiteral("AM") : QStringLiteral("am"));
            i += 5;
            afterHour = false;
        } else if (matchesAt(format, i, "a/p")) {
            const bool upper = c == u'A';
            out += pm ? (upper ? u'P' : u'p') : (upper ? u'A' : u'a');
            i += 3;
            afterHour = false;
        } else if (matchesAt(format, i, "ampm")) {
            // Uses the locale's texts as they are, without changing case.
            out += pm ? loc.timePMString : loc.timeAMString;
            i += 4;
            afterHour = false;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString dateToText(TDateTime value) {
    return formatDateTime(locale().shortDateFormat, value);
}

QString timeToText(TDateTime value) {
    return formatDateTime(locale().longTimeFormat, value);
}

// A value with no time of day, such as 0, gets the date alone.
QString dateTimeToText(TDateTime value) {
    QString text = dateToText(value);
    if (timeOf(value) != 0) text += u' ' + timeToText(value);
    return text;
}

// The whole text must be one date, trailing spaces allowed; result is left unchanged on failure.
bool tryParseDate(const QString& text, TDateTime& result) {
    Scanner in(text);
    TDateTime date;
    if (!scanDate(in, date) || !in.atEnd()) return false;
    result = date;
    return true;
}

bool tryParseTime(const QString& text, TDateTime& result) {
    Scanner in(text);
    TDateTime time;
    if (!scanTime(in, time) || !in.atEnd()) return false;
    result = time;
    return true;
}

// A date may be followed by a time after spaces; text that does not start with a date is read
// again from the start as a time alone, giving a fraction of day 0. A date followed by text that
// is not a time fails with no fallback.
bool tryParseDateTime(const QString& text, TDateTime& result) {
    Scanner in(text);
    TDateTime date;
    if (scanDate(in, date)) {
        if (in.atEnd()) {
            result = date;
            return true;
        }
        TDateTime time;
        if (!scanTime(in, time) || !in.atEnd()) return false;
        result = combine(date, time);
        return true;
    }
    in.setPos(0);
    TDateTime time;
    if (!scanTime(in, time) || !in.atEnd()) return false;
    result = time;
    return true;
}

// Same as tryParseDate but throws EConvertError naming the text.
TDateTime parseDate(const QString& text) {
    TDateTime result;
    if (!tryParseDate(text, result)) throwConvert("'%1' is not a valid date", text);
    return result;
}

TDateTime parseTime(const QString& text) {
    TDateTime result;
    if (!tryParseTime(text, result)) throwConvert("'%1' is not a valid time", text);
    return result;
}

TDateTime parseDateTime(const QString& text) {
    TDateTime result;
    if (!tryParseDateTime(text, result)) throwConvert("'%1' is not a valid date and time", text);
    return result;
}

// Compares on the linear scale, so compareDateTime(-2.25, -2.0) is 1.
int compareDateTime(TDateTime a, TDateTime b) {
    const double x = linear(a);
    const double y = linear(b);
    return x < y ? -1 : (y < x ? 1 : 0);
}

double daySpan(TDateTime a, TDateTime b) {
    return std::fabs(linear(a) - linear(b));
}

// Multiplies in long double before passing the result to truncToInt64; a span of 1.5 days gives
// 129600.
qint64 secondsBetween(TDateTime a, TDateTime b) {
    const double seconds = double((long double)daySpan(a, b) * 86400.0L);
    return truncToInt64(seconds);
}

qint64 millisecondsBetween(TDateTime a, TDateTime b) {
    // Milliseconds on a continuous scale: the whole days exactly, the time of day (which
    // counts forward from its day also before 1899) rounded to the millisecond.
    auto milliseconds = [](TDateTime value) {
        const long double whole = std::trunc(static_cast<long double>(value));
        const long double time = std::fabs(static_cast<long double>(value) - whole);
        return whole * kMsPerDay + std::round(time * kMsPerDay);
    };
    // Passes the absolute difference to roundToInt64.
    return roundToInt64(std::fabs(milliseconds(a) - milliseconds(b)));
}

}  // namespace rt
