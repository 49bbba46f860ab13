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
};

// The settings in force. Mutable so that a test can choose its locale.
LocaleSettings& locale();

// Fills locale() from the system locale (QLocale::system()).
void loadSystemLocale();

// The settings of a Qt locale: its decimal and group separators, its AM/PM texts, and its date
// and time patterns translated into the run time's notation. The date separator is the first
// punctuation between two fields of the short date pattern, the time separator likewise of the
// short time pattern. A short date that names its month ("d MMM yyyy", the C locale's) becomes
// numeric in the same field order ("d/MM/yyyy"), so that a date written in it parses back.
LocaleSettings settingsFromQLocale(const QLocale& qtLocale);

// A Qt date/time pattern in the run time's notation: d..dddd stay, M..MMMM stay (upper case),
// yy/yyyy stay, H/h become h, HH/hh become hh, m/mm become n/nn, s/ss stay, z/zzz stay,
// AP/ap/A/a become AMPM (the locale's AM/PM texts), the time zone (t) is dropped, a given
// separator standing between two date (time) fields becomes "/" (":"), and other ASCII letters,
// quoted text and a "/" or ":" that is not a separator are quoted.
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
