#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

namespace rt {

// The user's number and date conventions. Read once from the system locale at start-up
// (loadSystemLocale); tests set them directly.
struct LocaleSettings {
    QChar decimalSeparator = u'.';
    QChar thousandSeparator = u',';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    // Date and time patterns in the run time's notation (see formatDateTime): "d/M/yyyy",
    // "dd/MM/yyyy", "h:nn:ss AMPM". Month letters are written upper-case ("M", "MM") and
    // minutes as "n"/"nn"; "/" and ":" stand for the date and time separators above.
    QString shortDateFormat = QStringLiteral("M/d/yyyy");
    QString longDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    QString shortTimeFormat = QStringLiteral("h:nn AMPM");
    QString longTimeFormat = QStringLiteral("h:nn:ss AMPM");
    QString timeAMString = QStringLiteral("AM");
    QString timePMString = QStringLiteral("PM");
    // The Qt locale that the date widgets write their digits and names in: the system's, or
    // where that writes other digits than 0-9, one that writes 0-9 (withLatinDigits). The first
    // day of their calendar's week is the system's.
    QLocale dateLocale = QLocale::c();
    Qt::DayOfWeek firstDayOfWeek = Qt::Monday;
};

// The settings in force. Mutable so that a test can choose its locale.
LocaleSettings& locale();

// Fills locale() from the system locale (QLocale::system()).
void loadSystemLocale();

// The settings of a Qt locale: its decimal and group separators, its AM/PM texts, and its date
// and time patterns translated into the run time's notation, as the desktops the windows are
// made for have them. The date separator is the first punctuation between two fields of the
// short date pattern, the time separator likewise of the short time pattern. The short date has
// a four-digit year; one that names its month ("d MMM yyyy", the C locale's) becomes numeric in
// the same field order ("d/MM/yyyy"), so that a date written in it parses back. Direction marks
// are left out of every pattern. The long time is Qt's where that is the clock time with
// seconds and at most an AM/PM marker; otherwise it is made of the short time's hour, minutes,
// seconds and AM/PM marker ("H時mm分ss秒 t" becomes "h:nn:ss", "AP h시 m분 s초 t" "AMPM h:nn:ss").
LocaleSettings settingsFromQLocale(const QLocale& qtLocale);

// The locale itself where it writes the digits 0-9; otherwise a locale of its language and
// script that does, naming the months as it does where one can (ar_SA: ar_LY), or else English
// (fa_IR, bn_BD).
QLocale withLatinDigits(const QLocale& qtLocale);

// A Qt date/time pattern in the run time's notation: d..dddd stay, M..MMMM stay (upper case),
// yy/yyyy stay, H/h become h, HH/hh become hh, m/mm become n/nn, s/ss stay, z/zzz stay,
// AP/ap/A/a become AMPM (the locale's AM/PM texts), the time zone (t) and direction marks are
// dropped, a given separator standing between two date (time) fields becomes "/" (":"), and
// other ASCII letters, quoted text and a "/" or ":" that is not a separator are quoted.
QString fromQtDateTimeFormat(const QString& qtFormat, QChar dateSeparator, QChar timeSeparator);

// Sets locale() for the lifetime of the object and restores the previous settings after.
class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleSettings& settings);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    LocaleSettings saved_;
};

}  // namespace rt
