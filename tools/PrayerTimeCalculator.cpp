#include "tools/PrayerTimeCalculator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "runtime/FloatText.h"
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

Real rad(Real degrees) {
    return degrees * Pi / 180;
}
Real deg(Real radians) {
    return radians * 180 / Pi;
}

// std::floor without the change of the processor's rounding mode that it costs. Below 2^52 the
// nearest double lies within the same two whole numbers as the value, so its floor is the
// floor or one more, which an exact comparison tells. Zeros, infinities, NaN and large values
// go to std::floor; the result is the same to the bit.
Real floorOf(Real value) {
    if (value == 0 || !(std::fabs(value) < 0x1p52L)) return std::floor(value);
    const Real whole = std::floor(static_cast<double>(value));
    return whole > value ? whole - 1 : whole;
}

// A whole number below 2^31 as an int, converted through a double, which holds it exactly.
int wholeToInt(Real whole) {
    return static_cast<int>(static_cast<double>(whole));
}

// wrap and the trigonometric helpers below are always inlined: a long double argument or
// result passes through memory in a call, which costs more than their arithmetic.
[[gnu::always_inline]] inline Real wrap(Real value, Real period) {
    // Within one period either side of zero the floor of the quotient is 0 or -1 (a value just
    // short of the period divides to at most 1 - 2^-64, never to 1), so the division can go.
    // Zero takes the long way, which turns -0 into 0.
    if (value > 0 && value < period) return value;
    if (value < 0 && value >= -period) return value + period;
    if (std::isnan(value)) return value;
    Real r = value - period * floorOf(value / period);
    if (r < 0) r += period;
    return r;
}

// Sine, cosine and tangent of the angles met here, which lie within a few turns. The C
// library's long double functions reduce every argument beyond pi/4 by a multi-precision
// method made for any size, which costs several times the function itself. Below 64 the
// nearest multiple of pi/2 is taken off here instead, in three parts of pi/2 of 58 bits each
// (Cody and Waite): the products with the first two and the first difference are exact, so
// the remainder is the one the library finds, to its last bit, but very near a multiple of
// pi/2 (remainders between about 2^-51 and 2^-42, as for the radians of 1170 degrees), where
// it can be one rounding off. The library then takes it as it is within pi/4, and the
// quarter turns are a change of function and sign. The library also carries the remainder's
// bits beyond the last one into its polynomial. So a result can differ from the library's by
// one unit in the last place of the long double: faithful, not always the library's own.
constexpr bool ReducesHere = std::numeric_limits<Real>::digits == 64;
constexpr Real QuarterPi = 0.78539816339744830961566L;
constexpr Real TwoOverPi = 0.63661977236758134307554L;
constexpr Real ReductionLimit = 64;
// pi/2 = HalfPi1 + HalfPi2 + HalfPi3 + (less than 2^-173)
constexpr Real HalfPi1 = 0x3243f6a8885a308p-57L;
constexpr Real HalfPi2 = 0x34c4c6628b80dc1p-115L;
constexpr Real HalfPi3 = 0x3344a4093822299p-173L;

[[gnu::always_inline]] inline bool reducedHere(Real x) {
    const Real size = std::fabs(x);
    return ReducesHere && size > QuarterPi && size < ReductionLimit;
}

// x less n quarter turns (n the nearest whole number to x / (pi/2)), and n modulo 4.
struct QuarterTurns {
    Real rest;
    unsigned quadrant;
};

[[gnu::always_inline]] inline QuarterTurns quarterTurns(Real x) {
    const double turns = static_cast<double>(x * TwoOverPi);
    const int n = static_cast<int>(turns < 0 ? turns - 0.5 : turns + 0.5);
    const Real k = n;
    const Real a = x - k * HalfPi1;  // exact: k has at most 6 bits, HalfPi1 58
    const Real b = k * HalfPi2;      // exact
    return {(a - b) - k * HalfPi3, static_cast<unsigned>(n) & 3};
}

[[gnu::always_inline]] inline Real sinOf(Real x) {
    if (!reducedHere(x)) return std::sin(x);
    const QuarterTurns q = quarterTurns(x);
    switch (q.quadrant) {
        case 0:
            return std::sin(q.rest);
        case 1:
            return std::cos(q.rest);
        case 2:
            return -std::sin(q.rest);
        default:
            return -std::cos(q.rest);
    }
}

[[gnu::always_inline]] inline Real cosOf(Real x) {
    if (!reducedHere(x)) return std::cos(x);
    const QuarterTurns q = quarterTurns(x);
    switch (q.quadrant) {
        case 0:
            return std::cos(q.rest);
        case 1:
            return -std::sin(q.rest);
        case 2:
            return -std::cos(q.rest);
        default:
            return std::sin(q.rest);
    }
}

// Both from one reduction (and one library call, which computes the two together).
struct SineCosine {
    Real sin;
    Real cos;
};

[[gnu::always_inline]] inline SineCosine sinCosOf(Real x) {
    if (!reducedHere(x)) return {std::sin(x), std::cos(x)};
    const QuarterTurns q = quarterTurns(x);
    const Real s = std::sin(q.rest);
    const Real c = std::cos(q.rest);
    switch (q.quadrant) {
        case 0:
            return {s, c};
        case 1:
            return {c, -s};
        case 2:
            return {-s, -c};
        default:
            return {-c, s};
    }
}

[[gnu::always_inline]] inline Real tanOf(Real x) {
    if (!reducedHere(x)) return std::tan(x);
    const QuarterTurns q = quarterTurns(x);
    return q.quadrant % 2 == 0 ? std::tan(q.rest) : -1 / std::tan(q.rest);
}

// An impossible sun angle gives a quiet NaN here, never an error.
Real quietArcCos(Real x) {
    return std::acos(x);
}

// The names of the times as texts, made once.
const QString& timeName(size_t i) {
    static const std::array<QString, PrayerTimeCount> names = [] {
        std::array<QString, PrayerTimeCount> texts;
        for (size_t k = 0; k < PrayerTimeCount; ++k)
            texts[k] = QString::fromLatin1(PrayerTimeNames[k].name);
        return texts;
    }();
    return names[i];
}

// The same value to the bit: equal, and of the same sign (the sine of -0 is -0).
bool sameValue(Real a, Real b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The throwing parse of the user's locale, stored as a double.
double parseDouble(const QString& text) {
    return rt::Ext(rt::parseFloat(text)).toDouble();
}

// The clock texts this calculator writes ("HH:MM"), as minutes of the day.
int clockMinutes(const QString& text) {
    const qsizetype colon = text.indexOf(u':');
    // One or two digits, or -1.
    const auto number = [](QStringView part) {
        if (part.isEmpty() || part.size() > 2) return -1;
        int value = 0;
        for (const QChar c : part) {
            if (c < u'0' || c > u'9') return -1;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value;
    };
    const int hours = colon > 0 ? number(QStringView(text).left(colon)) : -1;
    const int minutes = hours >= 0 ? number(QStringView(text).mid(colon + 1)) : -1;
    if (hours < 0 || minutes < 0 || hours > 23 || minutes > 59)
        throw rt::EConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return hours * 60 + minutes;
}

}  // namespace

std::array<CalculationMethodParams, TPrayerTimeCalculator::MethodCount>
TPrayerTimeCalculator::builtInMethods() {
    // Fajr angle; Maghrib always 0 minutes after Sunset; Isha in degrees or minutes.
    return {{
        {18, true, 0, false, 18},      // University of Islamic Sciences, Karachi
        {15, true, 0, false, 15},      // Islamic Society of North America (ISNA)
        {18, true, 0, false, 17},      // Muslim World League (MWL)
        {18.5, true, 0, true, 90},     // Umm al-Qura, Makkah
        {19.5, true, 0, false, 17.5},  // Egyptian General Authority of Survey
        {18, true, 0, false, 17.5},    // Kuwait
        {18, true, 0, false, 18},      // Custom Setting, until the settings rewrite it
    }};
}

TPrayerTimeCalculator::TPrayerTimeCalculator(PrayerResults& results)
    : methodTable(builtInMethods()), results_(results) {}

const CalculationMethodParams& TPrayerTimeCalculator::method() const {
    const int i = methodIndex >= 0 && methodIndex < MethodCount ? methodIndex : DefaultMethod;
    return methodTable[static_cast<size_t>(i)];
}

// ---------------------------------------------------------------- selections

namespace {

std::int8_t calculationMethodOf(const QString& item) {
    const QString text = rt::lowerCase(item);
    static const char* const keys[TPrayerTimeCalculator::MethodCount] = {
        "karachi", "isna", "mwl", "makkah", "egypt", "kuwait", "custom"};
    for (int i = 0; i < TPrayerTimeCalculator::MethodCount; ++i) {
        if (text.contains(QLatin1String(keys[i]))) return static_cast<std::int8_t>(i);
    }
    return TPrayerTimeCalculator::DefaultMethod;
}

std::int8_t asrMethodOf(const QString& item) {
    const QString text = rt::lowerCase(item);
    if (text.contains(QLatin1String("shafii"))) return 0;
    if (text.contains(QLatin1String("hanafi"))) return 1;
    return 0;
}

std::int8_t highLatitudeMethodOf(const QString& item) {
    const QString text = rt::lowerCase(item);
    static const char* const names[] = {"no adjustment", "middle of night", "seventh of night",
                                        "angle/60th of night"};
    std::int8_t method = 0;
    for (int i = 0; i < 4; ++i) {
        if (text == QLatin1String(names[i])) method = static_cast<std::int8_t>(i);
    }
    return method;
}

}  // namespace

std::int8_t TPrayerTimeCalculator::chosen(Choice& choice, const QString& item,
                                          std::int8_t (*choose)(const QString&)) {
    if (!choice.known || choice.item != item) {
        choice.value = choose(item);
        choice.item = item;
        choice.known = true;
    }
    return choice.value;
}

void TPrayerTimeCalculator::SelectCalculationMethod(const QString& item) {
    methodIndex = chosen(calculationChoice_, item, calculationMethodOf);
}

void TPrayerTimeCalculator::SelectAsrJuristicMethod(const QString& item) {
    asrMethod = chosen(asrChoice_, item, asrMethodOf);
}

void TPrayerTimeCalculator::SelectHighLatitudeMethod(const QString& item) {
    highLatitudeMethod = chosen(highLatitudeChoice_, item, highLatitudeMethodOf);
}

void TPrayerTimeCalculator::ApplyCustomMethodParams(CustomMethodTexts& texts) {
    texts.ishaMinutes = rt::localDecimals(rt::lowerCase(texts.calculationMethod) ==
                                                  QLatin1String("umm al-qura, makkah")
                                              ? QStringLiteral("90.0")
                                              : QStringLiteral("1.0"));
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

double TPrayerTimeCalculator::WrapDegrees(double a) {
    return static_cast<double>(wrap(a, 360));
}

double TPrayerTimeCalculator::WrapHours(double h) {
    return static_cast<double>(wrap(h, 24));
}

TPrayerTimeCalculator::SunPosition TPrayerTimeCalculator::SolarPosition(double jd) {
    const Real d = static_cast<Real>(jd) - 2451545.0;
    const Real g = wrap(357.529 + 0.98560028 * d, 360);
    const Real q = wrap(280.459 + 0.98564736 * d, 360);
    const Real l = wrap(q + 1.915 * sinOf(rad(g)) + 0.020 * sinOf(rad(2 * g)), 360);
    const Real e = 23.439 - 0.00000036 * d;
    const SineCosine ofL = sinCosOf(rad(l));
    const SineCosine ofE = sinCosOf(rad(e));
    const Real declination = deg(std::asin(ofE.sin * ofL.sin));
    const Real ra = wrap(deg(std::atan2(ofE.cos * ofL.sin, ofL.cos)) / 15, 24);
    return {static_cast<double>(declination), static_cast<double>(q / 15 - ra)};
}

TPrayerTimeCalculator::SunPosition TPrayerTimeCalculator::sunAt(double jd) const {
    if (!sunKnown_ || !sameValue(jd, sunJd_)) {
        sun_ = SolarPosition(jd);
        sunJd_ = jd;
        sunKnown_ = true;
        declinationTrigKnown_ = false;
    }
    return sun_;
}

TPrayerTimeCalculator::DeclinationTrig TPrayerTimeCalculator::declinationTrigAt(double jd) const {
    const Real d = sunAt(jd).declination;
    if (!declinationTrigKnown_) {
        const SineCosine of = sinCosOf(rad(d));
        declinationTrig_ = {of.sin, of.cos};
        declinationTrigKnown_ = true;
    }
    return declinationTrig_;
}

namespace {

// The function of the angle in degrees from the memo, or computed and put in place of the
// entry used longest ago. The angles are compared to the bit.
template <class Memo, class Function>
Real remembered(Memo& memo, double degrees, Function function) {
    const auto key = std::bit_cast<std::uint64_t>(degrees);
    size_t oldest = 0;
    for (size_t i = 0; i < memo.degrees.size(); ++i) {
        if (memo.lastUse[i] != 0 && memo.degrees[i] == key) {
            memo.lastUse[i] = ++memo.clock;
            return memo.values[i];
        }
        if (memo.lastUse[i] < memo.lastUse[oldest]) oldest = i;
    }
    const Real value = function(rad(degrees));
    memo.degrees[oldest] = key;
    memo.values[oldest] = value;
    memo.lastUse[oldest] = ++memo.clock;
    return value;
}

}  // namespace

long double TPrayerTimeCalculator::sinOfDegrees(double degrees) const {
    return remembered(sines_, degrees, [](Real x) { return sinOf(x); });
}

long double TPrayerTimeCalculator::cosOfDegrees(double degrees) const {
    return remembered(cosines_, degrees, [](Real x) { return cosOf(x); });
}

double TPrayerTimeCalculator::SolarNoon(double dayPortion) const {
    const SunPosition sun = sunAt(julianDay + dayPortion);
    return static_cast<double>(wrap(12 - static_cast<Real>(sun.equationOfTime), 24));
}

double TPrayerTimeCalculator::TimeAtSunAngle(double angle, double dayPortion) const {
    const DeclinationTrig ofD = declinationTrigAt(julianDay + dayPortion);
    const Real noon = SolarNoon(dayPortion);
    const Real cosine = (-sinOfDegrees(angle) - ofD.sin * sinOfDegrees(latitude)) /
                        (ofD.cos * cosOfDegrees(latitude));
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
        const Real d = sunAt(julianDay + t[Asr]).declination;
        const Real shadow = 1 + asrMethod;
        const Real g = -deg(std::atan(1 / (shadow + tanOf(rad(std::fabs(latitude - d))))));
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
    if (row.maghribIsMinutes)
        times[Maghrib] =
            static_cast<double>(times[Sunset] + static_cast<Real>(row.maghribValue) / 60);
    if (row.ishaIsMinutes)
        times[Isha] = static_cast<double>(times[Maghrib] + static_cast<Real>(row.ishaValue) / 60);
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
    const Real whole = floorOf(x);
    const int h = wholeToInt(whole);
    const int m = wholeToInt(floorOf((x - whole) * 60));
    // Two digits each, as x lies within 0 to 24.
    const auto digit = [](int d) { return QChar(u'0' + d); };
    const QChar text[5] = {digit(h / 10), digit(h % 10), u':', digit(m / 10), digit(m % 10)};
    return QString(text, 5);
}

void TPrayerTimeCalculator::ResetPrayerResultTable() {
    for (size_t i = 0; i < PrayerTimeCount; ++i) {
        results_[2 * i] = timeName(i);
        results_[2 * i + 1].clear();
    }
    results_[MidnightNameEntry] = QStringLiteral("Midnight");
    results_[MidnightTextEntry].clear();
}

void TPrayerTimeCalculator::FillPrayerResultTable(rt::TDateTime date, double lat, double lon,
                                                  double zone) {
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
    julianDay =
        static_cast<double>(std::floor(365.25L * (jy + 4716)) + std::floor(30.6001L * (jm + 1)) +
                            day + b - 1524.5L - static_cast<Real>(longitude) / 360);

    PrayerHours times;
    ComputePrayerHours(times);
    for (size_t i = 0; i < PrayerTimeCount; ++i) {
        results_[2 * i] = timeName(i);
        results_[2 * i + 1] = FormatClockText(times[i]);
    }
}

void TPrayerTimeCalculator::ComputeMidnightText() {
    const int sunset = clockMinutes(results_[2 * Sunset + 1]);
    const int sunrise = clockMinutes(results_[2 * Sunrise + 1]);
    // The night runs from Sunset to 23:59, one minute short, and Midnight is truncated to the
    // minute. Counted in whole minutes, as the clock texts are: in fractions of an hour, half
    // of 6 h 59 min + 6 h 41 min comes out just below 6 h 50 min and loses a minute.
    const int a = 23 * 60 + 59 - sunset;  // Sunset to 23:59
    const int b = sunrise;                // midnight to Sunrise
    const int half = (a + b) / 2;
    const int midnight = (sunset + half) % (24 * 60);  // a sum past midnight wraps
    results_[MidnightTextEntry] =
        rt::timeToText(rt::encodeTime(midnight / 60, midnight % 60, 0, 0));
}
