#pragma once

#include <QChar>
#include <QString>

namespace rt {

// The user's number and date conventions. Read once from the system locale at start-up
// (loadSystemLocale); tests set them directly.
struct LocaleSettings {
    QChar decimalSeparator = u'.';
    QChar thousandSeparator = u',';
    QChar dateSeparator = u'/';
    QChar timeSeparator = u':';
    // Date and time patterns in the run time's notation: "d/M/yyyy", "dd/MM/yyyy", "h:nn:ss AM/PM".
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
