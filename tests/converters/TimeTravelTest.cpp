/*
 * Drives the time, speed and distance part of the time window and its flight-distance part through
 * the window's own fields, lists and buttons. Each test then checks the texts, colours, stored
 * factors and totals, and error dialogs that follow. The fixture makes and activates the window
 * before every test, and the parameterised suites derive from it, feeding it table rows of typed
 * values and expected results. Units and directions are chosen by retyping the edit part of a
 * list, so the typed text, not an index, picks the item. Colour checks confirm that each button
 * paints yellow only the fields it wrote.
 */
#include <optional>

#include "ConverterTesting.h"
#include "converters/Time.h"
#include "runtime/Locale.h"

namespace {

using namespace convtest;

using qvtest::enter;

// Pastes text over a field's text; pasting nothing deletes it.
void paste(QLineEdit* field, const QString& text) {
    // Only an empty text takes the retype route; every coordinate row with text goes through the
    // paste route instead.
    if (text.isEmpty())
        qvtest::retype(field, text);
    else
        qvtest::paste(field, text);
}

// Shared fixture: the window is created and made active before each test, so key and mouse events
// sent by the helpers reach its fields and lists.
class TimeTravelTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
    }
    // Chooses a unit or direction by typing into the edit part of its list.
    static void choose(ui::TComboBox* box, const QString& typed) { qvtest::retype(box, typed); }
    // Hours, minutes and seconds in that order, the same shape each row's expected list uses.
    static QStringList hms() {
        return {TimeF->leHours->Text(), TimeF->leMinutes->Text(), TimeF->leSeconds->Text()};
    }
    // With 1000 m over 5 whole seconds: the speed button gives 200 m/s, then the distance
    // button 1000 m again, each painting only the field it wrote.
    static void expectSpeedThenDistanceOverFiveSeconds() {
        // Callers must first leave 5 s in the time fields with 1000 m as distance. The speed comes
        // from the distance and that time: 1000 m / 5 s = 200 m/s.
        qvtest::click(TimeF->bbSpeed);
        EXPECT_EQ(TimeF->leSpeed->Text(), QStringLiteral("200"));
        EXPECT_EQ(colours(), (QList<ui::TColor>{W, Y, W, W, W}));
        // The distance is computed back from the speed just written: 200 m/s × 5 s = 1000 m.
        qvtest::click(TimeF->bbCalcDistance);
        EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("1000"));
        EXPECT_EQ(colours(), (QList<ui::TColor>{Y, W, W, W, W}));
    }
    // The order is distance, speed, hours, minutes, seconds, the order every expected colour list
    // in this file follows.
    static QList<ui::TColor> colours() {
        QList<ui::TColor> out;
        for (ui::TLabeledEdit* f : {TimeF->leDistance, TimeF->leSpeed, TimeF->leHours,
                                    TimeF->leMinutes, TimeF->leSeconds})
            out << f->Color();
        return out;
    }
    // Short names keep the five-entry colour lists readable: W for the plain window colour, Y for
    // a field a button has just written.
    static constexpr ui::TColor W = ui::clWindow;
    static constexpr ui::TColor Y = ui::clYellow;
};

// Checks the laid-out window before any input: captions, hints, list items, start values, field
// colours and the window's stored factors, totals and direction letters.
TEST_F(TimeTravelTest, StartsAsLaidOut) {
    EXPECT_EQ(TimeF->GroupBox1->Caption(), QStringLiteral("Time Speed Distance"));
    EXPECT_EQ(TimeF->GroupBox1->Hint(),
              QStringLiteral("When calculating small numbers there will be difference because of "
                             "the fractions."));
    EXPECT_EQ(TimeF->GroupBox2->Caption(), QStringLiteral("Straight Line Flight Distance "));
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("1000"));
    EXPECT_EQ(TimeF->leSpeed->Text(), QStringLiteral("170"));
    EXPECT_EQ(hms(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(TimeF->cbDUnit->Text(), QStringLiteral("Metres"));
    // The distance list starts on item 1, while the speed list shows "Metres per Second" with no
    // item index (-1). From there, the first Down in UnitChosenWithTheArrowKeys lands on item 0.
    EXPECT_EQ(TimeF->cbDUnit->ItemIndex(), 1);
    EXPECT_EQ(TimeF->cbDUnit->itemsCount(), 16);
    EXPECT_EQ(TimeF->cbSUnit->Text(), QStringLiteral("Metres per Second"));
    EXPECT_EQ(TimeF->cbSUnit->ItemIndex(), -1);
    EXPECT_EQ(TimeF->cbSUnit->itemsCount(), 10);
    EXPECT_EQ(TimeF->cbDUnit->Items(),
              (QStringList{"Kilometres", "Metres", "Millimetres", "Centimetres", "Inches", "Feet",
                           "Yards", "Fathoms", "Miles", "Nautical Miles", "Leagues (UK Land)",
                           "Leagues (UK Sea)", "Leagues (US)", "Geographical Miles", "Light Year",
                           "Light Year 365"}));
    EXPECT_EQ(TimeF->cbSUnit->Items(),
              (QStringList{"Kilometers per Hour", "Metres per Second", "Metres per Minute",
                           "Feet per Second", "Feet per Minute", "Miles per Hour", "Knot (UK)",
                           "Knot (US)", "Mach (Dry air at sea level)", "Speed Of Light"}));
    // Each labelled edit paired with the caption of its label, checked in one loop.
    const std::pair<ui::TLabeledEdit*, const char*> captions[] = {
        {TimeF->leDistance, "Distance:"},    {TimeF->leSpeed, "Speed:"},
        {TimeF->leHours, "Hours:"},          {TimeF->leMinutes, "Minutes:"},
        {TimeF->leSeconds, "Seconds:"},      {TimeF->leFLat, "From Latitude:"},
        {TimeF->leFLong, "From Longitude:"}, {TimeF->leTLat, "To Latitude:"},
        {TimeF->leTLong, "To Longitude:"},   {TimeF->leDKM, "Kilometers:"},
        {TimeF->leDMile, "Miles:"},          {TimeF->leDNMile, "Nautical Miles:"}};
    for (const auto& [field, caption] : captions)
        EXPECT_EQ(field->EditLabel()->Caption(), QLatin1String(caption));
    EXPECT_EQ(TimeF->bbCalcTime->Caption(), QStringLiteral("Time"));
    EXPECT_EQ(TimeF->bbSpeed->Caption(), QStringLiteral("Speed"));
    EXPECT_EQ(TimeF->bbCalcDistance->Caption(), QStringLiteral("Distance"));
    for (ui::TLabeledEdit* f :
         {TimeF->leDistance, TimeF->leSpeed, TimeF->leHours, TimeF->leMinutes, TimeF->leSeconds})
        EXPECT_TRUE(f->NumbersOnly()) << f->objectName().toStdString();
    EXPECT_EQ(TimeF->bbCalcTime->Hint(), QStringLiteral("Time from Distance and Speed."));
    EXPECT_EQ(TimeF->bbSpeed->Hint(), QStringLiteral("Speed from Time and Distance."));
    EXPECT_EQ(TimeF->bbCalcDistance->Hint(), QStringLiteral("Distance from Speed and Time."));
    // The three buttons stand left to right as time, speed, distance.
    EXPECT_LT(TimeF->bbCalcTime->Left(), TimeF->bbSpeed->Left());
    EXPECT_LT(TimeF->bbSpeed->Left(), TimeF->bbCalcDistance->Left());
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, W, W, W}));

    // The start coordinates, 29.30 N 48.00 E to 51.30 N 0.30 W, give the "start values" row of
    // FlightDistance: 2895.801 miles.
    EXPECT_EQ(TimeF->leFLat->Text(), QStringLiteral("29.30"));
    EXPECT_EQ(TimeF->leFLong->Text(), QStringLiteral("48.00"));
    EXPECT_EQ(TimeF->leTLat->Text(), QStringLiteral("51.30"));
    EXPECT_EQ(TimeF->leTLong->Text(), QStringLiteral("0.30"));
    for (ui::TLabeledEdit* f : {TimeF->leFLat, TimeF->leFLong})
        EXPECT_EQ(f->Color(), ui::clLime) << f->objectName().toStdString();
    for (ui::TLabeledEdit* f : {TimeF->leTLat, TimeF->leTLong})
        EXPECT_EQ(f->Color(), ui::clAqua) << f->objectName().toStdString();
    for (ui::TComboBox* box :
         {TimeF->cbFLatDir, TimeF->cbFLongDir, TimeF->cbTLatDir, TimeF->cbTLongDir})
        EXPECT_EQ(box->charCase(), ui::TComboBox::CharCase::ecUpperCase);
    EXPECT_EQ(TimeF->cbFLatDir->Text(), QStringLiteral("N"));
    EXPECT_EQ(TimeF->cbFLongDir->Text(), QStringLiteral("E"));
    EXPECT_EQ(TimeF->cbTLatDir->Text(), QStringLiteral("N"));
    EXPECT_EQ(TimeF->cbFLongDir->Items(), (QStringList{"E", "W"}));
    EXPECT_EQ(TimeF->cbTLatDir->Items(), (QStringList{"N", "S"}));
    EXPECT_EQ(TimeF->cbTLongDir->Text(), QStringLiteral("W"));
    EXPECT_EQ(TimeF->cbTLongDir->Items(), (QStringList{"E", "W"}));
    EXPECT_EQ(TimeF->cbFLatDir->Items(), (QStringList{"N", "S"}));
    // The three result fields are read-only and start empty, which
    // DoubleClickBeforeACalculationDoesNothing relies on.
    for (ui::TLabeledEdit* f : {TimeF->leDKM, TimeF->leDMile, TimeF->leDNMile}) {
        EXPECT_TRUE(f->ReadOnly());
        EXPECT_EQ(f->Color(), ui::clInfoBk);
        EXPECT_EQ(f->Text(), QString());
    }
    EXPECT_EQ(TimeF->BitBtn1->Caption(), QStringLiteral("Calculate Distance"));

    // Both factors start at 1, matching Metres and Metres per Second. The totals start at 0, so
    // the speed button clicked before any time divides by zero, as
    // SpeedWithoutATimeIsTheRunTimesDivisionError shows.
    EXPECT_EQ(TimeF->DistanceUnitFactor, 1);
    EXPECT_EQ(TimeF->SpeedUnitFactor, 1);
    EXPECT_EQ(TimeF->TravelDistance, 0);
    EXPECT_EQ(TimeF->TravelSpeed, 0);
    EXPECT_EQ(TimeF->TravelSeconds, 0);
    // The directions are kept as single letters, matching the start texts of the four lists.
    EXPECT_EQ((QList<QChar>{TimeF->FLatDir, TimeF->FLongDir, TimeF->TLatDir, TimeF->TLongDir}),
              (QList<QChar>{u'N', u'E', u'N', u'W'}));
}

// The start values through the three buttons: 5 whole seconds, then 200 m/s, then 1000 m.
TEST_F(TimeTravelTest, TimeThenSpeedThenDistanceFromTheStartValues) {
    // 1000 m / 170 m/s = 5.88 s, split into whole seconds as 0 h 0 min 5 s.
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(hms(), (QStringList{"0", "0", "5"}));
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, Y, Y, Y}));
    // Because the time was truncated to 5 s, the speed written next is 200 m/s, not the 170 typed.
    expectSpeedThenDistanceOverFiveSeconds();
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// ---------------------------------------------------------------- time from distance and speed

struct TravelRow {
    const char* name;
    QString distance;
    // Typed into the distance list; nullptr keeps Metres in use.
    const char* distanceUnit;  // typed into the unit list, or nullptr
    QString speed;
    // Typed into the speed list; nullptr keeps the start speed unit, whose factor is 1.
    const char* speedUnit;
    QStringList expected;  // hours, minutes, seconds
};
QVTEST_PRINTS_NAME(TravelRow);

// Runs SplitsTheTravelTime once for each TravelRow.
class TravelTime : public TimeTravelTest, public testing::WithParamInterface<TravelRow> {};

// A negative total splits with only the hours negative: -90 s gives -1 h, 58 min, 30 s, since
// -3600 + 3480 + 30 = -90. "1.5E3" m at 0.5 m/s is 3000 s, or 50 min.
TEST_P(TravelTime, SplitsTheTravelTime) {
    const TravelRow& row = GetParam();
    enter(TimeF->leDistance, row.distance);
    enter(TimeF->leSpeed, row.speed);
    // A unit is chosen by a typed prefix such as "K" or "Mi", and the list completes it to the
    // first matching item.
    if (row.distanceUnit) choose(TimeF->cbDUnit, QString::fromLatin1(row.distanceUnit));
    if (row.speedUnit) choose(TimeF->cbSUnit, QString::fromLatin1(row.speedUnit));
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(hms(), row.expected);
    // Only the three time fields are painted; distance and speed stay plain.
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, Y, Y, Y}));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// Worked rows: 100 miles at 60 mph is 160934.4 m / 26.8224 m/s = 6000 s = 1 h 40 min. 600 nautical
// miles at 600 UK knots is 1111200 m / 309 m/s ≈ 3596.1 s, shown as 0:59:56. 1000 yards at 100
// ft/min is 914.4 m / 0.508 m/s = 1800 s. 7730941132800 m at 1 m/s is exactly 2^31 × 3600 s, the
// first total whose hours no longer fit, so it shows "Out of range".
INSTANTIATE_TEST_SUITE_P(
    Rows, TravelTime,
    testing::Values(
        TravelRow{"1000 m at 170 m/s is 5.88 s, truncated to 5",
                  "1000",
                  nullptr,
                  "170",
                  nullptr,
                  {"0", "0", "5"}},
        TravelRow{"59 m at 1 m/s is 59 seconds", "59", nullptr, "1", nullptr, {"0", "0", "59"}},
        TravelRow{"1 km at 1 km/h is one hour", "1", "K", "1", "K", {"1", "0", "0"}},
        TravelRow{"100 miles at 60 mph", "100", "Mile", "60", "Mi", {"1", "40", "0"}},
        TravelRow{
            "600 nautical miles at 600 UK knots", "600", "N", "600", "Knot (U", {"0", "59", "56"}},
        TravelRow{"a light year at the speed of light",
                  "1",
                  "Light Year",
                  "1",
                  "Sp",
                  {"8765", "49", "12"}},
        TravelRow{"1000 yards at 100 feet per minute",
                  "1000",
                  "Y",
                  "100",
                  "Feet per M",
                  {"0", "30", "0"}},
        TravelRow{"10 leagues at mach 1", "10", "Leagues (US)", "1", "Ma", {"0", "2", "42"}},
        TravelRow{"just under 2^31 hours",
                  "7730941132799",
                  nullptr,
                  "1",
                  nullptr,
                  {"2147483647", "59", "59"}},
        TravelRow{"2^31 hours do not fit",
                  "7730941132800",
                  nullptr,
                  "1",
                  nullptr,
                  {"Out of range", "", ""}},
        TravelRow{"a light year at 1 m/s does not fit",
                  "1",
                  "Light Year",
                  "1",
                  nullptr,
                  {"Out of range", "", ""}},
        TravelRow{"text that begins no unit keeps the unit in use",
                  "1000",
                  "Parsec",
                  "170",
                  nullptr,
                  {"0", "0", "5"}},
        TravelRow{"a negative distance counts back from the hour",
                  "-90",
                  nullptr,
                  "1",
                  nullptr,
                  {"-1", "58", "30"}},
        TravelRow{"a fractional distance", "1.5E3", nullptr, "0.5", nullptr, {"0", "50", "0"}}),
    RowName());

// Down from the speed list's start index of -1 selects item 0.
TEST_F(TimeTravelTest, UnitChosenWithTheArrowKeys) {
    qvtest::focus(TimeF->cbSUnit);
    qvtest::pressKey(TimeF->cbSUnit, Qt::Key_Down);
    EXPECT_EQ(TimeF->cbSUnit->Text(), QStringLiteral("Kilometers per Hour"));
    qvtest::click(TimeF->bbCalcTime);
    // 1000 m at 170 km/h is 21.18 s.
    EXPECT_EQ(hms(), (QStringList{"0", "0", "21"}));
}

// Each expected factor is the table entry rounded to double and then widened back to long double.
// The check is therefore exact equality with a double-precision constant.
TEST_F(TimeTravelTest, UnitListsSetTheirFactors) {
    const long double metres[] = {1000,
                                  1,
                                  0.001,
                                  0.01,
                                  0.0254,
                                  0.3048,
                                  0.9144,
                                  1.8288,
                                  1609.344,
                                  1852,
                                  4828.032,
                                  5561.3808,
                                  5555.455488,
                                  1855.3176,
                                  9460536207068016,
                                  9454254955488000};
    // Chooses every distance item by its full text, in list order.
    for (int i = 0; i < 16; ++i) {
        choose(TimeF->cbDUnit, TimeF->cbDUnit->item(i));
        EXPECT_EQ(TimeF->cbDUnit->ItemIndex(), i);
        EXPECT_EQ(TimeF->DistanceUnitFactor,
                  static_cast<long double>(static_cast<double>(metres[i])))
            << i;
    }
    // Metres per second for one of each speed unit, in list order; km/h is 1000/3600, the UK knot
    // 0.515.
    const long double perSecond[] = {1000.0 / 3600,     1,        1.0 / 60, 0.3048,
                                     0.00508,           0.44704,  0.515,    1852.0 / 3600,
                                     341.3888888888889, 299792458};
    for (int i = 0; i < 10; ++i) {
        choose(TimeF->cbSUnit, TimeF->cbSUnit->item(i));
        EXPECT_EQ(TimeF->cbSUnit->ItemIndex(), i);
        EXPECT_EQ(TimeF->SpeedUnitFactor,
                  static_cast<long double>(static_cast<double>(perSecond[i])))
            << i;
    }
}

// The first click leaves 5 s. With speed 0, the second click raises the division dialog; the time
// fields keep 5 s and no field is painted yellow.
TEST_F(TimeTravelTest, ZeroSpeedIsTheRunTimesDivisionError) {
    qvtest::click(TimeF->bbCalcTime);
    qvtest::retype(TimeF->leSpeed, QStringLiteral("0"));
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(hms(), (QStringList{"0", "0", "5"}));
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, W, W, W}));
}

// Neither an empty speed nor an empty distance changes the time fields. The yellow set on the
// minutes by hand also stays, so an empty input leaves the colours as they were.
TEST_F(TimeTravelTest, EmptyDistanceOrSpeedDoesNothing) {
    qvtest::retype(TimeF->leMinutes, QStringLiteral("7"));
    TimeF->leMinutes->setColor(ui::clYellow);
    qvtest::retype(TimeF->leSpeed, QString());
    qvtest::click(TimeF->bbCalcTime);
    qvtest::retype(TimeF->leSpeed, QStringLiteral("1"));
    qvtest::retype(TimeF->leDistance, QString());
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(hms(), (QStringList{"0", "7", "0"}));
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, W, Y, W}));
}

// ---------------------------------------------------------------- distance and speed

TEST_F(TimeTravelTest, SpeedAndDistanceFromAWholeTime) {
    // 1000 m / 200 m/s is exactly 5 s, so no truncation takes place before the round trip.
    qvtest::retype(TimeF->leSpeed, QStringLiteral("200"));
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(hms(), (QStringList{"0", "0", "5"}));
    expectSpeedThenDistanceOverFiveSeconds();
}

struct TimeRow {
    const char* name;
    const char* button;  // "bbSpeed" or "bbCalcDistance"
    QString distance;
    const char* distanceUnit;
    QString speed;
    const char* speedUnit;
    // Hours, minutes, seconds entered into the time fields; "" leaves a field empty.
    QStringList hms;
    QString expected;  // the text of the field the button writes
};
QVTEST_PRINTS_NAME(TimeRow);

class FromTravelTime : public TimeTravelTest, public testing::WithParamInterface<TimeRow> {};

// The row's button is picked by name, and only the field it writes may turn yellow.
TEST_P(FromTravelTime, WritesItsField) {
    const TimeRow& row = GetParam();
    enter(TimeF->leDistance, row.distance);
    enter(TimeF->leSpeed, row.speed);
    if (row.distanceUnit) choose(TimeF->cbDUnit, QString::fromLatin1(row.distanceUnit));
    if (row.speedUnit) choose(TimeF->cbSUnit, QString::fromLatin1(row.speedUnit));
    enter(TimeF->leHours, row.hms[0]);
    enter(TimeF->leMinutes, row.hms[1]);
    enter(TimeF->leSeconds, row.hms[2]);
    const bool speed = QLatin1String(row.button) == QLatin1String("bbSpeed");
    qvtest::click(speed ? static_cast<QWidget*>(TimeF->bbSpeed) : TimeF->bbCalcDistance);
    EXPECT_EQ((speed ? TimeF->leSpeed : TimeF->leDistance)->Text(), row.expected);
    EXPECT_EQ(colours(),
              speed ? (QList<ui::TColor>{W, Y, W, W, W}) : (QList<ui::TColor>{Y, W, W, W, W}));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FromTravelTime,
    testing::Values(
        TimeRow{"distance in a minute at 170 m/s",
                "bbCalcDistance",
                "1",
                nullptr,
                "170",
                nullptr,
                {"0", "1", "0"},
                "10200"},
        TimeRow{"distance rounds to one decimal",
                "bbCalcDistance",
                "1",
                nullptr,
                "1",
                "Mi",
                {"0", "1", "0"},
                "26.8"},
        TimeRow{"distance in kilometres at km/h",
                "bbCalcDistance",
                "1",
                "K",
                "100",
                "K",
                {"1", "30", "0"},
                "150"},
        TimeRow{"seconds may be empty",
                "bbCalcDistance",
                "1",
                nullptr,
                "2",
                nullptr,
                {"0", "1", ""},
                "120"},
        TimeRow{"totals beyond 32 bits are counted",
                "bbCalcDistance",
                "1",
                nullptr,
                "1",
                nullptr,
                {"2000000", "0", "0"},
                "7200000000"},
        TimeRow{"speed rounds to one decimal",
                "bbSpeed",
                "1000",
                nullptr,
                "1",
                nullptr,
                {"0", "0", "6"},
                "166.7"},
        TimeRow{
            "speed in miles per hour", "bbSpeed", "100", "Mile", "1", "Mi", {"1", "40", "0"}, "60"},
        TimeRow{"hours beyond 32 bits are out of range for the distance",
                "bbCalcDistance",
                "1",
                nullptr,
                "1",
                nullptr,
                {"3000000000", "0", "0"},
                "Out of range"},
        TimeRow{"minutes beyond 32 bits are out of range for the speed",
                "bbSpeed",
                "1",
                nullptr,
                "1",
                nullptr,
                {"0", "99999999999", "0"},
                "Out of range"},
        TimeRow{"seconds beyond 32 bits are out of range",
                "bbSpeed",
                "1",
                nullptr,
                "1",
                nullptr,
                {"0", "0", "2147483648"},
                "Out of range"}),
    RowName());

// With hours emptied, the distance button computes no new total and keeps the one from the last
// full calculation.
TEST_F(TimeTravelTest, WithoutHoursAndMinutesTheLastTotalIsUsed) {
    qvtest::retype(TimeF->leMinutes, QStringLiteral("1"));
    // 1 min at 170 m/s: 60 s × 170 = 10200 m.
    qvtest::click(TimeF->bbCalcDistance);
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("10200"));
    // 10200 m / 170 m/s = 60 s, shown as 0 h 1 min 0 s.
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(hms(), (QStringList{"0", "1", "0"}));
    // Hours emptied: no reset and no new total.
    qvtest::retype(TimeF->leHours, QString());
    qvtest::retype(TimeF->leMinutes, QStringLiteral("5"));
    qvtest::retype(TimeF->leSpeed, QStringLiteral("2"));
    // The kept 60 s × 2 m/s = 120 m. The 5 min now typed would have given 600.
    qvtest::click(TimeF->bbCalcDistance);
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("120"));
    // The time fields are still yellow from the time button, and the distance is now yellow as
    // well.
    EXPECT_EQ(colours(), (QList<ui::TColor>{Y, W, Y, Y, Y}));
    EXPECT_EQ(TimeF->TravelSeconds, 60);
}

TEST_F(TimeTravelTest, OutOfRangeKeepsTheLastTotal) {
    qvtest::retype(TimeF->leMinutes, QStringLiteral("1"));
    qvtest::click(TimeF->bbCalcDistance);
    // 2147483648 hours is one past the largest 32-bit signed value, so this click shows "Out of
    // range" and leaves the 60 s total.
    qvtest::retype(TimeF->leHours, QStringLiteral("2147483648"));
    qvtest::click(TimeF->bbCalcDistance);
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("Out of range"));
    EXPECT_EQ(TimeF->TravelSeconds, 60);
    qvtest::retype(TimeF->leHours, QStringLiteral("2147483647"));
    qvtest::click(TimeF->bbCalcDistance);
    // 2147483647 h still fits, and with the 1 min still typed the total becomes 2147483647 × 3600
    // + 60 s.
    EXPECT_EQ(TimeF->TravelSeconds, 2147483647.0L * 3600 + 60);
}

// No time has been computed yet, so the total is 0 and the speed is 1000 / 0.
TEST_F(TimeTravelTest, SpeedWithoutATimeIsTheRunTimesDivisionError) {
    qvtest::click(TimeF->bbSpeed);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    // The speed text keeps 170 even though the field is painted yellow.
    EXPECT_EQ(TimeF->leSpeed->Text(), QStringLiteral("170"));
    EXPECT_EQ(TimeF->leSpeed->Color(), ui::clYellow);
    // With distance 0 the speed is 0 / 0, which gives the invalid-operation dialog as the second
    // error.
    qvtest::retype(TimeF->leDistance, QStringLiteral("0"));
    qvtest::click(TimeF->bbSpeed);
    EXPECT_EQ(dialogs.errors().value(1), QStringLiteral("Invalid floating point operation."));
}

// ---------------------------------------------------------------- seconds split

struct SplitRow {
    const char* name;
    QStringList before;  // hours, minutes, seconds
    QStringList after;
    // Empty means no error dialog is expected.
    QString error = {};
    // Return by default; keypad Enter and other keys are set per row.
    Qt::Key key = Qt::Key_Return;
};
QVTEST_PRINTS_NAME(SplitRow);

class SecondsSplit : public TimeTravelTest, public testing::WithParamInterface<SplitRow> {};

// Enters the three fields and presses the row's key on the seconds field. The split must come from
// that key alone and leave every field white.
TEST_P(SecondsSplit, SplitsOnEnter) {
    const SplitRow& row = GetParam();
    enter(TimeF->leHours, row.before[0]);
    enter(TimeF->leMinutes, row.before[1]);
    enter(TimeF->leSeconds, row.before[2]);
    // Keypad Enter is sent with the keypad modifier, as the keypad key would send it.
    qvtest::pressKey(TimeF->leSeconds, row.key,
                     row.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(hms(), row.after);
    EXPECT_EQ(dialogs.errors(), row.error.isEmpty() ? QStringList{} : QStringList{row.error});
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, W, W, W}));
}

// Worked rows: 3725 = 3600 + 2 × 60 + 5. Counts under 60 leave all three fields as typed, empty
// ones included. Counts under 3600 keep the typed hours (4, "", 3599 gives 4, 59, 59), while 3600
// and above replace them (4, 9, 3600 gives 1, 0, 0). 2147483647 = 596523 × 3600 + 14 × 60 + 7. A
// negative count changes nothing, and text that is no 32-bit integer raises the integer dialog.
INSTANTIATE_TEST_SUITE_P(
    Rows, SecondsSplit,
    testing::Values(
        SplitRow{"90 seconds", {"0", "0", "90"}, {"0", "1", "30"}},
        SplitRow{"3725 seconds", {"0", "0", "3725"}, {"1", "2", "5"}},
        SplitRow{"45 seconds change nothing", {"3", "7", "45"}, {"3", "7", "45"}},
        SplitRow{"59 seconds change nothing", {"", "", "59"}, {"", "", "59"}},
        SplitRow{"60 seconds", {"", "", "60"}, {"0", "1", "0"}},
        SplitRow{"3599 seconds keep the hours", {"4", "", "3599"}, {"4", "59", "59"}},
        SplitRow{"3600 seconds", {"4", "9", "3600"}, {"1", "0", "0"}},
        SplitRow{"minutes typed before are replaced", {"0", "7", "90"}, {"0", "1", "30"}},
        SplitRow{"empty hours become 0", {"", "0", "90"}, {"0", "1", "30"}},
        SplitRow{"460859 seconds", {"0", "0", "460859"}, {"128", "0", "59"}},
        SplitRow{"460860 seconds count whole minutes", {"0", "0", "460860"}, {"128", "1", "0"}},
        SplitRow{"the largest count", {"", "", "2147483647"}, {"596523", "14", "7"}},
        SplitRow{"keypad Enter", {"0", "0", "90"}, {"0", "1", "30"}, {}, Qt::Key_Enter},
        SplitRow{"another key does nothing", {"0", "0", "90"}, {"0", "0", "90"}, {}, Qt::Key_Tab},
        SplitRow{"a negative count changes nothing", {"0", "0", "-90"}, {"0", "0", "-90"}},
        SplitRow{
            "empty seconds", {"0", "0", ""}, {"0", "0", ""}, "'' is not a valid integer value."},
        SplitRow{"a count beyond 32 bits",
                 {"0", "0", "2147483648"},
                 {"0", "0", "2147483648"},
                 "'2147483648' is not a valid integer value."},
        SplitRow{"a fraction",
                 {"0", "0", "90.5"},
                 {"0", "0", "90.5"},
                 "'90.5' is not a valid integer value."}),
    RowName());

// ---------------------------------------------------------------- flight distance

struct FlightRow {
    const char* name;
    QStringList coordinates;  // from latitude, from longitude, to latitude, to longitude
    QStringList directions;   // typed into the four lists, "" for none
    QStringList expected;     // miles, nautical miles, kilometres
};
QVTEST_PRINTS_NAME(FlightRow);

class FlightDistance : public TimeTravelTest, public testing::WithParamInterface<FlightRow> {};

// A row with no coordinates or no directions keeps the window's start values for them.
TEST_P(FlightDistance, WritesTheThreeDistances) {
    const FlightRow& row = GetParam();
    ui::TLabeledEdit* fields[] = {TimeF->leFLat, TimeF->leFLong, TimeF->leTLat, TimeF->leTLong};
    ui::TComboBox* lists[] = {TimeF->cbFLatDir, TimeF->cbFLongDir, TimeF->cbTLatDir,
                              TimeF->cbTLongDir};
    for (int i = 0; i < 4; ++i) {
        // Coordinates are pasted only when all four are given.
        if (row.coordinates.size() == 4) paste(fields[i], row.coordinates[i]);
        if (row.directions.size() == 4 && !row.directions[i].isEmpty())
            choose(lists[i], row.directions[i]);
    }
    // The "Calculate Distance" button writes the three result fields.
    qvtest::click(TimeF->BitBtn1);
    EXPECT_EQ((QStringList{TimeF->leDMile->Text(), TimeF->leDNMile->Text(), TimeF->leDKM->Text()}),
              row.expected);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// Worked rows: the start route is 4660.33 km, and a south From latitude makes it 10139.685.
// "-29.30" with S gives the start result, so the minus sign and south cancel out. 48 E and 132 W
// are 180° apart, and with opposite latitudes the points are antipodes at half the circle,
// 20034.36 km. A latitude of 100 and a longitude of 400 enter the formula unchanged.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlightDistance,
    testing::Values(
        FlightRow{"start values", {}, {}, {"2895.801", "2516.382", "4660.33"}},
        FlightRow{"from the south", {}, {"S", "", "", ""}, {"6300.521", "5475.003", "10139.685"}},
        FlightRow{"a typed lower-case letter is the direction",
                  {},
                  {"s", "", "", ""},
                  {"6300.521", "5475.003", "10139.685"}},
        FlightRow{"a typed minus sign is turned again",
                  {"-29.30", "48.00", "51.30", "0.30"},
                  {"S", "", "", ""},
                  {"2895.801", "2516.382", "4660.33"}},
        FlightRow{"to the east", {}, {"", "", "", "E"}, {"2870.519", "2494.413", "4619.643"}},
        FlightRow{"the same point",
                  {"29.30", "48.00", "29.30", "48.00"},
                  {"", "", "", "E"},
                  {"0", "0", "0"}},
        FlightRow{"antipodes are half the circle",
                  {"29.30", "48.00", "29.30", "132.00"},
                  {"", "", "S", ""},
                  {"12448.8", "10817.711", "20034.36"}},
        FlightRow{"coordinates outside the globe are used as they are",
                  {"100", "400", "0", "0"},
                  {"", "", "", ""},
                  {"6753.078", "5868.264", "10868.003"}}),
    RowName());

// The lists upper-case typed letters, and a valid letter becomes the stored direction.
TEST_F(TimeTravelTest, DirectionListsShowTheirLetterInUpperCase) {
    choose(TimeF->cbFLatDir, QStringLiteral("s"));
    EXPECT_EQ(TimeF->cbFLatDir->Text(), QStringLiteral("S"));
    EXPECT_EQ(TimeF->FLatDir, u'S');
    choose(TimeF->cbTLongDir, QStringLiteral("e"));
    EXPECT_EQ(TimeF->cbTLongDir->Text(), QStringLiteral("E"));
    EXPECT_EQ(TimeF->TLongDir, u'E');
    // A letter that names no direction keeps the last one.
    choose(TimeF->cbFLongDir, QStringLiteral("x"));
    // "x" shows as "X", yet the stored From longitude stays E.
    EXPECT_EQ(TimeF->cbFLongDir->Text(), QStringLiteral("X"));
    EXPECT_EQ(TimeF->FLongDir, u'E');
}

TEST_F(TimeTravelTest, TextTypedAfterTheLetterChoosesNoDirection) {
    // "NS" begins no item: the list shows the text, the latitude stays north.
    qvtest::type(TimeF->cbFLatDir, QStringLiteral("S"));
    // The typed letter is appended to the "N" already there.
    EXPECT_EQ(TimeF->cbFLatDir->Text(), QStringLiteral("NS"));
    EXPECT_EQ(TimeF->FLatDir, u'N');
    // The calculation still uses north: the start result of 2895.801 miles.
    qvtest::click(TimeF->BitBtn1);
    EXPECT_EQ(TimeF->leDMile->Text(), QStringLiteral("2895.801"));
}

// A list whose text names no item, or not the item in use, shows the item in use again once
// the focus leaves it or a calculation runs.
struct InUseRow {
    const char* name;
    // Object name of the list under test.
    const char* list;
    std::vector<Step> steps;  // the user's typing
    // How the focus leaves the list: to another field, by a user's click on a button, or by a
    // program call to Click while the list still has the focus.
    enum Leave { FocusElsewhere, ClickButton, ProgramClick } leave;
    const char* button;  // clicked for ClickButton and ProgramClick
    // The text expected once the list is left; the item with this text is the one in use.
    QString shown;
};
QVTEST_PRINTS_NAME(InUseRow);

class ItemInUse : public TimeTravelTest, public testing::WithParamInterface<InUseRow> {};

TEST_P(ItemInUse, IsShownAgain) {
    const InUseRow& row = GetParam();
    auto* list = control<ui::TComboBox>(TimeF, row.list);
    run(TimeF, row.steps);
    // Taken from the expected text before the list is left, so the later index check compares it
    // with the item in use.
    const int inUse = list->itemsIndexOf(row.shown);
    switch (row.leave) {
        case InUseRow::FocusElsewhere:
            qvtest::focus(TimeF->leDistance);
            break;
        case InUseRow::ClickButton:
            qvtest::click(control(TimeF, row.button));
            break;
        case InUseRow::ProgramClick:
            // The list must still hold the focus, so no focus-out can restore its text; the
            // program's click alone has to do it.
            ASSERT_TRUE(list->Focused());
            control<ui::TBitBtn>(TimeF, row.button)->Click();
            break;
    }
    EXPECT_EQ(list->Text(), row.shown);
    // A list may show its text with no index, as the speed list does at start, so the index is
    // checked only when one is set.
    if (list->ItemIndex() != -1) {
        EXPECT_EQ(list->ItemIndex(), inUse);
    }
    // No row may change the stored directions, whatever letter it typed.
    EXPECT_EQ(TimeF->FLatDir, u'N');
    EXPECT_EQ(TimeF->TLongDir, u'W');
    EXPECT_TRUE(dialogs.errors().isEmpty()) << qvtest::joined(dialogs.errors());
}

// "W" belongs only to the longitude lists, so the latitude list keeps N. "Miles" pasted whole
// still returns to Metres after the distance button. Typing "Xyz" after choosing Feet returns to
// Feet, not to the start unit. "knot (us" completes to "knot (us)" in the typed case, and that
// text stays.
INSTANTIATE_TEST_SUITE_P(Rows, ItemInUse,
                         testing::Values(InUseRow{"a letter that names no direction",
                                                  "cbFLatDir",
                                                  {retype("cbFLatDir", "x")},
                                                  InUseRow::FocusElsewhere,
                                                  nullptr,
                                                  "N"},
                                         InUseRow{"the other list's letter",
                                                  "cbFLatDir",
                                                  {retype("cbFLatDir", "W")},
                                                  InUseRow::FocusElsewhere,
                                                  nullptr,
                                                  "N"},
                                         InUseRow{"a letter typed after the letter in use",
                                                  "cbFLatDir",
                                                  {type("cbFLatDir", "S")},
                                                  InUseRow::ClickButton,
                                                  "BitBtn1",
                                                  "N"},
                                         InUseRow{"a letter and the program's click",
                                                  "cbTLongDir",
                                                  {retype("cbTLongDir", "N")},
                                                  InUseRow::ProgramClick,
                                                  "BitBtn1",
                                                  "W"},
                                         InUseRow{"a unit that is no item",
                                                  "cbDUnit",
                                                  {retype("cbDUnit", "Xyz")},
                                                  InUseRow::FocusElsewhere,
                                                  nullptr,
                                                  "Metres"},
                                         InUseRow{
                                             "a unit after a choice",
                                             "cbDUnit",
                                             {retype("cbDUnit", "Feet"), type("cbDUnit", "Xyz")},
                                             InUseRow::ClickButton,
                                             "bbCalcTime",
                                             "Feet"},
                                         InUseRow{"part of the name of the unit in use",
                                                  "cbDUnit",
                                                  {retype("cbDUnit", "Fee"), backspace("cbDUnit")},
                                                  InUseRow::ProgramClick,
                                                  "bbCalcTime",
                                                  "Feet"},
                                         InUseRow{"the name of a unit not in use, pasted",
                                                  "cbDUnit",
                                                  {convtest::paste("cbDUnit", "Miles")},
                                                  InUseRow::ClickButton,
                                                  "bbCalcDistance",
                                                  "Metres"},
                                         InUseRow{"the speed unit of the start",
                                                  "cbSUnit",
                                                  {retype("cbSUnit", "Xyz")},
                                                  InUseRow::FocusElsewhere,
                                                  nullptr,
                                                  "Metres per Second"},
                                         InUseRow{"a completion in the typed case stays",
                                                  "cbSUnit",
                                                  {retype("cbSUnit", "knot (us")},
                                                  InUseRow::FocusElsewhere,
                                                  nullptr,
                                                  "knot (us)"}),
                         RowName());

// "Kilo" chooses Kilometres; the "x" typed after it names no item, yet the calculation uses
// Kilometres and shows that name again.
TEST_F(TimeTravelTest, UnitShownAgainIsTheUnitCalculatedWith) {
    choose(TimeF->cbDUnit, QStringLiteral("Kilo"));
    qvtest::type(TimeF->cbDUnit, QStringLiteral("x"));
    qvtest::click(TimeF->bbCalcTime);
    EXPECT_EQ(TimeF->cbDUnit->Text(), QStringLiteral("Kilometres"));
    // 1000 km at 170 m/s.
    EXPECT_EQ(hms(), (QStringList{"1", "38", "2"}));
}

// The first click fills the results. With the To longitude emptied, the second click leaves them
// as they were, even though the To latitude changed.
TEST_F(TimeTravelTest, AnEmptyCoordinateCalculatesNothing) {
    qvtest::click(TimeF->BitBtn1);
    paste(TimeF->leTLong, QString());
    paste(TimeF->leTLat, QStringLiteral("0"));
    qvtest::click(TimeF->BitBtn1);
    EXPECT_EQ(TimeF->leDMile->Text(), QStringLiteral("2895.801"));
    EXPECT_EQ(TimeF->leDKM->Text(), QStringLiteral("4660.33"));
}

// "abc" does not parse, so the last stored From latitude, 29.30, is used with south on both later
// clicks and gives the south result again.
TEST_F(TimeTravelTest, TextThatDoesNotParseUsesTheLastCoordinate) {
    choose(TimeF->cbFLatDir, QStringLiteral("S"));
    qvtest::click(TimeF->BitBtn1);
    paste(TimeF->leFLat, QStringLiteral("abc"));
    qvtest::click(TimeF->BitBtn1);
    qvtest::click(TimeF->BitBtn1);
    EXPECT_EQ(TimeF->leDMile->Text(), QStringLiteral("6300.521"));
}

// ---------------------------------------------------------------- hand-over

struct HandOverRow {
    const char* name;
    // Object name of the result field that is double-clicked.
    const char* result;
    QString distance;
    QString speed;
    QString distanceUnit;
    QString speedUnit;
    QStringList hms;
};
QVTEST_PRINTS_NAME(HandOverRow);

class HandOver : public TimeTravelTest, public testing::WithParamInterface<HandOverRow> {};

TEST_P(HandOver, ComputesTheFlightTime) {
    const HandOverRow& row = GetParam();
    // Fills the three result fields from the start coordinates, so the double-click has a distance
    // to hand over.
    qvtest::click(TimeF->BitBtn1);
    // Units typed before are replaced, whatever their lists show.
    choose(TimeF->cbDUnit, QStringLiteral("Kx"));
    choose(TimeF->cbSUnit, QStringLiteral("Sp"));
    // The double-click copies that result into the distance field, sets the matching distance and
    // speed units with a preset speed, and computes the time.
    qvtest::doubleClick(control(TimeF, row.result));
    EXPECT_EQ(TimeF->leDistance->Text(), row.distance);
    EXPECT_EQ(TimeF->leSpeed->Text(), row.speed);
    EXPECT_EQ(TimeF->cbDUnit->Text(), row.distanceUnit);
    EXPECT_EQ(TimeF->cbSUnit->Text(), row.speedUnit);
    EXPECT_EQ(hms(), row.hms);
    // Only the time fields are painted, as after the time button.
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, Y, Y, Y}));
}

// Worked row: 4660.33 km at 965 km/h is 4.8294 h, or 4 h 49 min 45.7 s, shown truncated as
// 4:49:45. The miles row: 2895.801 / 600 = 4.8263 h, or 4:49:34.
INSTANTIATE_TEST_SUITE_P(
    Rows, HandOver,
    testing::Values(
        HandOverRow{"kilometres",
                    "leDKM",
                    "4660.33",
                    "965",
                    "Kilometres",
                    "Kilometers per Hour",
                    {"4", "49", "45"}},
        HandOverRow{
            "miles", "leDMile", "2895.801", "600", "Miles", "Miles per Hour", {"4", "49", "34"}},
        HandOverRow{"nautical miles",
                    "leDNMile",
                    "2516.382",
                    "600",
                    "Nautical Miles",
                    "Knot (UK)",
                    {"4", "11", "22"}}),
    RowName());

// After the nautical-miles hand-over, the factors are the nautical mile and the UK knot. The speed
// button then gives back the 600 knots from the handed-over distance and time.
TEST_F(TimeTravelTest, HandOverSetsTheFactorsForLaterCalculations) {
    qvtest::click(TimeF->BitBtn1);
    qvtest::doubleClick(TimeF->leDNMile);
    EXPECT_EQ(TimeF->DistanceUnitFactor, 1852);
    // 0.515 rounded to double and widened, as in UnitListsSetTheirFactors.
    EXPECT_EQ(TimeF->SpeedUnitFactor, static_cast<long double>(0.515));
    qvtest::click(TimeF->bbSpeed);
    EXPECT_EQ(TimeF->leSpeed->Text(), QStringLiteral("600"));
}

// Before any flight calculation the result fields are empty, and double-clicking them leaves every
// field and colour as it started.
TEST_F(TimeTravelTest, DoubleClickBeforeACalculationDoesNothing) {
    for (ui::TLabeledEdit* f : {TimeF->leDKM, TimeF->leDMile, TimeF->leDNMile})
        qvtest::doubleClick(f);
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("1000"));
    EXPECT_EQ(TimeF->leSpeed->Text(), QStringLiteral("170"));
    EXPECT_EQ(TimeF->cbDUnit->Text(), QStringLiteral("Metres"));
    EXPECT_EQ(hms(), (QStringList{"0", "0", "0"}));
    EXPECT_EQ(colours(), (QList<ui::TColor>{W, W, W, W, W}));
}

TEST_F(TimeTravelTest, CommaLocaleWritesAndReadsItsSeparator) {
    rt::LocaleSettings settings;
    settings.decimalSeparator = u',';
    settings.thousandSeparator = u'.';
    // The comma locale holds for the rest of this test only.
    rt::ScopedLocale locale(settings);
    paste(TimeF->leFLat, QStringLiteral("29,30"));
    paste(TimeF->leFLong, QStringLiteral("48,00"));
    paste(TimeF->leTLat, QStringLiteral("51,30"));
    paste(TimeF->leTLong, QStringLiteral("0,30"));
    qvtest::click(TimeF->BitBtn1);
    EXPECT_EQ(TimeF->leDMile->Text(), QStringLiteral("2895,801"));
    qvtest::doubleClick(TimeF->leDKM);
    // The handed-over "4660,33" is read back under the same locale as 4660.33 km, giving the same
    // 4:49:45 as the kilometres row of HandOver.
    EXPECT_EQ(TimeF->leDistance->Text(), QStringLiteral("4660,33"));
    EXPECT_EQ(hms(), (QStringList{"4", "49", "45"}));
}

}  // namespace
