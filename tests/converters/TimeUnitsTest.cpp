/*
 * Tests the time converter window TTimeF, where typing into one of ten unit fields writes the
 * other nine, and three radio groups set the year, month and day lengths those conversions use.
 * The TimeUnitTyping rows replay clicks and typing under a chosen decimal separator, then check
 * field texts, the single highlighted field and the error dialogs. The TimeUnitLengths rows click
 * each radio item and check the stored length and the explanation text. The fixed tests cover the
 * initial layout, radio clicks that leave texts alone, fallback items, overflow, hiding and
 * showing, and the shape of the write table.
 */
#include <QRadioButton>

#include "ConverterTesting.h"
#include "converters/Time.h"
#include "runtime/Locale.h"

namespace {

using namespace convtest;

// Object names of the ten edit fields in the converter group's field order, as StartsAsLaidOut
// checks index by index; the typing tests also use them to label failures and to snapshot every
// text.
const char* const kUnits[] = {"MillE", "CentE", "DecadeE", "YearE",   "MonthE",
                              "WeekE", "DayE",  "HourE",   "MinuteE", "SecondsE"};

// Clicks an item of a radio group as the user does.
Step pick(const char* item) {
    // The item is given by caption, not object name; runSteps resolves it through findStepControl
    // when the step runs.
    return clickOn(item);
}

// One typing scenario: steps run in order, expected lists field and text pairs checked afterwards,
// and yellow names the only field that may stay highlighted.
struct UnitRow {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    const char* yellow;
    // Decimal separator for the scenario's locale; the thousand separator is set to the other of
    // dot and comma.
    QChar separator = u'.';
};
QVTEST_PRINTS_NAME(UnitRow);

class TimeUnitTyping : public qvtest::WindowTest, public testing::WithParamInterface<UnitRow> {};

// The radio items are found by their captions.
QWidget* findStepControl(TTimeF* w, const char* name) {
    // Radio captions are searched first, group by group, and the first match wins; the captions of
    // all three groups differ, so the order does not matter.
    for (ui::TRadioGroup* g : {w->YG, w->MG, w->DG}) {
        for (int i = 0; i < g->Items().size(); ++i) {
            if (g->Items()[i] == QLatin1String(name)) return g->button(i);
        }
    }
    // Plain field names such as "YearE" fall through to the object name lookup; null is returned
    // when nothing matches.
    return w->findChild<QWidget*>(QString::fromLatin1(name));
}

// Click steps are resolved here so that radio captions work; every other step goes to run one at a
// time, which keeps the row's order.
void runSteps(TTimeF* w, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (s.kind == Step::Click) {
            QWidget* target = findStepControl(w, s.control);
            // ASSERT inside this helper returns only from runSteps, so the remaining steps are
            // skipped and the test body goes on to its checks.
            ASSERT_TRUE(target) << s.control;
            qvtest::click(target);
        } else {
            run(w, {s});
        }
    }
}

TEST_P(TimeUnitTyping, WritesTheOtherFields) {
    const UnitRow& row = GetParam();
    rt::LocaleSettings settings;
    settings.decimalSeparator = row.separator;
    // Keeps the two separators apart: a dot decimal gives a comma thousand separator and a comma
    // decimal gives a dot.
    settings.thousandSeparator = row.separator == u',' ? u'.' : u',';
    // Set before create so the window is built and typed into under this locale.
    rt::ScopedLocale locale(settings);
    create(TimeF);
    qvtest::showAndActivate(TimeF);
    runSteps(TimeF, row.steps);
    expectTexts(TimeF, row.expected);
    expectOnlyYellow(TimeF->converter(), row.yellow);
    // All error messages are joined with '|' so a failure shows them on one line.
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// Worked numbers with the default Julian year of 365.25 days: 1 year is 365.25 × 24 = 8766 hours
// and 365.25 / 7 = 52.1785714285714 weeks. A week against a decade uses 52 weeks a year, 1 / 520 =
// 0.00192307692307692. Twelve months give 12 × 30.43684895 = 365.2421874 days, so months go to
// days by the month length, not the year. The sidereal day row gives 23.93444444 hours and
// 1432.144 minutes, and seconds are exactly 60 × those minutes.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeUnitTyping,
    testing::Values(
        UnitRow{"1 year",
                {type("YearE", "1")},
                {{"MillE", "0.001"},
                 {"CentE", "0.01"},
                 {"DecadeE", "0.1"},
                 {"MonthE", "12"},
                 {"WeekE", "52.1785714285714"},
                 {"DayE", "365.25"},
                 {"HourE", "8766"},
                 {"MinuteE", "525960"},
                 {"SecondsE", "31557600"}},
                "YearE"},
        UnitRow{"1 week counts 52 weeks to the decade but Y / 7 to the year",
                {type("WeekE", "1")},
                {{"YearE", "0.0191649555099247"},
                 {"DecadeE", "0.00192307692307692"},
                 {"CentE", "0.000192307692307692"},
                 {"MillE", "1.92307692307692E-5"},
                 {"MonthE", "0.229984385423709"},
                 {"DayE", "7"},
                 {"HourE", "168"},
                 {"MinuteE", "10080"},
                 {"SecondsE", "604800"}},
                "WeekE"},
        UnitRow{"1 millennium",
                {type("MillE", "1")},
                {{"CentE", "10"},
                 {"DecadeE", "100"},
                 {"YearE", "1000"},
                 {"MonthE", "12000"},
                 {"WeekE", "52178.5714285714"},
                 {"DayE", "365250"},
                 {"HourE", "8766000"},
                 {"MinuteE", "525960000"},
                 {"SecondsE", "31557600000"}},
                "MillE"},
        UnitRow{
            "1 century",
            {type("CentE", "1")},
            {{"MillE", "0.1"}, {"DecadeE", "10"}, {"MonthE", "1200"}, {"SecondsE", "3155760000"}},
            "CentE"},
        UnitRow{
            "1 decade writes weeks with Y / 7",
            {type("DecadeE", "1")},
            {{"MillE", "0.01"}, {"CentE", "0.1"}, {"MonthE", "120"}, {"WeekE", "521.785714285714"}},
            "DecadeE"},
        UnitRow{"12 months are a year whatever the lengths",
                {type("MonthE", "12")},
                {{"YearE", "1"}, {"DayE", "365.2421874"}, {"HourE", "8765.8124976"}},
                "MonthE"},
        UnitRow{"24 hours",
                {type("HourE", "24")},
                {{"DayE", "1"},
                 {"WeekE", "0.142857142857143"},
                 {"YearE", "0.0027378507871321"},
                 {"MinuteE", "1440"},
                 {"SecondsE", "86400"}},
                "HourE"},
        UnitRow{"60 minutes",
                {type("MinuteE", "60")},
                {{"HourE", "1"}, {"SecondsE", "3600"}, {"DayE", "0.0416666666666667"}},
                "MinuteE"},
        UnitRow{"a year of seconds",
                {type("SecondsE", "31557600")},
                {{"YearE", "1"}, {"DayE", "365.25"}, {"MillE", "0.001"}, {"MinuteE", "525960"}},
                "SecondsE"},
        UnitRow{
            "sidereal month",
            {pick("Sidereal Month"), type("MonthE", "1")},
            {{"DayE", "27.321655"}, {"WeekE", "3.90309357142857"}, {"YearE", "0.0833333333333333"}},
            "MonthE"},
        UnitRow{"sidereal day changes hours and minutes at once",
                {pick("Sidereal Day"), type("DayE", "1")},
                {{"HourE", "23.93444444"},
                 {"MinuteE", "1432.14407662862"},
                 {"SecondsE", "85928.644597717"}},
                "DayE"},
        UnitRow{"mean solar day restores 24 and 60",
                {pick("Sidereal Day"), pick("Mean Solar Day"), type("DayE", "1")},
                {{"HourE", "24"}, {"MinuteE", "1440"}, {"SecondsE", "86400"}},
                "DayE"},
        UnitRow{"tropical year",
                {pick("Tropical Year"), type("YearE", "1")},
                {{"DayE", "365.2421874"}, {"MonthE", "12"}},
                "YearE"},
        UnitRow{"draconic year",
                {pick("Draconic Year"), type("YearE", "1")},
                {{"DayE", "346.620069444444"}, {"SecondsE", "29947974"}},
                "YearE"},
        UnitRow{
            "the value is shared: text that does not parse converts the last number",
            {type("YearE", "2"), retype("HourE", "x")},
            {{"DayE", "0.0833333333333333"}, {"MinuteE", "120"}, {"YearE", "0.000228154232261008"}},
            "HourE"},
        UnitRow{"first entry that does not parse converts 0",
                {type("DayE", "abc")},
                {{"MillE", "0"}, {"CentE", "0"}, {"MonthE", "0"}, {"SecondsE", "0"}},
                "DayE"},
        UnitRow{"lone minus converts the last number, the next key the negative one",
                {type("YearE", "1"), retype("MonthE", "-")},
                {{"YearE", "0.0833333333333333"}, {"DayE", "30.43684895"}},
                "MonthE"},
        UnitRow{"emptied field changes nothing",
                {type("YearE", "1"), backspace("YearE")},
                {{"YearE", ""}, {"DayE", "365.25"}},
                "YearE"},
        UnitRow{"a radio click converts nothing",
                {type("YearE", "1"), pick("Sidereal Year")},
                {{"DayE", "365.25"}, {"HourE", "8766"}},
                "YearE"},
        UnitRow{"comma locale",
                {type("DayE", "1,5")},
                {{"HourE", "36"}, {"YearE", "0,00410677618069815"}},
                "DayE",
                u','}),
    RowName());

// Fixture for the tests that use one window without parameters.
class TimeUnitsTest : public qvtest::WindowTest {};

TEST_F(TimeUnitsTest, StartsAsLaidOut) {
    create(TimeF);
    EXPECT_EQ(TimeF->Caption(), QStringLiteral("Time Calculations"));
    EXPECT_EQ(TimeF->ClientWidth(), 567);
    EXPECT_EQ(TimeF->ClientHeight(), 720);
    EXPECT_TRUE(TimeF->ShowHint());
    EXPECT_EQ(TimeF->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(TimeF->BorderIcons(), (QStringList{"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(TimeF->Position(), ui::WindowPosition::poScreenCenter);
    const QStringList captions{"Millennium", "Century", "Decade", "Years",   "Months",
                               "Weeks",      "Days",    "Hours",  "Minutes", "Seconds"};
    const conv::ConverterGroup& g = TimeF->converter();
    ASSERT_EQ(g.count(), 10);
    for (int i = 0; i < g.count(); ++i) {
        auto* f = dynamic_cast<ui::TLabeledEdit*>(g.field(i));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(kUnits[i]));
        EXPECT_EQ(f->EditLabel()->Caption(), captions[i]);
        EXPECT_TRUE(f->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")));
        EXPECT_EQ(f->Width(), 130);
        EXPECT_EQ(f->TabOrder(), i);
        EXPECT_EQ(f->Text(), QString());
        // Millennium to months on the left, weeks to seconds on the right.
        EXPECT_EQ(f->Left(), g.field(i < 5 ? 0 : 5)->Left()) << kUnits[i];
    }
    // The left column ends before the right column starts, so the two columns cannot overlap.
    EXPECT_LT(g.field(0)->Left() + g.field(0)->Width(), g.field(5)->Left());
    expectOnlyYellow(g, nullptr);
    for (ui::TRadioGroup* r : {TimeF->YG, TimeF->MG, TimeF->DG}) EXPECT_EQ(r->Columns(), 2);
    EXPECT_EQ(TimeF->YG->Caption(), QStringLiteral("Year"));
    EXPECT_EQ(TimeF->MG->Caption(), QStringLiteral("Month"));
    EXPECT_EQ(TimeF->DG->Caption(), QStringLiteral("Day"));
    EXPECT_EQ(TimeF->SText->borderStyle(), ui::TStaticText::StaticBorder::sbsSunken);
    EXPECT_FALSE(TimeF->SText->AutoSize());
    for (ui::TShape* frame : {TimeF->Shape1, TimeF->Shape2, TimeF->Shape3})
        EXPECT_EQ(frame->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    // The defaults are Julian Year, Solar Month and Mean Solar Day, which match the lengths
    // checked at the end: 365.25, 30.43684895, 24 and 60.
    EXPECT_EQ(TimeF->YG->ItemIndex(), 4);
    EXPECT_EQ(TimeF->MG->ItemIndex(), 5);
    EXPECT_EQ(TimeF->DG->ItemIndex(), 0);
    EXPECT_EQ(TimeF->YG->Items(), (QStringList{"Sidereal Year", "Tropical Year", "Anomalistic Year",
                                               "Draconic Year", "Julian Year"}));
    EXPECT_EQ(TimeF->MG->Items(),
              (QStringList{"Sidereal Month", "Tropical Month", "Synodic Month", "Anomalistic Month",
                           "Draconic Month", "Solar Month"}));
    EXPECT_EQ(TimeF->DG->Items(), (QStringList{"Mean Solar Day", "Sidereal Day"}));
    EXPECT_EQ(TimeF->SText->Caption(), QString());
    EXPECT_EQ(TimeF->SText->Color(), ui::clInfoBk);
    EXPECT_EQ(TimeF->SText->Width(), 555);
    EXPECT_EQ(TimeF->SText->Height(), 65);
    // The lengths are doubles compared for exact equality.
    EXPECT_EQ(TimeF->DaysPerYear, 365.25);
    EXPECT_EQ(TimeF->DaysPerMonth, 30.43684895);
    EXPECT_EQ(TimeF->HoursPerDay, 24);
    EXPECT_EQ(TimeF->MinutesPerHour, 60);
}

// One radio item and what clicking it must leave behind.
struct LengthRow {
    const char* name;
    char group;  // 'Y', 'M' or 'D'
    int item;
    // Days per year for a Y item, days per month for an M item, hours per day for a D item.
    double length;       // days per year or month, hours per day
    double minutes = 0;  // minutes per hour, for a day item
    // The expected explanation; null means the click must leave the caption unchanged, as for both
    // day items.
    const char* text = nullptr;
};
QVTEST_PRINTS_NAME(LengthRow);

class TimeUnitLengths : public qvtest::WindowTest, public testing::WithParamInterface<LengthRow> {};

TEST_P(TimeUnitLengths, ClickSetsTheLengthAndExplains) {
    const LengthRow& row = GetParam();
    create(TimeF);
    qvtest::showAndActivate(TimeF);
    // Any group letter other than 'Y' or 'M' selects the day group.
    ui::TRadioGroup* g = row.group == 'Y' ? TimeF->YG : row.group == 'M' ? TimeF->MG : TimeF->DG;
    // Start from another item so that every row's click is a change.
    if (g->ItemIndex() == row.item) qvtest::click(g->button(row.item == 0 ? 1 : 0));
    // A sentinel caption lets the rows with no text prove that the click did not write it.
    TimeF->SText->setCaption(QStringLiteral("before"));
    qvtest::click(g->button(row.item));
    EXPECT_EQ(g->ItemIndex(), row.item);
    if (row.group == 'Y') {
        EXPECT_EQ(TimeF->DaysPerYear, row.length);
    }
    if (row.group == 'M') {
        EXPECT_EQ(TimeF->DaysPerMonth, row.length);
    }
    if (row.group == 'D') {
        EXPECT_EQ(TimeF->HoursPerDay, row.length);
        EXPECT_EQ(TimeF->MinutesPerHour, row.minutes);
    }
    EXPECT_EQ(TimeF->SText->Caption(),
              row.text ? QString::fromLatin1(row.text) : QStringLiteral("before"));
}

// Each text is compared character for character with the caption, so its wording is part of the
// expected result.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimeUnitLengths,
    testing::Values(
        LengthRow{"Sidereal Year", 'Y', 0, 365.256365, 0,
                  "Sidereal times are calculated by Earth's position according to a fixed stars."},
        LengthRow{"Tropical Year", 'Y', 1, 365.2421874, 0,
                  "Tropical times refer to the apparent passage of the Sun and the actual passage "
                  "of the Moon across the Earth's equatorial plane."},
        LengthRow{"Anomalistic Year", 'Y', 2, 365.25964, 0,
                  "The anomalistic yesr is measured according to Earth's orbit in relation to the "
                  "perhelion (Earth's minimum distance to the Sun)."},
        LengthRow{"Draconic Year", 'Y', 3, 346.6200694444444, 0,
                  "The draconitic year, eclipse year or ecliptic year is the time for the Sun (as "
                  "seen from the Earth) to complete one revolution with respect to the same lunar "
                  "node (a point where the Moon's orbit intersects the ecliptic). This period is "
                  "associated with eclipses: these occur only when both the Sun and the Moon are "
                  "near these nodes; so eclipses occur within about a month of every half eclipse "
                  "year. Hence there are two eclipse seasons every eclipse year."},
        LengthRow{"Julian Year", 'Y', 4, 365.25, 0,
                  "The Julian year, as used in astronomy and other sciences, is a time unit "
                  "defined as exactly 365.25 days. This is the normal meaning of the unit (year) "
                  "(symbol (a) from the Latin annus, annata) used in various scientific contexts. "
                  "By convention, the Julian year is used in the computation of the distance "
                  "covered by a light-year."},
        LengthRow{"Sidereal Month", 'M', 0, 27.321655, 0,
                  "Sidereal times are calculated by Earth's position according to a fixed stars."},
        LengthRow{"Tropical Month", 'M', 1, 27.321585, 0,
                  "Tropical times refer to the apparent passage of the Sun and the actual passage "
                  "of the Moon across the Earth's equatorial plane."},
        LengthRow{"Synodic Month", 'M', 2, 29.53059027, 0,
                  "The Synodic month is based on the phases of the Moon."},
        LengthRow{"Anomalistic Month", 'M', 3, 27.554549878, 0,
                  "Like all orbits, the Moon's orbit is an ellipse rather than a circle. However, "
                  "the orientation (as well as the shape) of this orbit is not fixed. In "
                  "particular, the position of the extreme points (the line of the apsides: "
                  "perigee and apogee), makes a full circle (lunar precession) in about nine "
                  "years. It takes the Moon longer to return to the same apsis because it moved "
                  "ahead during one revolution. This longer period is called the anomalistic "
                  "month"},
        LengthRow{"Draconic Month", 'M', 4, 27.212220817, 0,
                  "Also called the nodical month. The orbit of the moon lies in a plane that is "
                  "tilted with respect to the plane of the ecliptic: it has an inclination of "
                  "about five degrees."},
        LengthRow{"Solar Month", 'M', 5, 30.43684895, 0,
                  "The Solar Month, equivalent to one-twelfth of a tropical year."},
        LengthRow{"Mean Solar Day", 'D', 0, 24, 60},
        LengthRow{"Sidereal Day", 'D', 1, 23.93444444, 59.8361111}),
    RowName());

// 14 h 52 min 54 s is 53574 s, and 53574 / 86400 = 0.62006944…, so the draconic year is
// 346.62006944… days, the same length as the Draconic Year row.
TEST_F(TimeUnitsTest, DraconicYearIsItsDaysHoursMinutesAndSeconds) {
    create(TimeF);
    qvtest::showAndActivate(TimeF);
    qvtest::click(TimeF->YG->button(3));
    EXPECT_EQ(TimeF->DaysPerYear, 346.0 + (14 * 3600 + 52 * 60 + 54) / 86400.0);
}

// A radio click changes a length but does not reconvert: every text stays as typed, and YearE
// stays the only highlighted field.
TEST_F(TimeUnitsTest, RadioClickKeepsTextsAndColours) {
    create(TimeF);
    qvtest::type(TimeF->YearE, QStringLiteral("1"));
    QStringList before;
    for (const char* f : kUnits) before << control<ui::TEdit>(TimeF, f)->Text();
    qvtest::click(TimeF->YG->button(0));
    qvtest::click(TimeF->MG->button(0));
    qvtest::click(TimeF->DG->button(1));
    QStringList after;
    for (const char* f : kUnits) after << control<ui::TEdit>(TimeF, f)->Text();
    EXPECT_EQ(after, before);
    expectOnlyYellow(TimeF->converter(), "YearE");
    // The day click leaves the explanation of the month.
    EXPECT_EQ(TimeF->SText->Caption(),
              QStringLiteral("Sidereal times are calculated by Earth's position according to a "
                             "fixed stars."));
}

// With no item selected, Click picks a fallback: Anomalistic Year (2), Synodic Month (2) and Mean
// Solar Day (0).
TEST_F(TimeUnitsTest, GroupWithoutSelectionTakesItsFallbackItem) {
    create(TimeF);
    qvtest::showAndActivate(TimeF);
    TimeF->YG->setItemIndex(-1);
    TimeF->MG->setItemIndex(-1);
    TimeF->DG->setItemIndex(-1);
    // Applying Sidereal Day first means the 24 and 60 checked below can only come from the day
    // fallback being applied.
    qvtest::click(TimeF->DG->button(1));
    TimeF->DG->setItemIndex(-1);
    TimeF->YG->Click();
    TimeF->MG->Click();
    TimeF->DG->Click();
    EXPECT_EQ(TimeF->YG->ItemIndex(), 2);
    EXPECT_EQ(TimeF->MG->ItemIndex(), 2);
    EXPECT_EQ(TimeF->DG->ItemIndex(), 0);
    // Selecting the item is a click of its own, which applies it.
    EXPECT_EQ(TimeF->DaysPerYear, 365.25964);
    EXPECT_EQ(TimeF->DaysPerMonth, 29.53059027);
    EXPECT_EQ(TimeF->HoursPerDay, 24);
    EXPECT_EQ(TimeF->MinutesPerHour, 60);
    // The month click runs after the year click and the day click writes no explanation, so the
    // synodic month text is the one that remains.
    EXPECT_EQ(TimeF->SText->Caption(),
              QStringLiteral("The Synodic month is based on the phases of the Moon."));
}

// Typing "4" after "1E30" leaves "1E304" in the field, which converts to 1E305 centuries, 1E307
// years and 1.2E308 months.
TEST_F(TimeUnitsTest, OverflowStopsAtTheFirstFieldBeyondADouble) {
    create(TimeF);
    qvtest::type(TimeF->MillE, QStringLiteral("1E30"));
    EXPECT_EQ(TimeF->DayE->Text(), QStringLiteral("3.6525E35"));
    EXPECT_EQ(dialogs.errors(), QStringList{});
    qvtest::type(TimeF->MillE, QStringLiteral("4"));
    EXPECT_EQ(TimeF->CentE->Text(), QStringLiteral("1E305"));
    EXPECT_EQ(TimeF->YearE->Text(), QStringLiteral("1E307"));
    EXPECT_EQ(TimeF->MonthE->Text(), QStringLiteral("1.2E308"));
    // Weeks are 52178.57 times the millennia: beyond a double. The rest keep their texts.
    EXPECT_EQ(TimeF->WeekE->Text(), QStringLiteral("5.21785714285714E34"));
    EXPECT_EQ(TimeF->DayE->Text(), QStringLiteral("3.6525E35"));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    // After the overflow no field remains highlighted.
    expectOnlyYellow(TimeF->converter(), nullptr);
}

// The typed value is kept across Hide and show: 2 years still shows 730.5 days.
TEST_F(TimeUnitsTest, HidingAndShowingKeepsTheSharedValue) {
    create(TimeF);
    qvtest::type(TimeF->YearE, QStringLiteral("2"));
    TimeF->Hide();
    qvtest::showAndActivate(TimeF);
    EXPECT_EQ(TimeF->DayE->Text(), QStringLiteral("730.5"));
    expectOnlyYellow(TimeF->converter(), "YearE");
    // The appended "x" no longer parses, so the kept number 2 converts as weeks: 2 × 7 = 14 days.
    qvtest::type(TimeF->WeekE, QStringLiteral("x"));
    EXPECT_EQ(TimeF->DayE->Text(), QStringLiteral("14"));
}

// Each of the ten fields must write the other nine in ascending index order and skip itself, and
// no write may be a plain factor.
TEST_F(TimeUnitsTest, EveryPairHasAFormula) {
    create(TimeF);
    const conv::ConverterGroup& g = TimeF->converter();
    for (int s = 0; s < g.count(); ++s) {
        ASSERT_EQ(g.writes(s).size(), 9u) << kUnits[s];
        int expected = 0;
        for (const conv::Write& w : g.writes(s)) {
            // Skips the source field's own index: for s = 3 the expected targets are 0, 1, 2, 4, 5
            // and so on up to 9.
            if (expected == s) ++expected;
            EXPECT_EQ(w.target, expected) << kUnits[s];
            EXPECT_FALSE(w.conversion.isFactor());
            ++expected;
        }
    }
}

}  // namespace
