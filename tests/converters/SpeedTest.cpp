/*
 * Tests the Speed window, a group of 27 labelled fields where typing a speed into one field writes
 * the converted value into each of the others. The checks use the shared GroupChecks helpers on
 * the window's converter() object. They cover converted texts, the exact factors between field
 * pairs, a two-column layout, and the order in which each source field writes the others and
 * resets. They also cover where an overflow stops that writing. kFields fixes names, labels and
 * the common tab, write and reset order.
 */
#include "GroupChecks.h"
#include "converters/Speed.h"

namespace {

using namespace convtest;

// Tab order, write order and reset order.
const std::vector<FieldLook> kFields = {
    {"eKph", "Kilometers per Hour:", "km/h"},
    {"eKpm", "Kilometers per Minute:"},
    {"eKps", "Kilometers per Second:"},
    {"eMtph", "Meters per Hour:"},
    {"eMpm", "Meters per Minute:"},
    {"eMps", "Meters per Second:"},
    {"eCph", "Centimeters per Hour:"},
    {"eCpm", "Centimeters per Minute:"},
    {"eCps", "Centimeters per Second:"},
    {"eMiH", "Millimeter per Hour:"},
    {"eMiM", "Millimeter per Minute:"},
    {"eMiS", "Millimeter per Second:"},
    {"eMcS", "Microns per Seconds:"},
    {"eMcM", "Microns per Microsecond:"},
    {"eMph", "Miles per Hour:", "MPH"},
    {"eMperM", "Miles per Minute:"},
    {"eMperS", "Miles per Second:"},
    {"eFph", "Feet per Hour:"},
    {"eFpm", "Feet per Minute:"},
    {"eFps", "Feet per Second:"},
    {"eIph", "Inches per Hour:"},
    {"eIpm", "Inches per Minute:"},
    {"eIps", "Inches per Second:"},
    {"eKnotsUK", "Knots (UK):"},
    {"eKnotsUS", "Knots (US):"},
    {"eMach", "Speed Of Sound:", "Dry air at Sea level"},
    {"eSol", "Speed Of Light:"},
};

// Parameterised over TypingRow. Each row gives the keystrokes, some expected field texts, and the
// typed field.
class SpeedTyping : public qvtest::WindowTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(SpeedTyping, WritesTheOtherFields) {
    create(VelocityF);
    expectTyping(VelocityF, VelocityF->converter(), dialogs, GetParam());
}

// Typing 1 in km/h gives 1000 m/h and 0.2778 m/s, which is 1/3.6. Some factors keep only 18
// decimals, such as 0.000000000277777778 from mm/h to km/s, so 1 mm/h shows as 2.77777778E-10
// km/s. Seven feet per minute gives 7*0.3048/60 = 0.03556 m/s, and microns per microsecond shows
// that same number. Text that does not parse, such as "fast", converts as 0 in every other field.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpeedTyping,
    testing::Values(TypingRow{"1 in km/h",
                              {type("eKph", "1")},
                              {{"eKpm", "0.0166666666666667"},
                               {"eKps", "0.000277777777777778"},
                               {"eMtph", "1000"},
                               {"eMps", "0.277777777777778"},
                               {"eMcM", "0.277777777777778"},
                               {"eMcS", "277777.777777778"},
                               {"eMph", "0.621371192237334"},
                               {"eMperM", "0.0103561865372889"},
                               {"eFps", "0.911344415281423"},
                               {"eKnotsUK", "0.539374325782093"},
                               // The factor is the double nearest 1000/1852, whose text ends in
                               // ...724 as it does for a kilometre in nautical miles.
                               {"eKnotsUS", "0.539956803455724"},
                               {"eMach", "0.00081366965012205"},
                               {"eSol", "9.26566931E-10"}},
                              "eKph"},
                    TypingRow{"1 in mm/h keeps 18 decimals",
                              {type("eMiH", "1")},
                              {{"eSol", "9.27E-16"},
                               {"eKps", "2.77777778E-10"},
                               {"eMach", "8.1366965E-10"},
                               {"eMps", "2.77777777778E-7"}},
                              "eMiH"},
                    TypingRow{"1 in speed of light",
                              {type("eSol", "1")},
                              {{"eMiH", "1.0792528488E15"},
                               {"eMcS", "299792458000000"},
                               {"eKph", "1079252848.8"},
                               {"eMph", "670616629.384395"},
                               {"eMach", "878155.287876322"}},
                              "eSol"},
                    TypingRow{"2 in km/s",
                              {type("eKps", "2")},
                              {{"eKph", "7200"},
                               {"eKpm", "120"},
                               {"eMps", "2000"},
                               {"eMcM", "2000"},
                               {"eMcS", "2000000000"}},
                              "eKps"},
                    TypingRow{"1 in inches per minute",
                              {type("eIpm", "1")},
                              {{"eMtph", "1.524"},
                               {"eMpm", "0.0254"},
                               {"eMps", "0.000423333333333333"},
                               {"eMiH", "1524"},
                               {"eMiM", "25.4"},
                               {"eMiS", "0.423333333333333"}},
                              "eIpm"},
                    TypingRow{"1 in speed of sound",
                              {type("eMach", "1")},
                              {{"eKph", "1229"}, {"eMps", "341.388888888889"}},
                              "eMach"},
                    TypingRow{
                        "1 in UK knots",
                        {type("eKnotsUK", "1")},
                        {{"eMps", "0.515"}, {"eKph", "1.854"}, {"eKnotsUS", "1.00107991360691"}},
                        "eKnotsUK"},
                    TypingRow{"1 in US knots",
                              {type("eKnotsUS", "1")},
                              {{"eMps", "0.514444444444444"}, {"eKph", "1.852"}},
                              "eKnotsUS"},
                    TypingRow{"microns per microsecond show metres per second",
                              {type("eFpm", "7")},
                              {{"eMps", "0.03556"}, {"eMcM", "0.03556"}},
                              "eFpm"},
                    TypingRow{"first entry that does not parse converts 0",
                              {type("eMph", "fast")},
                              allBut(kFields, "eMph", QStringLiteral("0"), QStringLiteral("fast")),
                              "eMph"}),
    RowName());

// Checks one factor between two named fields per row, compared exactly as doubles.
class SpeedFactors : public qvtest::WindowTest, public testing::WithParamInterface<FactorRow> {};

TEST_P(SpeedFactors, AreTheWindowsConstants) {
    create(VelocityF);
    // factor() returns the multiplier the group applies from one field to another. EXPECT_EQ
    // requires every digit of the stored constant.
    EXPECT_EQ(factor(VelocityF->converter(), GetParam().from, GetParam().to), GetParam().factor);
}

// Some rows carry short constants rather than exact quotients: mm/h to light is 9.27E-16, and ft/h
// to light is 2.82418E-13. Miles per minute from km/h and miles per second from km/min share the
// same constant, 0.0103561865372889.
INSTANTIATE_TEST_SUITE_P(
    Rows, SpeedFactors,
    testing::Values(FactorRow{"km/h to mph", "eKph", "eMph", 0.621371192237334},
                    FactorRow{"m/s to ft/s", "eMps", "eFps", 3.2808398950131235},
                    FactorRow{"UK to US knots", "eKnotsUK", "eKnotsUS", 1.0010799136069115},
                    FactorRow{"km/h to km/s", "eKph", "eKps", 0.000277777777777778},
                    FactorRow{"m/h to km/min", "eMtph", "eKpm", 0.000016666666666667},
                    FactorRow{"mm/h to km/s", "eMiH", "eKps", 0.000000000277777778},
                    FactorRow{"mm/h to light", "eMiH", "eSol", 0.000000000000000927},
                    FactorRow{"cm/h to km/s", "eCph", "eKps", 2.777777778E-9},
                    FactorRow{"in/h to sound", "eIph", "eMach", 2.0667209113E-8},
                    FactorRow{"km/h to light", "eKph", "eSol", 9.26566931E-10},
                    FactorRow{"km/s to light", "eKps", "eSol", 3.335640951982E-6},
                    FactorRow{"ft/h to light", "eFph", "eSol", 2.82418E-13},
                    FactorRow{"microns/s to light", "eMcS", "eSol", 3.336E-15},
                    FactorRow{"sound to light", "eMach", "eSol", 1.138750758329E-6},
                    FactorRow{"light to mm/h", "eSol", "eMiH", 1079252848800000},
                    FactorRow{"km/h to miles per minute keeps its constant", "eKph", "eMperM",
                              0.0103561865372889},
                    FactorRow{"km/min to miles per second keeps its constant", "eKpm", "eMperS",
                              0.0103561865372889}),
    RowName());

class SpeedTest : public qvtest::WindowTest {};

// Checks size, field grid, label style, backdrop shapes, title and tab order.
TEST_F(SpeedTest, WindowAsLaidOut) {
    create(VelocityF);
    EXPECT_EQ(VelocityF->Caption(), QStringLiteral("Speed"));
    EXPECT_EQ(VelocityF->ClientWidth(), 318);
    EXPECT_EQ(VelocityF->ClientHeight(), 574);
    EXPECT_EQ(VelocityF->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    expectLabelledFields(VelocityF, kFields);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(VelocityF, kFields[i].name);
        // The first 14 fields form the left column at x = 8 and the other 13 the right column at x
        // = 168, each 40 pixels apart from y = 24. eMph (i = 14) starts the right column at y =
        // 24, and eSol (i = 26) sits at y = 504.
        const int column = i < 14 ? 0 : 1;
        const int row = static_cast<int>(i) - 14 * column;
        EXPECT_EQ(e->Left(), column ? 168 : 8) << kFields[i].name;
        EXPECT_EQ(e->Top(), 24 + 40 * row) << kFields[i].name;
        EXPECT_EQ(e->Width(), 140);
        EXPECT_EQ(e->Height(), 21);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove);
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")));
    }
    // Two hatched backdrops, one behind each column, 160 pixels apart.
    for (const ui::TShape* s : {VelocityF->Shape1, VelocityF->Shape2}) {
        EXPECT_EQ(s->Brush()->style(), ui::TBrush::Style::bsDiagCross);
        EXPECT_EQ(s->Top(), 2);
        EXPECT_EQ(s->Width(), 154);
        EXPECT_EQ(s->Height(), 570);
    }
    EXPECT_EQ(VelocityF->Shape1->Left(), 2);
    EXPECT_EQ(VelocityF->Shape2->Left(), 162);
    ui::TStaticText* title = VelocityF->StaticText1;
    EXPECT_EQ(title->Caption(), QStringLiteral("Speed"));
    EXPECT_EQ(title->bevelKind(), ui::TStaticText::BevelKind::bkSoft);
    EXPECT_EQ(title->bevelInner(), ui::BevelCut::bvLowered);
    EXPECT_EQ(title->borderStyle(), ui::TStaticText::StaticBorder::sbsSingle);
    EXPECT_EQ(QRect(title->Left(), title->Top(), title->Width(), title->Height()),
              QRect(168, 537, 140, 32));
    EXPECT_EQ(title->Font()->Color(), ui::clYellow);
    EXPECT_EQ(title->Font()->Height(), -21);
    expectOnlyYellow(VelocityF->converter(), nullptr);
    expectTabOrder(VelocityF, kFields);
}

// For every source field, the others are written in kFields order with the source left out, and
// only the source ends yellow.
TEST_F(SpeedTest, WritesAndResetsInTabOrder) {
    create(VelocityF);
    qvtest::showAndActivate(VelocityF);
    const conv::ConverterGroup& g = VelocityF->converter();
    QStringList order;
    for (const FieldLook& f : kFields) order << QString::fromLatin1(f.name);
    // Before each source is checked, its group index must match kFields, so the expected order
    // lines up.
    for (int s = 0; s < g.count(); ++s) {
        ASSERT_EQ(g.field(s)->objectName(), order[s]);
        QStringList expected = order;
        expected.removeAt(s);
        EXPECT_EQ(writtenByAKeystroke(g, g.field(s)), expected) << order[s].toStdString();
        expectOnlyYellow(g, kFields[static_cast<std::size_t>(s)].name);
    }
}

// Typing "1", then "1E294", in light speed writes the nine km and m and cm fields. Multiplying
// 1E294 by 1079252848800000 for mm/h gives about 1.08E309, past the largest double, so writing
// stops before eMiH.
TEST_F(SpeedTest, OverflowAtMillimetresPerHourFromLight) {
    create(VelocityF);
    expectOverflow(VelocityF, VelocityF->converter(), dialogs, "eSol", QStringLiteral("1"),
                   QStringLiteral("1E294"),
                   {{"eKph", "1.0792528488E303"},
                    {"eKpm", "1.798754748E301"},
                    {"eKps", "2.99792458E299"},
                    {"eMtph", "1.0792528488E306"},
                    {"eMpm", "1.798754748E304"},
                    {"eMps", "2.99792458E302"},
                    {"eCph", "1.0792528488E308"},
                    {"eCpm", "1.798754748E306"},
                    {"eCps", "2.99792458E304"}});
}

}  // namespace
