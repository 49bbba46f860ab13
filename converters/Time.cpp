/*
 * Runs the time window's tools: a converter group over ten time units, a travel calculator linking
 * distance, speed and a clock time, a flight distance between two coordinates, an acceleration
 * report and the span between two date-times. The unit formulas are text, compiled at construction
 * into chains that read the window's current year, month, day and hour lengths at each write. So
 * YGClick, MGClick and DGClick change later conversions without rebuilding the group. The travel
 * and flight tools keep their units and compass letters in members, and showItemsInUse returns
 * each list to the item in use before a calculation.
 */
#include "converters/Time.h"

#include <QStringList>
#include <iterator>
#include <optional>
#include <vector>

#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"

TTimeF* TimeF = nullptr;

namespace {

// ---------------------------------------------------------------- time units

// The formula of each pair, [source][target] in field order, read left to right with the
// shared value v last: "chain * v" or "v / chain" (a bracketed chain is worked out first).
// Y, Mo, H and Mi are the days per year, days per month, hours per day and minutes per hour.
// The table keeps its own model: a year of 12 months whatever Y and Mo are, and 52 weeks to
// the year only where weeks become decades, centuries and millennia.
constexpr int UnitCount = 10;
// Rows and columns follow the field list given to fromFormulas in the constructor, MillE first and
// SecondsE last; the diagonal is null. With Y = 365.25, H = 24 and Mi = 60, YearE to SecondsE
// gives 60 * 60 * 24 * 365.25 = 31557600 seconds per year.
const char* const UnitFormulas[UnitCount][UnitCount] = {
    // MillE
    {nullptr, "10 * v", "100 * v", "1000 * v", "12000 * v", "Y / 7 * 1000 * v", "Y * 1000 * v",
     "H * Y * 1000 * v", "Mi * H * Y * 1000 * v", "Mi * 60 * H * Y * 1000 * v"},
    // CentE
    {"v / 10", nullptr, "10 * v", "100 * v", "1200 * v", "Y / 7 * 100 * v", "Y * 100 * v",
     "H * Y * 100 * v", "Mi * H * Y * 100 * v", "Mi * 60 * H * Y * 100 * v"},
    // DecadeE
    {"v / 100", "v / 10", nullptr, "10 * v", "120 * v", "Y / 7 * 10 * v", "Y * 10 * v",
     "H * Y * 10 * v", "Mi * H * Y * 10 * v", "Mi * 60 * H * Y * 10 * v"},
    // YearE
    {"v / 1000", "v / 100", "v / 10", nullptr, "12 * v", "Y / 7 * v", "Y * v", "H * Y * v",
     "Mi * H * Y * v", "Mi * 60 * H * Y * v"},
    // MonthE
    {"v / 12000", "v / 1200", "v / 120", "v / 12", nullptr, "Mo / 7 * v", "Mo * v", "H * Mo * v",
     "Mi * H * Mo * v", "Mi * 60 * H * Mo * v"},
    // WeekE
    {"v / 52000", "v / 5200", "v / 520", "v / (Y / 7)", "v / (Mo / 7)", nullptr, "7 * v",
     "H * 7 * v", "Mi * H * 7 * v", "Mi * 60 * H * 7 * v"},
    // DayE
    {"v / (Y * 1000)", "v / (Y * 100)", "v / (Y * 10)", "v / Y", "v / Mo", "v / 7", nullptr,
     "H * v", "Mi * H * v", "Mi * 60 * H * v"},
    // HourE
    {"v / (H * Y * 1000)", "v / (H * Y * 100)", "v / (H * Y * 10)", "v / (H * Y)", "v / (H * Mo)",
     "v / (H * 7)", "v / H", nullptr, "Mi * v", "Mi * 60 * v"},
    // MinuteE
    {"v / (Mi * H * Y * 1000)", "v / (Mi * H * Y * 100)", "v / (Mi * H * Y * 10)",
     "v / (Mi * H * Y)", "v / (Mi * H * Mo)", "v / (Mi * H * 7)", "v / (Mi * H)", "v / Mi", nullptr,
     "60 * v"},
    // SecondsE
    {"v / (Mi * 60 * H * Y * 1000)", "v / (Mi * 60 * H * Y * 100)", "v / (Mi * 60 * H * Y * 10)",
     "v / (Mi * 60 * H * Y)", "v / (Mi * 60 * H * Mo)", "v / (Mi * 60 * H * 7)",
     "v / (Mi * 60 * H)", "v / (Mi * 60)", "v / 60", nullptr},
};

// One operand of a chain: a length of the window (read at each write) or a whole number.
struct Operand {
    // When set, value() reads through the pointer at every call, so a new length reaches formulas
    // compiled earlier; the pointers lead into the window, which must outlive its formulas.
    const double* length = nullptr;
    // Used only while length is null.
    double constant = 0;
    rt::Ext value() const { return length ? rt::Ext(*length) : rt::Ext(constant); }
};

// A product or quotient worked strictly left to right with no precedence: with Y = 365.25, Y / 7 *
// 1000 gives (365.25 / 7) * 1000, about 52178.57.
struct Chain {
    Operand first;
    std::vector<std::pair<char, Operand>> rest;  // '*' or '/', then the operand
    rt::Ext value() const {
        rt::Ext c = first.value();
        for (const auto& [op, operand] : rest)
            c = op == '*' ? c * operand.value() : c / operand.value();
        return c;
    }
};

// Turns one table formula into a Conversion. Brackets become spaces, the end holding v and its
// operator is cut off, and the remaining tokens form a Chain that multiplies or divides v. The
// names Y, Mo, H and Mi become pointers into w, and any other token is read as a whole number.
conv::Conversion compileFormula(const char* formula, const TTimeF& w) {
    QString text = QString::fromLatin1(formula);
    // Brackets only group the chain after "v /", and the chain is evaluated as a whole before
    // dividing, so dropping them keeps the meaning: v / (Y * 1000) becomes v divided by the chain
    // Y * 1000.
    text.replace(u'(', u' ').replace(u')', u' ');
    QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    // Division is tested first; "v / 10" gives the tokens v, /, 10 and leaves the chain 10.
    const bool divides = tokens.size() >= 3 && tokens[0] == u"v" && tokens[1] == u"/";
    const bool multiplies =
        tokens.size() >= 3 && tokens.last() == u"v" && tokens[tokens.size() - 2] == u"*";
    if (divides) {
        tokens = tokens.mid(2);
    } else if (multiplies) {
        // "Y / 7 * v" keeps Y, /, 7 for the chain.
        tokens = tokens.mid(0, tokens.size() - 2);
    } else {
        // A formula with v at neither end is refused with an rt::Exception.
        throw rt::Exception(
            QStringLiteral("Time unit formula \"%1\" has no place for v").arg(text));
    }
    auto operand = [&](const QString& t) {
        if (t == u"Y") return Operand{&w.DaysPerYear};
        if (t == u"Mo") return Operand{&w.DaysPerMonth};
        if (t == u"H") return Operand{&w.HoursPerDay};
        if (t == u"Mi") return Operand{&w.MinutesPerHour};
        // Every other token is read as an integer; the table holds only whole-number constants.
        return Operand{nullptr, static_cast<double>(rt::parseInt(t))};
    };
    Chain chain{operand(tokens[0]), {}};
    // Operators sit at odd indexes and operands at even ones; the loop stops before a lone
    // trailing token.
    for (qsizetype i = 1; i + 1 < tokens.size(); i += 2) {
        if (tokens[i] != u"*" && tokens[i] != u"/")
            throw rt::Exception(QStringLiteral("Time unit formula \"%1\" is malformed").arg(text));
        chain.rest.emplace_back(tokens[i][0].toLatin1(), operand(tokens[i + 1]));
    }
    // A valid chain has an odd token count: an operand, then operator and operand pairs. "Y *"
    // gives two tokens and is refused here, because the loop skipped its operator.
    if (tokens.size() % 2 == 0)
        throw rt::Exception(QStringLiteral("Time unit formula \"%1\" is malformed").arg(text));
    // The chain is copied into the lambda, but its pointers still lead into w.
    if (divides) return conv::Conversion::Formula([chain](rt::Ext v) { return v / chain.value(); });
    return conv::Conversion::Formula([chain](rt::Ext v) { return chain.value() * v; });
}

// One choice of year or month length in days, with the text shown in SText when it is picked.
struct LengthItem {
    double days;
    const char* explanation;
};

const LengthItem YearItems[] = {
    {365.256365, "Sidereal times are calculated by Earth's position according to a fixed stars."},
    {365.2421874,
     "Tropical times refer to the apparent passage of the Sun and the actual passage of the Moon "
     "across the Earth's equatorial plane."},
    {365.25964,
     "The anomalistic yesr is measured according to Earth's orbit in relation to the perhelion "
     "(Earth's minimum distance to the Sun)."},
    // 346 days 14 hours 52 minutes 54 seconds.
    {346.6200694444444,
     "The draconitic year, eclipse year or ecliptic year is the time for the Sun (as seen from "
     "the Earth) to complete one revolution with respect to the same lunar node (a point where "
     "the Moon's orbit intersects the ecliptic). This period is associated with eclipses: these "
     "occur only when both the Sun and the Moon are near these nodes; so eclipses occur within "
     "about a month of every half eclipse year. Hence there are two eclipse seasons every "
     "eclipse year."},
    {365.25,
     "The Julian year, as used in astronomy and other sciences, is a time unit defined as "
     "exactly 365.25 days. This is the normal meaning of the unit (year) (symbol (a) from the "
     "Latin annus, annata) used in various scientific contexts. By convention, the Julian year "
     "is used in the computation of the distance covered by a light-year."},
};

const LengthItem MonthItems[] = {
    {27.321655, "Sidereal times are calculated by Earth's position according to a fixed stars."},
    {27.321585,
     "Tropical times refer to the apparent passage of the Sun and the actual passage of the Moon "
     "across the Earth's equatorial plane."},
    {29.53059027, "The Synodic month is based on the phases of the Moon."},
    {27.554549878,
     "Like all orbits, the Moon's orbit is an ellipse rather than a circle. However, the "
     "orientation (as well as the shape) of this orbit is not fixed. In particular, the position "
     "of the extreme points (the line of the apsides: perigee and apogee), makes a full circle "
     "(lunar precession) in about nine years. It takes the Moon longer to return to the same "
     "apsis because it moved ahead during one revolution. This longer period is called the "
     "anomalistic month"},
    {27.212220817,
     "Also called the nodical month. The orbit of the moon lies in a plane that is tilted with "
     "respect to the plane of the ecliptic: it has an inclination of about five degrees."},
    {30.43684895, "The Solar Month, equivalent to one-twelfth of a tropical year."},
};

struct DayItem {
    double hours;
    double minutes;
};
// Hours per day and minutes per hour, applied together by DGClick.
const DayItem DayItems[] = {{24, 60}, {23.93444444, 59.8361111}};

// ---------------------------------------------------------------- time, speed and distance

// Metres in one unit, each the double nearest to its value.
const double DistanceUnits[] = {
    1000,              // Kilometres
    1,                 // Metres
    0.001,             // Millimetres
    0.01,              // Centimetres
    0.0254,            // Inches
    0.3048,            // Feet
    0.9144,            // Yards
    1.8288,            // Fathoms
    1609.344,          // Miles
    1852,              // Nautical Miles
    4828.032,          // Leagues (UK Land)
    5561.3808,         // Leagues (UK Sea)
    5555.455488,       // Leagues (US)
    1855.3176,         // Geographical Miles
    9460536207068016,  // Light Year
    9454254955488000,  // Light Year 365
};

// Metres per second in one UK knot, the window's own rounded factor (6080 feet per hour is
// 0.5147733... m/s).
constexpr double UkKnotMetresPerSecond = 0.515;

// Metres per second in one unit, each the double nearest to its value, except the UK knot: the
// window's own rounded factor above.
const double SpeedUnits[] = {
    1000.0 / 3600,          // Kilometers per Hour
    1,                      // Metres per Second
    1.0 / 60,               // Metres per Minute
    0.3048,                 // Feet per Second
    0.00508,                // Feet per Minute
    0.44704,                // Miles per Hour
    UkKnotMetresPerSecond,  // Knot (UK)
    1852.0 / 3600,          // Knot (US)
    12290.0 / 36,           // Mach (Dry air at sea level), 1229 / 3.6
    299792458,              // Speed Of Light
};

// Gives the factor of the item at index; an index outside the table, -1 included, gives 1.
template <std::size_t N>
long double unitFactor(const double (&units)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? units[index] : 1;
}

// Shows the item again when the list's text is not that item's, letter case aside.
void showItemInUse(ui::TComboBox* list, int index) {
    const QString item = list->item(index);
    // A text that matches the item apart from letter case is left untouched, so nothing is
    // written.
    if (list->Text().compare(item, Qt::CaseInsensitive) == 0) return;
    list->setItemIndex(index);
    list->setText(item);
}

// The time of day a mask edit holds. Where the locale's date and time separators are the same
// ("10.05" under fi_FI), the date and time parse would read it as a date.
rt::TDateTime maskTime(const ui::TMaskEdit* edit) {
    // Tries the time-only parse first and falls back to the date and time parse only when that
    // fails.
    rt::TDateTime time = 0;
    if (rt::tryParseTime(edit->Text(), time)) return time;
    return rt::parseDateTime(edit->Text());
}

// Maps list item 0 or 1 to its letter; any other index, such as -1, keeps the current letter.
QChar directionOf(const ui::TComboBox* box, QChar item0, QChar item1, QChar current) {
    switch (box->ItemIndex()) {
        case 0:
            return item0;
        case 1:
            return item1;
        default:
            return current;
    }
}

}  // namespace

// The lambda gets each source and target index pair and compiles that cell of UnitFormulas against
// this window, so the Y, Mo, H and Mi pointers lead into its own length members.
TTimeF::TTimeF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTimeF"), QStringLiteral("Time")) {
    loadDefinition();
    units_ = conv::ConverterGroup::fromFormulas(
        {MillE, CentE, DecadeE, YearE, MonthE, WeekE, DayE, HourE, MinuteE, SecondsE},
        [this](int s, int t) { return compileFormula(UnitFormulas[s][t], *this); },
        &ResetTimeUnitFieldColors, conv::ConverterGroup::Values::Shared);
}

// Binds the controls of all the tools first, then their handlers.
void TTimeF::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, MillE);
    QV_CONTROL(b, CentE);
    QV_CONTROL(b, DecadeE);
    QV_CONTROL(b, YearE);
    QV_CONTROL(b, MonthE);
    QV_CONTROL(b, WeekE);
    QV_CONTROL(b, DayE);
    QV_CONTROL(b, HourE);
    QV_CONTROL(b, MinuteE);
    QV_CONTROL(b, SecondsE);
    QV_CONTROL(b, YG);
    QV_CONTROL(b, MG);
    QV_CONTROL(b, DG);
    QV_CONTROL(b, SText);
    QV_CONTROL(b, GroupBox1);
    QV_CONTROL(b, leDistance);
    QV_CONTROL(b, cbDUnit);
    QV_CONTROL(b, leSpeed);
    QV_CONTROL(b, cbSUnit);
    QV_CONTROL(b, leHours);
    QV_CONTROL(b, leMinutes);
    QV_CONTROL(b, leSeconds);
    QV_CONTROL(b, bbCalcTime);
    QV_CONTROL(b, bbSpeed);
    QV_CONTROL(b, bbCalcDistance);
    QV_CONTROL(b, GroupBox2);
    QV_CONTROL(b, Shape3);
    QV_CONTROL(b, leFLat);
    QV_CONTROL(b, cbFLatDir);
    QV_CONTROL(b, leFLong);
    QV_CONTROL(b, cbFLongDir);
    QV_CONTROL(b, leTLat);
    QV_CONTROL(b, cbTLatDir);
    QV_CONTROL(b, leTLong);
    QV_CONTROL(b, cbTLongDir);
    QV_CONTROL(b, leDKM);
    QV_CONTROL(b, leDMile);
    QV_CONTROL(b, leDNMile);
    QV_CONTROL(b, BitBtn1);
    QV_CONTROL(b, GroupBox3);
    QV_CONTROL(b, leStartV);
    QV_CONTROL(b, leEndV);
    QV_CONTROL(b, leTimeE);
    QV_CONTROL(b, leMASS);
    QV_CONTROL(b, leAltAccel);
    QV_CONTROL(b, bbAccelCalc);
    QV_CONTROL(b, AccelResults);
    QV_CONTROL(b, TimeSpan);
    QV_CONTROL(b, FromThisTime);
    QV_CONTROL(b, meFTime);
    QV_CONTROL(b, meToTime);
    QV_CONTROL(b, ToThisTime);
    QV_CONTROL(b, TimeSpanResult);

    QV_HANDLER(b, MillEChange);
    QV_HANDLER(b, CentEChange);
    QV_HANDLER(b, DecadeEChange);
    QV_HANDLER(b, YearEChange);
    QV_HANDLER(b, MonthEChange);
    QV_HANDLER(b, WeekEChange);
    QV_HANDLER(b, DayEChange);
    QV_HANDLER(b, HourEChange);
    QV_HANDLER(b, MinuteEChange);
    QV_HANDLER(b, SecondsEChange);
    QV_HANDLER(b, YGClick);
    QV_HANDLER(b, MGClick);
    QV_HANDLER(b, DGClick);
    QV_HANDLER(b, bbCalcTimeClick);
    QV_HANDLER(b, bbSpeedClick);
    QV_HANDLER(b, bbCalcDistanceClick);
    QV_HANDLER(b, leSecondsKeyUp);
    QV_HANDLER(b, cbDUnitSelect);
    QV_HANDLER(b, cbSUnitSelect);
    QV_HANDLER(b, ListExit);
    QV_HANDLER(b, cbFLatDirSelect);
    QV_HANDLER(b, cbFLongDirSelect);
    QV_HANDLER(b, cbTLatDirSelect);
    QV_HANDLER(b, cbTLongDirSelect);
    QV_HANDLER(b, BitBtn1Click);
    QV_HANDLER(b, leDKMDblClick);
    QV_HANDLER(b, leDMileDblClick);
    QV_HANDLER(b, leDNMileDblClick);
    QV_HANDLER(b, bbAccelCalcClick);
    QV_HANDLER(b, FromThisTimeCloseUp);
}

// Reaches the unit group through the global TimeF, which must already point at the window.
void ResetTimeUnitFieldColors() {
    TimeF->converter().resetColors();
}

// ---------------------------------------------------------------- lengths of the units

void TTimeF::YGClick(QObject*) {
    // The index read from YG picks a YearItems entry. An index outside the table selects item 2,
    // the anomalistic year, and returns without changing DaysPerYear.
    const int i = YG->ItemIndex();
    if (i < 0 || i >= static_cast<int>(std::size(YearItems))) {
        YG->setItemIndex(2);
        return;
    }
    // Only the length changes here; the unit fields are not rewritten, and the new value is used
    // by the group's next conversion.
    DaysPerYear = YearItems[i].days;
    SText->setCaption(QString::fromLatin1(YearItems[i].explanation));
}

void TTimeF::MGClick(QObject*) {
    const int i = MG->ItemIndex();
    if (i < 0 || i >= static_cast<int>(std::size(MonthItems))) {
        // Out-of-range indexes fall back to item 2 of MonthItems, the synodic month.
        MG->setItemIndex(2);
        return;
    }
    DaysPerMonth = MonthItems[i].days;
    SText->setCaption(QString::fromLatin1(MonthItems[i].explanation));
}

void TTimeF::DGClick(QObject*) {
    const int i = DG->ItemIndex();
    if (i < 0 || i >= static_cast<int>(std::size(DayItems))) {
        // Out-of-range indexes fall back to item 0, 24 hours of 60 minutes.
        DG->setItemIndex(0);
        return;
    }
    // Both lengths come from one pair, so the second item changes hours per day and minutes per
    // hour together.
    HoursPerDay = DayItems[i].hours;
    MinutesPerHour = DayItems[i].minutes;
}

// ---------------------------------------------------------------- time, speed and distance

void ResetTimeSpeedDistanceColors() {
    // Returns the five travel fields to clWindow before results are marked yellow again.
    for (ui::TLabeledEdit* f :
         {TimeF->leDistance, TimeF->leSpeed, TimeF->leHours, TimeF->leMinutes, TimeF->leSeconds})
        f->setColor(ui::clWindow);
}

// Needs both a distance and a speed text; with either empty it only restores the lists and leaves
// every field as it was.
void TTimeF::bbCalcTimeClick(QObject*) {
    showItemsInUse();
    if (leDistance->Text().isEmpty() || leSpeed->Text().isEmpty()) return;
    ResetTimeSpeedDistanceColors();
    // The parse results are not checked; the members keep whatever tryParseFloat leaves in them.
    rt::tryParseFloat(leDistance->Text(), TravelDistance);
    rt::tryParseFloat(leSpeed->Text(), TravelSpeed);
    // An empty result shows TimeOutOfRangeText in the hours field and clears minutes and seconds,
    // still in yellow.
    const std::optional<TravelClock> time = travelTime(TravelDistance, TravelSpeed, travelUnits());
    for (ui::TLabeledEdit* f : {leHours, leMinutes, leSeconds}) f->setColor(ui::clYellow);
    if (!time) {
        leHours->setText(TimeOutOfRangeText);
        leMinutes->setText(QString());
        leSeconds->setText(QString());
        return;
    }
    leHours->setText(rt::intText(time->hours));
    leMinutes->setText(rt::intText(time->minutes));
    leSeconds->setText(rt::intText(time->seconds));
}

// Shared by the distance and speed buttons: given is read into givenValue, formula combines it
// with the travel seconds, and the answer goes to result in yellow.
void TTimeF::resultOfTravelTime(ui::TLabeledEdit* result, ui::TLabeledEdit* given,
                                long double& givenValue, TravelFormula formula) {
    showItemsInUse();
    // With hours or minutes blank, the total last stored in TravelSeconds is used as it is, and
    // the field colours are not reset.
    std::optional<long double> seconds = TravelSeconds;
    if (!leHours->Text().isEmpty() && !leMinutes->Text().isEmpty()) {
        ResetTimeSpeedDistanceColors();
        seconds = travelSeconds(leHours->Text(), leMinutes->Text(), leSeconds->Text());
    }
    result->setColor(ui::clYellow);
    // Beyond 32 bits the last total stays.
    if (!seconds) {
        result->setText(TimeOutOfRangeText);
        return;
    }
    // Stored so that a later press with blank hours or minutes reuses it.
    TravelSeconds = *seconds;
    rt::tryParseFloat(given->Text(), givenValue);
    result->setText(rt::floatText(formula(givenValue, TravelSeconds, travelUnits())));
}

void TTimeF::bbCalcDistanceClick(QObject*) {
    // Works out distance from speed and time.
    resultOfTravelTime(leDistance, leSpeed, TravelSpeed, &travelDistance);
}

void TTimeF::bbSpeedClick(QObject*) {
    // Works out speed from distance and time.
    resultOfTravelTime(leSpeed, leDistance, TravelDistance, &travelSpeed);
}

// On Return, a seconds value of 60 or more is spread over the three fields, replacing their texts:
// 3725 gives 1 hour, 2 minutes and 5 seconds. Hours are written only from 3600 seconds up; below
// that, an empty hours field becomes 0 and a filled one stays.
void TTimeF::leSecondsKeyUp(QObject*, quint16& Key, ui::ShiftState) {
    if (Key != ui::vk::Return) return;
    const int s = rt::parseInt(leSeconds->Text());
    if (s < 60) return;
    for (ui::TLabeledEdit* f : {leHours, leMinutes, leSeconds}) {
        // Empty fields get 0 first, so none stays blank after the split.
        if (f->Text().isEmpty()) f->setText(QStringLiteral("0"));
    }
    if (s > 3599) leHours->setText(rt::intText(s / 3600));
    leMinutes->setText(rt::intText(s % 3600 / 60));
    leSeconds->setText(rt::intText(s % 60));
}

void TTimeF::cbDUnitSelect(QObject*) {
    useDistanceUnit(cbDUnit->ItemIndex());
}

void TTimeF::cbSUnitSelect(QObject*) {
    useSpeedUnit(cbSUnit->ItemIndex());
}

// An index beyond the table uses the factor 1, that of item 1 in both tables.
void TTimeF::useDistanceUnit(int index) {
    DistanceUnitFactor = unitFactor(DistanceUnits, index);
    distanceUnit_ = index >= 0 && index < static_cast<int>(std::size(DistanceUnits)) ? index : 1;
}

// Same fallback as useDistanceUnit: index 1, metres per second, factor 1.
void TTimeF::useSpeedUnit(int index) {
    SpeedUnitFactor = unitFactor(SpeedUnits, index);
    speedUnit_ = index >= 0 && index < static_cast<int>(std::size(SpeedUnits)) ? index : 1;
}

// Leaving a list puts text typed over it back to the item in use.
void TTimeF::ListExit(QObject*) {
    showItemsInUse();
}

// The unit lists go back to their stored indexes and the direction lists to the item holding the
// stored letter, so typed text is replaced by the item whose value the calculations use.
void TTimeF::showItemsInUse() {
    showItemInUse(cbDUnit, distanceUnit_);
    showItemInUse(cbSUnit, speedUnit_);
    showItemInUse(cbFLatDir, cbFLatDir->itemsIndexOf(FLatDir));
    showItemInUse(cbFLongDir, cbFLongDir->itemsIndexOf(FLongDir));
    showItemInUse(cbTLatDir, cbTLatDir->itemsIndexOf(TLatDir));
    showItemInUse(cbTLongDir, cbTLongDir->itemsIndexOf(TLongDir));
}

// ---------------------------------------------------------------- flight distance

void TTimeF::cbFLatDirSelect(QObject*) {
    // A choice other than items 0 and 1 keeps the letter in use.
    FLatDir = directionOf(cbFLatDir, u'N', u'S', FLatDir);
}

void TTimeF::cbFLongDirSelect(QObject*) {
    FLongDir = directionOf(cbFLongDir, u'E', u'W', FLongDir);
}

void TTimeF::cbTLatDirSelect(QObject*) {
    TLatDir = directionOf(cbTLatDir, u'N', u'S', TLatDir);
}

void TTimeF::cbTLongDirSelect(QObject*) {
    TLongDir = directionOf(cbTLongDir, u'E', u'W', TLongDir);
}

void TTimeF::BitBtn1Click(QObject*) {
    // All four coordinates must be filled, or nothing is computed.
    showItemsInUse();
    if (leFLat->Text().isEmpty() || leFLong->Text().isEmpty() || leTLat->Text().isEmpty() ||
        leTLong->Text().isEmpty())
        return;
    rt::tryParseFloat(leFLat->Text(), FLat_);
    rt::tryParseFloat(leFLong->Text(), FLong_);
    rt::tryParseFloat(leTLat->Text(), TLat_);
    rt::tryParseFloat(leTLong->Text(), TLong_);
    // The signs apply to this calculation; the fields' numbers stay as they were read.
    const FlightDistances d =
        flightDistance(FLatDir == u'S' ? -FLat_ : FLat_, FLongDir == u'W' ? -FLong_ : FLong_,
                       TLatDir == u'S' ? -TLat_ : TLat_, TLongDir == u'W' ? -TLong_ : TLong_);
    // The three results are written without any colour change.
    leDMile->setText(rt::floatText(d.miles));
    leDNMile->setText(rt::floatText(d.nauticalMiles));
    leDKM->setText(rt::floatText(d.kilometres));
}

// Copies a flight distance into the travel calculator with a fixed speed and the matching units,
// then presses bbCalcTime. The stored units are set directly, so the showItemsInUse call in that
// press keeps the new items instead of restoring the old ones.
void TTimeF::handOver(const ui::TLabeledEdit* result, const QString& speed, int distanceUnit,
                      int speedUnit) {
    if (result->Text().isEmpty()) return;
    leDistance->setText(result->Text());
    leSpeed->setText(speed);
    cbDUnit->setItemIndex(distanceUnit);
    cbSUnit->setItemIndex(speedUnit);
    useDistanceUnit(distanceUnit);
    useSpeedUnit(speedUnit);
    bbCalcTime->Click();
}

void TTimeF::leDKMDblClick(QObject*) {
    // Kilometres with a speed of 965 in kilometres per hour: item 0 in both tables.
    handOver(leDKM, QStringLiteral("965"), 0, 0);
}

void TTimeF::leDMileDblClick(QObject*) {
    // Miles (item 8) with a speed of 600 in miles per hour (item 5).
    handOver(leDMile, QStringLiteral("600"), 8, 5);
}

void TTimeF::leDNMileDblClick(QObject*) {
    // Nautical miles (item 9) with a speed of 600 in UK knots (item 6), whose factor is the
    // rounded 0.515.
    handOver(leDNMile, QStringLiteral("600"), 9, 6);
}

// ---------------------------------------------------------------- acceleration

void TTimeF::bbAccelCalcClick(QObject*) {
    // Starts uncoloured; it turns yellow only when a typed acceleration replaces the computed one.
    leAltAccel->setColor(ui::clWindow);
    rt::tryParseFloat(leStartV->Text(), startSpeed_);
    rt::tryParseFloat(leEndV->Text(), endSpeed_);
    rt::tryParseFloat(leTimeE->Text(), time_);
    rt::tryParseFloat(leMASS->Text(), mass_);
    const AccelerationRun run{startSpeed_, endSpeed_, time_, mass_};
    // Computed from the four members; a non-empty leAltAccel overrides it, read with parseFloat
    // rather than the try form and passed through rt::Ext to double.
    double a = acceleration(run);
    if (!leAltAccel->Text().isEmpty()) {
        leAltAccel->setColor(ui::clYellow);
        a = rt::Ext(rt::parseFloat(leAltAccel->Text())).toDouble();
    }
    const QStringList lines = accelerationLines(run, a);
    // The report is rebuilt from scratch on each press.
    AccelResults->linesClear();
    for (const QString& line : lines) AccelResults->linesAdd(line);
}

// ---------------------------------------------------------------- date span

void TTimeF::FromThisTimeCloseUp(QObject*) {
    // Cleared first, so a pair of dates with no positive span leaves both empty.
    TimeSpanResult->setCaption(QString());
    TimeSpanResult->setHint(QString());
    // The times of day first, so that a span within one day counts.
    FromThisTime->setTime(maskTime(meFTime));
    ToThisTime->setTime(maskTime(meToTime));
    const rt::TDateTime from = FromThisTime->DateTime();
    const rt::TDateTime to = ToThisTime->DateTime();
    // Equal or reversed dates give no result.
    if (rt::compareDateTime(from, to) >= 0) return;
    // The pickers hold whole milliseconds; the span is split from its exact count, so that no
    // binary fraction of a day costs a span of whole minutes its last minute.
    const qint64 ms = rt::millisecondsBetween(from, to);
    // ms / 1000 drops the leftover milliseconds: 90061000 ms gives 90061 seconds, shown as 1 day,
    // 1 hour and 1 minute, with a hint of about 1.0424 day(s).
    TimeSpanResult->setCaption(FormatDurationText(ms / 1000));
    TimeSpanResult->setHint(rt::floatText(double(ms) / 86400000.0) + QStringLiteral(" day(s) "));
}

// Takes off years, months, days, hours and minutes in turn by fixed second counts, each remainder
// feeding the next, and drops the leftover seconds. For 31556926 + 2629744 + 3600 seconds it gives
// 1 year, 1 month, 0 days, 1 hour and 0 minutes.
QString FormatDurationText(qint64 seconds) {
    qint64 r = seconds;
    const qint64 years = r / 31556926;
    r %= 31556926;
    const qint64 months = r / 2629744;
    r %= 2629744;
    const qint64 days = r / 86400;
    r %= 86400;
    const qint64 hours = r / 3600;
    r %= 3600;
    const qint64 minutes = r / 60;
    return rt::intText(years) + QStringLiteral(" Year(s) ") + rt::intText(months) +
           QStringLiteral(" Month(s) ") + rt::intText(days) + QStringLiteral(" Day(s) ") +
           rt::intText(hours) + QStringLiteral(" Hours(s) ") + rt::intText(minutes) +
           QStringLiteral(" Minute(s) ");
}
