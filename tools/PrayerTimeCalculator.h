#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "runtime/DateTime.h"

// The seven daily prayer times of one date and place by one of seven calculation methods,
// with the Asr juristic choice and a high-latitude adjustment, plus a Midnight derived from
// Sunset and Sunrise. The settings arrive as the texts of the settings window's controls, so
// the calculator works without any window.

struct CalculationMethodParams {
    double fajrAngle = 18;
    bool maghribIsMinutes = true;
    double maghribValue = 0;  // minutes after Sunset, or degrees below the horizon
    bool ishaIsMinutes = false;
    double ishaValue = 18;  // minutes after Maghrib, or degrees below the horizon
};

enum PrayerTime { Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha, PrayerTimeCount };

// Names with their default start hours, in time order.
struct PrayerTimeName {
    const char* name;
    double startHour;
};
extern const std::array<PrayerTimeName, PrayerTimeCount> PrayerTimeNames;

// Pairs of name and clock text for the seven times, then "Midnight" and its text.
using PrayerResults = std::array<QString, 16>;
inline constexpr int MidnightNameEntry = 14;
inline constexpr int MidnightTextEntry = 15;

using PrayerHours = std::array<double, PrayerTimeCount>;

// The texts of the settings window's custom-method edits and the selected method item.
// ApplyCustomMethodParams writes ishaMinutes (the Isha-minutes edit) before it reads.
struct CustomMethodTexts {
    QString calculationMethod;
    QString dhuhrMinutes;
    QString maghribMinutes;
    QString ishaMinutes;
    QString fajrAngle;
    QString maghribAngle;
    QString ishaAngle;
};

class TPrayerTimeCalculator {
public:
    explicit TPrayerTimeCalculator(PrayerResults& results);

    static constexpr int MethodCount = 7;
    static constexpr int CustomMethod = 6;
    static constexpr int DefaultMethod = 5;

    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::array<CalculationMethodParams, MethodCount> methodTable;
    std::int8_t methodIndex = 0;
    std::int8_t asrMethod = 0;           // 0 Shafii, 1 Hanafi
    std::int8_t highLatitudeMethod = 0;  // 0 none, 1 middle of night, 2 seventh, 3 angle/60
    double dhuhrOffsetMinutes = 0;
    double latitude = 0;
    double longitude = 0;
    double timeZone = 0;
    double julianDay = 0;

    // The built-in rows, in the order of the method combo box.
    static std::array<CalculationMethodParams, MethodCount> builtInMethods();

    // Selections from the selected item texts (empty when nothing is selected).
    void SelectCalculationMethod(const QString& item);
    void SelectAsrJuristicMethod(const QString& item);
    void SelectHighLatitudeMethod(const QString& item);
    // Rewrites texts.ishaMinutes, then reads the edits into the Dhuhr minutes and the custom
    // row; stops silently at the first text that does not parse.
    void ApplyCustomMethodParams(CustomMethodTexts& texts);

    // Names in the even entries, empty clock texts, "Midnight" in entry 14.
    void ResetPrayerResultTable();
    // Entries 0-13 for the date (its day part) at that place and time zone.
    void FillPrayerResultTable(rt::TDateTime date, double lat, double lon, double zone);
    // Entry 15 from the Sunrise and Sunset texts; raises EConvertError when either is no time.
    void ComputeMidnightText();

    void ComputePrayerHours(PrayerHours& times) const;
    void ApplyTimeCorrections(PrayerHours& times) const;
    double HighLatitudeNightFraction(double angle) const;

    static QString FormatClockText(double hours);
    static double WrapDegrees(double a);
    static double WrapHours(double h);

    // Declination (degrees) and equation of time (hours) at a Julian Day.
    struct SunPosition {
        double declination;
        double equationOfTime;
    };
    static SunPosition SolarPosition(double jd);
    double SolarNoon(double dayPortion) const;
    double TimeAtSunAngle(double angle, double dayPortion) const;

    const CalculationMethodParams& method() const;
    PrayerResults& results() { return results_; }

private:
    // The last item text a selection read and what it chose: a table reads the same three
    // items for every day.
    struct Choice {
        QString item;
        std::int8_t value = 0;
        bool known = false;
    };
    static std::int8_t chosen(Choice& choice, const QString& item,
                              std::int8_t (*choose)(const QString&));
    Choice calculationChoice_;
    Choice asrChoice_;
    Choice highLatitudeChoice_;

    // The sun's position at the last Julian Day asked for, and the sine and cosine of its
    // declination once asked for: a day's times ask for five instants, each several times in
    // a row.
    SunPosition sunAt(double jd) const;
    struct DeclinationTrig {
        long double sin;
        long double cos;
    };
    DeclinationTrig declinationTrigAt(double jd) const;
    // sin and cos of an angle in degrees, remembered for the angles that come back every day
    // (the method's angles and the latitude). The values are those computed without it.
    struct RememberedAngles {
        static constexpr int Size = 8;
        std::array<std::uint64_t, Size> degrees{};  // the bits of the double
        std::array<long double, Size> values{};
        std::array<unsigned, Size> lastUse{};  // 0: empty
        unsigned clock = 0;
    };
    long double sinOfDegrees(double degrees) const;
    long double cosOfDegrees(double degrees) const;

    PrayerResults& results_;
    mutable bool sunKnown_ = false;
    mutable double sunJd_ = 0;
    mutable SunPosition sun_{0, 0};
    mutable bool declinationTrigKnown_ = false;
    mutable DeclinationTrig declinationTrig_{0, 0};
    mutable RememberedAngles sines_;
    mutable RememberedAngles cosines_;
};

extern PrayerResults PrayerResultTable;
extern TPrayerTimeCalculator PrayerTimeCalculator;
