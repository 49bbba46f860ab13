#include "tools/PrayerTimeCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "runtime/Parse.h"
#include "runtime/Text.h"

const std::array<PrayerTimeName, PrayerTimeCount> PrayerTimeNames = {{
    {"Fajr", 5},
    {"Sunrise", 6},
    {"Dhuhr", 12},
    {"Asr", 13},
    {"Sunset", 18},
    {"Maghrib", 18},
    {"Isha", 18},
}};

PrayerResults PrayerResultTable;
TPrayerTimeCalculator PrayerTimeCalculator(PrayerResultTable);

namespace {

using Real = long double;

constexpr Real Pi = 3.141592653589793;
constexpr double OneFifteenth = 1.0 / 15.0;
constexpr double HalfMinute = 0.008333333333333333;

Real rad(Real degrees) { return degrees * Pi / 180; }
Real deg(Real radians) { return radians * 180 / Pi; }

Real wrap(Real value, Real period) {
    if (std::isnan(value)) return value;
    Real r = value - period * std::floor(value / period);
    if (r < 0) r += period;
    return r;
}

// An impossible sun angle gives a quiet NaN here, never an error.
Real quietArcCos(Real x) { return std::acos(x); }

// The throwing parse of the user's locale, stored as a double.
double parseDouble(const QString& text) { return rt::Ext(rt::parseFloat(text)).toDouble(); }

// The clock texts this calculator writes ("HH:MM"), as fractions of a day.
rt::TDateTime clockTime(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    const QString hoursText = text.left(colon);
    const QString minutesText = text.mid(colon + 1);
    const auto digits = [](const QString& part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    const int hours = colon > 0 && digits(hoursText) && hoursText.size() <= 2 ? rt::parseInt(hoursText) : -1;
    const int minutes = hours >= 0 && digits(minutesText) && minutesText.size() <= 2 ? rt::parseInt(minutesText) : -1;
    if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59)
        throw rt::EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return rt::encodeTime(hours, minutes, 0, 0);
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

}  // namespace

std::array<CalculationMethodParams, TPrayerTimeCalculator::MethodCount>
TPrayerTimeCalculator::builtInMethods() {
    // Fajr angle; Maghrib always 0 minutes after Sunset; Isha in degrees or minutes.
    return {{
        {18, true, 0, false, 18},    // University of Islamic Sciences, Karachi
        {15, true, 0, false, 15},    // Islamic Society of North America (ISNA)
        {18, true, 0, false, 17},    // Muslim World League (MWL)
        {18.5, true, 0, true, 90},   // Umm al-Qura, Makkah
        {19.5, true, 0, false, 17.5},  // Egyptian General Authority of Survey
        {18, true, 0, false, 17.5},  // Kuwait
        {18, true, 0, false, 18},    // Custom Setting, until the settings rewrite it
    }};
}

TPrayerTimeCalculator::TPrayerTimeCalculator(PrayerResults& results)
    : methodTable(builtInMethods()), results_(results) {}

const CalculationMethodParams& TPrayerTimeCalculator::method() const {
    const int i = methodIndex >= 0 && methodIndex < MethodCount ? methodIndex : DefaultMethod;
    return methodTable[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- selections

void TPrayerTimeCalculator::SelectCalculationMethod(const QString& item) {
    const QString text = rt::lowerCase(item);
    static const char* const keys[MethodCount] = {"karachi", "isna",   "mwl",   "makkah",
                                                  "egypt",   "kuwait", "custom"};
    methodIndex = DefaultMethod;
    for (int i = 0; i < MethodCount; ++i) {
        if (text.contains(QLatin1String(keys[i]))) {
            methodIndex = static_cast<std::int8_t>(i);
            return;
        }
    }
}

void TPrayerTimeCalculator::SelectAsrJuristicMethod(const QString& item) {
    const QString text = rt::lowerCase(item);
    if (text.contains(QLatin1String("shafii")))
        asrMethod = 0;
    else if (text.contains(QLatin1String("hanafi")))
        asrMethod = 1;
    else
        asrMethod = 0;
}

void TPrayerTimeCalculator::SelectHighLatitudeMethod(const QString& item) {
    const QString text = rt::lowerCase(item);
    static const char* const names[] = {"no adjustment", "middle of night", "seventh of night",
                                        "angle/60th of night"};
    highLatitudeMethod = 0;
    for (int i = 0; i < 4; ++i) {
        if (text == QLatin1String(names[i])) highLatitudeMethod = static_cast<std::int8_t>(i);
    }
}

void TPrayerTimeCalculator::ApplyCustomMethodParams(CustomMethodTexts& texts) {
    texts.ishaMinutes = rt::lowerCase(texts.calculationMethod) == QLatin1String("umm al-qura, makkah")
                            ? QStringLiteral("90.0")
                            : QStringLiteral("1.0");
    CalculationMethodParams& row = methodTable[CustomMethod];
    try {
        dhuhrOffsetMinutes = parseDouble(texts.dhuhrMinutes);
        row.maghribValue = parseDouble(texts.maghribMinutes);
        row.maghribIsMinutes = true;
        methodIndex = CustomMethod;
        row.ishaValue = parseDouble(texts.ishaMinutes);
        row.ishaIsMinutes = true;
        row.fajrAngle = parseDouble(texts.fajrAngle);
        row.maghribValue = parseDouble(texts.maghribAngle);
        row.maghribIsMinutes = false;
        row.ishaValue = parseDouble(texts.ishaAngle);
        row.ishaIsMinutes = false;
    } catch (const rt::Exception&) {
        // What the earlier steps wrote stays in force.
    }
}

// ---------------------------------------------------------------- astronomy

double TPrayerTimeCalculator::WrapDegrees(double a) { return static_cast<double>(wrap(a, 360)); }

double TPrayerTimeCalculator::WrapHours(double h) { return static_cast<double>(wrap(h, 24)); }

TPrayerTimeCalculator::SunPosition TPrayerTimeCalculator::SolarPosition(double jd) {
    const Real d = static_cast<Real>(jd) - 2451545.0;
    const Real g = wrap(357.529 + 0.98560028 * d, 360);
    const Real q = wrap(280.459 + 0.98564736 * d, 360);
    const Real l = wrap(q + 1.915 * std::sin(rad(g)) + 0.020 * std::sin(rad(2 * g)), 360);
    const Real e = 23.439 - 0.00000036 * d;
    const Real declination = deg(std::asin(std::sin(rad(e)) * std::sin(rad(l))));
    const Real ra = wrap(deg(std::atan2(std::cos(rad(e)) * std::sin(rad(l)), std::cos(rad(l)))) / 15, 24);
    return {static_cast<double>(declination), static_cast<double>(q / 15 - ra)};
}

double TPrayerTimeCalculator::SolarNoon(double dayPortion) const {
    const SunPosition sun = SolarPosition(julianDay + dayPortion);
    return static_cast<double>(wrap(12 - static_cast<Real>(sun.equationOfTime), 24));
}

double TPrayerTimeCalculator::TimeAtSunAngle(double angle, double dayPortion) const {
    const Real d = SolarPosition(julianDay + dayPortion).declination;
    const Real noon = SolarNoon(dayPortion);
    const Real phi = latitude;
    const Real cosine =
        (-std::sin(rad(angle)) - std::sin(rad(d)) * std::sin(rad(phi))) / (std::cos(rad(d)) * std::cos(rad(phi)));
    const Real v = deg(quietArcCos(cosine)) * static_cast<Real>(OneFifteenth);
    return static_cast<double>(angle > 90 ? noon - v : noon + v);
}

void TPrayerTimeCalculator::ComputePrayerHours(PrayerHours& times) const {
    for (size_t i = 0; i < PrayerTimeCount; ++i) times[i] = PrayerTimeNames[i].startHour;
    PrayerHours t;
    for (size_t i = 0; i < PrayerTimeCount; ++i) t[i] = times[i] / 24;

    const CalculationMethodParams& row = method();
    times[Fajr] = TimeAtSunAngle(180 - row.fajrAngle, t[Fajr]);
    times[Sunrise] = TimeAtSunAngle(180 - 0.833, t[Sunrise]);
    times[Dhuhr] = SolarNoon(t[Dhuhr]);
    {
        const Real d = SolarPosition(julianDay + t[Asr]).declination;
        const Real shadow = 1 + asrMethod;
        const Real g = -deg(std::atan(1 / (shadow + std::tan(rad(std::fabs(latitude - d))))));
        times[Asr] = TimeAtSunAngle(static_cast<double>(g), t[Asr]);
    }
    times[Sunset] = TimeAtSunAngle(0.833, t[Sunset]);
    // A minute count is used as an angle here; the corrections replace the result.
    times[Maghrib] = TimeAtSunAngle(row.maghribValue, t[Maghrib]);
    times[Isha] = TimeAtSunAngle(row.ishaValue, t[Isha]);

    ApplyTimeCorrections(times);
}

double TPrayerTimeCalculator::HighLatitudeNightFraction(double angle) const {
    switch (highLatitudeMethod) {
        case 1:
            return 0.5;
        case 2:
            return 1.0 / 7.0;
        case 3:
            return angle / 60;
        default:
            return 0;
    }
}

void TPrayerTimeCalculator::ApplyTimeCorrections(PrayerHours& times) const {
    const CalculationMethodParams& row = method();
    const Real shift = static_cast<Real>(timeZone) - static_cast<Real>(longitude) / 15;
    for (double& time : times) time = static_cast<double>(time + shift);
    times[Dhuhr] = static_cast<double>(times[Dhuhr] + static_cast<Real>(dhuhrOffsetMinutes) / 60);
    if (row.maghribIsMinutes) times[Maghrib] = static_cast<double>(times[Sunset] + static_cast<Real>(row.maghribValue) / 60);
    if (row.ishaIsMinutes) times[Isha] = static_cast<double>(times[Maghrib] + static_cast<Real>(row.ishaValue) / 60);
    if (highLatitudeMethod == 0) return;

    const double night = WrapHours(times[Sunrise] - times[Sunset]);
    {
        const double portion = HighLatitudeNightFraction(row.fajrAngle) * night;
        if (std::isnan(times[Fajr]) || WrapHours(times[Sunrise] - times[Fajr]) > portion)
            times[Fajr] = times[Sunrise] - portion;
    }
    {
        const double angle = row.ishaIsMinutes ? 18 : row.ishaValue;
        const double portion = HighLatitudeNightFraction(angle) * night;
        if (std::isnan(times[Isha]) || WrapHours(times[Isha] - times[Sunset]) > portion)
            times[Isha] = times[Sunset] + portion;
    }
    {
        const double angle = row.maghribIsMinutes ? 4 : row.maghribValue;
        const double portion = HighLatitudeNightFraction(angle) * night;
        if (std::isnan(times[Maghrib]) || WrapHours(times[Maghrib] - times[Sunset]) > portion)
            times[Maghrib] = times[Sunset] + portion;
    }
}

// ---------------------------------------------------------------- texts

QString TPrayerTimeCalculator::FormatClockText(double hours) {
    if (std::isnan(hours)) return {};
    const Real x = wrap(static_cast<Real>(hours) + HalfMinute, 24);
    // A value too large to wrap into a day has no clock time; the run time's floor of it fails.
    if (!(x >= 0 && x <= 24)) throw rt::EInvalidOp();
    const Real whole = std::floor(x);
    const int h = static_cast<int>(whole);
    const int m = static_cast<int>(std::floor((x - whole) * 60));
    return twoDigits(h) + u':' + twoDigits(m);
}

void TPrayerTimeCalculator::ResetPrayerResultTable() {
    for (size_t i = 0; i < PrayerTimeCount; ++i) {
        results_[2 * i] = QString::fromLatin1(PrayerTimeNames[i].name);
        results_[2 * i + 1].clear();
    }
    results_[MidnightNameEntry] = QStringLiteral("Midnight");
    results_[MidnightTextEntry].clear();
}

void TPrayerTimeCalculator::FillPrayerResultTable(rt::TDateTime date, double lat, double lon, double zone) {
    int y = 0, m = 0, d = 0;
    rt::decodeDate(date, y, m, d);
    year = static_cast<std::uint16_t>(y);
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(d);
    latitude = lat;
    longitude = lon;
    timeZone = zone;

    int jy = year;
    int jm = month;
    if (jm <= 2) {
        jy -= 1;
        jm += 12;
    }
    const Real a = std::floor(jy / 100.0L);
    const Real b = 2 - a + std::floor(a / 4);
    julianDay = static_cast<double>(std::floor(365.25L * (jy + 4716)) + std::floor(30.6001L * (jm + 1)) + day + b -
                                    1524.5L - static_cast<Real>(longitude) / 360);

    PrayerHours times;
    ComputePrayerHours(times);
    for (size_t i = 0; i < PrayerTimeCount; ++i) {
        results_[2 * i] = QString::fromLatin1(PrayerTimeNames[i].name);
        results_[2 * i + 1] = FormatClockText(times[i]);
    }
}

void TPrayerTimeCalculator::ComputeMidnightText() {
    const rt::TDateTime sunset = clockTime(results_[2 * Sunset + 1]);
    const rt::TDateTime sunrise = clockTime(results_[2 * Sunrise + 1]);
    // The night runs from Sunset to 23:59, one minute short, and Midnight is truncated.
    const Real a = std::fabs(static_cast<Real>(rt::encodeTime(23, 59, 0, 0)) - sunset) * 24;
    const Real b = std::fabs(static_cast<Real>(rt::encodeTime(0, 0, 0, 0)) - sunrise) * 24;
    const Real x = (a + b) / 2;
    const Real h = std::trunc(x);
    const Real m = std::trunc((x - h) * 60);
    const rt::TDateTime half = rt::encodeTime(static_cast<int>(h), static_cast<int>(m), 0, 0);
    results_[MidnightTextEntry] = rt::timeToText(sunset + half);
}
