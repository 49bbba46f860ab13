/*
 * Checks the Volume window: its layout and its 39 labelled fields, the values typing writes into
 * the other fields, the fixed factors of its converter group, the write and reset order, and where
 * overflow sets in. The helpers from GroupChecks and the qvtest::WindowTest fixture create the
 * form, type or paste into its fields, and collect the error dialogs. kFields gives the tab order
 * and the labels. kLitres gives litres per unit in long double, so each factor can be weighed
 * against the quotient of two base values.
 */
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "GroupChecks.h"
#include "converters/Volume.h"

namespace {

using namespace convtest;

// Tab order: three columns of 13, filled column by column.
const std::vector<FieldLook> kFields = {
    {"eAcet", "Acetabula:"},
    {"eAcreFeet", "Acre-Feet:"},
    {"eAcreInches", "Acre-Inches:"},
    {"eAmphoraeR", "Amphorae (Roman):"},
    {"eBarrelsB", "Barrels (Beer):"},
    {"eBarrelsD", "Barrels (Dry):"},
    {"eBarrelsL", "Barrels (Liquid):"},
    {"eBarrelsO", "Barrels (Oil):"},
    {"eCubicC", "Cubic Centimeters:"},
    {"eCubicF", "Cubic Feet:"},
    {"eCubicI", "Cubic Inches:"},
    {"eCubicM", "Cubic Meters:"},
    {"eCubicY", "Cubic Yards:"},
    {"eCupsM", "Cups (Metric):"},
    {"eCupsUS", "Cups (US):"},
    {"eDSpoonM", "Dessertspoon (Metric):"},
    {"eDSpoonUK", "Dessertspoon (UK):"},
    {"eDSpoonUS", "Dessertspoon (US):"},
    {"eFDramsUK", "Fluid Drams (UK):"},
    {"eFDramsUS", "Fluid Drams (US):"},
    {"eFOuncesUK", "Fluid Ounces (UK):"},
    {"eFOuncesUS", "Fluid Ounces (US):"},
    {"eGUK", "Gallons (UK):"},
    {"eGUSd", "Gallons (US Dry):"},
    {"eGUS", "Gallons (US):"},
    {"eLitres", "Litres:"},
    {"ePintsUK", "Pints (UK):"},
    {"ePintsUSd", "Pints (US Dry):"},
    {"ePintsUS", "Pints (US):"},
    {"eQuartsUK", "Quarts (UK):"},
    {"eQuartsUSd", "Quarts (US Dry):"},
    {"eQuartsUS", "Quarts (US):"},
    {"eTbSpoonMA", "Tablespoon (Metric Aust):", "Tablespoon Metric Australia"},
    {"eTbSpoonM", "Tablespoon (Metric Other):"},
    {"eTbSpoonUK", "Tablespoon (UK):"},
    {"eTbSpoonUS", "Tablespoon (US):"},
    {"eTSpoonM", "Teaspoon Metric:"},
    {"eTSpoonUK", "Teaspoon (UK):"},
    {"eTSpoonUS", "Teaspoon (US):"},
};

// The write order and the reset order: the names sorted without regard to case.
QStringList sortedNames() {
    // Names are sorted case-insensitively, so "eTbSpoon..." comes before "eTSpoon...", which a
    // case-sensitive comparison would reverse, and a name comes directly before the same name with
    // a suffix ("eGUS" before "eGUSd").
    QStringList out;
    for (const FieldLook& f : kFields) out << QString::fromLatin1(f.name);
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return out;
}

// The fixture supplies the window, the dialogs recorder and create(), while WithParamInterface
// adds the TypingRow parameter.
class VolumeTyping : public qvtest::WindowTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(VolumeTyping, WritesTheOtherFields) {
    // The window is created fresh for every row, so no typed value carries over between rows.
    create(Vol);
    expectTyping(Vol, Vol->converter(), dialogs, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, VolumeTyping,
    testing::Values(
        TypingRow{"1 in litres",
                  {type("eLitres", "1")},
                  {{"eCubicC", "1000"},
                   {"eCubicM", "0.001"},
                   {"eGUS", "0.264172052357828"},
                   {"eGUSd", "0.227020746067214"},
                   {"eGUK", "0.219969248299088"},
                   {"eAcreFeet", "8.1071319379E-7"}},
                  "eLitres"},
        TypingRow{"1 in US gallons",
                  {type("eGUS", "1")},
                  {{"eLitres", "3.7854117840046"},
                   {"eCubicI", "231.00000000028"},
                   {"eFOuncesUS", "128"},
                   {"eCupsUS", "16"},
                   {"eTbSpoonUS", "256"},
                   {"eTSpoonUS", "768"},
                   {"eGUSd", "0.859367007376347"}},
                  "eGUS"},
        TypingRow{"1 in acre-inches",
                  {type("eAcreInches", "1")},
                  {{"eLitres", "102790.15312896"},
                   {"eCubicC", "102790153.12896"},
                   {"eCubicI", "6272640"},
                   {"eCubicF", "3630"},
                   {"eAcreFeet", "0.0833333333333333"}},
                  "eAcreInches"},
        TypingRow{"1 in cubic centimetres keeps 18 decimals",
                  {type("eCubicC", "1")},
                  {{"eAcreFeet", "8.10713194E-10"}, {"eAcreInches", "9.728558325E-9"}},
                  "eCubicC"},
        // A US dry gallon is 268.8025 cubic inches.
        TypingRow{"1 in US dry gallons",
                  {type("eGUSd", "1")},
                  {{"eLitres", "4.40488377086"},
                   {"eCubicC", "4404.88377086"},
                   {"eCubicI", "268.8025"},
                   {"ePintsUSd", "8"},
                   {"eQuartsUSd", "4"}},
                  "eGUSd"},
        TypingRow{"1 in US dry pints",
                  {type("ePintsUSd", "1")},
                  {{"eLitres", "0.5506104713575"},
                   {"eCubicI", "33.6003125"},
                   {"eQuartsUSd", "0.5"},
                   {"eGUSd", "0.125"}},
                  "ePintsUSd"},
        TypingRow{"1 in US dry quarts",
                  {type("eQuartsUSd", "1")},
                  {{"eLitres", "1.101220942715"}, {"ePintsUSd", "2"}, {"eGUSd", "0.25"}},
                  "eQuartsUSd"},
        TypingRow{
            "1 in Roman amphorae", {type("eAmphoraeR", "1")}, {{"eAcet", "384"}}, "eAmphoraeR"},
        TypingRow{"first entry that does not parse converts 0",
                  {paste("eCupsM", "1 cup")},
                  allBut(kFields, "eCupsM", QStringLiteral("0"), QStringLiteral("1 cup")),
                  "eCupsM"}),
    RowName());

class VolumeFactors : public qvtest::WindowTest, public testing::WithParamInterface<FactorRow> {};

TEST_P(VolumeFactors, AreTheWindowsConstants) {
    create(Vol);
    // Exact equality against the listed constants, not a tolerance check.
    EXPECT_EQ(factor(Vol->converter(), GetParam().from, GetParam().to), GetParam().factor);
}

// The factors into the acre measures are the 18-decimal roundings: 0.001 / 1233481.83754752 L is
// 8.1071319379e-10, stored as 0.000000000810713194.
INSTANTIATE_TEST_SUITE_P(
    Rows, VolumeFactors,
    testing::Values(
        FactorRow{"acre-feet to cubic feet", "eAcreFeet", "eCubicF", 43560},
        FactorRow{"acre-inches to cubic inches", "eAcreInches", "eCubicI", 6272640},
        FactorRow{"acre-inches to cubic centimetres", "eAcreInches", "eCubicC", 102790153.12896},
        FactorRow{"acre-feet to cubic centimetres", "eAcreFeet", "eCubicC", 1233481837.54752},
        FactorRow{"US gallons to US fluid ounces", "eGUS", "eFOuncesUS", 128},
        FactorRow{"US gallons to US teaspoons", "eGUS", "eTSpoonUS", 768},
        FactorRow{"amphorae to acetabula", "eAmphoraeR", "eAcet", 384},
        FactorRow{"US dry gallons to litres", "eGUSd", "eLitres", 4.40488377086},
        FactorRow{"US dry gallons to cubic inches", "eGUSd", "eCubicI", 268.8025},
        FactorRow{"US dry pints to US dry gallons", "ePintsUSd", "eGUSd", 0.125},
        FactorRow{"US dry quarts to US dry pints", "eQuartsUSd", "ePintsUSd", 2},
        FactorRow{"cubic centimetres to cubic yards", "eCubicC", "eCubicY", 0.000001307950619314},
        FactorRow{"cubic centimetres to acre-feet", "eCubicC", "eAcreFeet", 0.000000000810713194},
        FactorRow{"teaspoons to acre-inches", "eTSpoonUS", "eAcreInches", 0.000000047951301207},
        FactorRow{"tablespoons to acre-inches", "eTbSpoonMA", "eAcreInches", 0.00000019457116651},
        FactorRow{"US pints to acre-feet", "ePintsUS", "eAcreFeet", 0.000000383610409653}),
    RowName());

// Litres in one unit, in extended precision: near enough to weigh the factors against.
const std::pair<const char*, long double> kLitres[] = {
    {"eAcet", 0.06640625L},
    {"eAcreFeet", 1233481.83754752L},
    {"eAcreInches", 102790.15312896L},
    {"eAmphoraeR", 25.5L},
    {"eBarrelsB", 163.68120554035877L},
    {"eBarrelsD", 115.627123584L},
    {"eBarrelsL", 119.2404711961448L},
    {"eBarrelsO", 158.98729492819305L},
    {"eCubicC", 0.001L},
    {"eCubicF", 28.316846592L},
    {"eCubicI", 0.016387064L},
    {"eCubicM", 1000.0L},
    {"eCubicY", 764.554857984L},
    {"eCupsM", 0.25L},
    {"eCupsUS", 0.2365882365002873L},
    {"eDSpoonM", 0.01L},
    {"eDSpoonUK", 0.00725101355L},
    {"eDSpoonUS", 0.009857843187511971L},
    {"eFDramsUK", 0.0035516328125L},
    {"eFDramsUS", 0.003696691195316989L},
    {"eFOuncesUK", 0.0284130625L},
    {"eFOuncesUS", 0.02957352956253591L},
    {"eGUK", 4.54609L},
    {"eGUSd", 268.8025L * 0.016387064L},
    {"eGUS", 3.7854117840045967L},
    {"eLitres", 1.0L},
    {"ePintsUK", 0.56826125L},
    {"ePintsUSd", 268.8025L * 0.016387064L / 8},
    {"ePintsUS", 0.4731764730005746L},
    {"eQuartsUK", 1.1365225L},
    {"eQuartsUSd", 268.8025L * 0.016387064L / 4},
    {"eQuartsUS", 0.9463529460011492L},
    {"eTbSpoonMA", 0.02L},
    {"eTbSpoonM", 0.015L},
    {"eTbSpoonUK", 0.0145020271L},
    {"eTbSpoonUS", 0.014786764781267956L},
    {"eTSpoonM", 0.005L},
    {"eTSpoonUK", 0.003625506775L},
    {"eTSpoonUS", 0.004928921593755985L},
};

// A plain fixture for the window tests that take no row parameter.
class VolumeTest : public qvtest::WindowTest {};

TEST_F(VolumeTest, WindowAsLaidOut) {
    create(Vol);
    EXPECT_EQ(Vol->Caption(), QStringLiteral("Volume"));
    // The client size is fixed, as is the position of every edit checked below.
    EXPECT_EQ(Vol->ClientWidth(), 486);
    EXPECT_EQ(Vol->ClientHeight(), 541);
    EXPECT_EQ(Vol->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    expectLabelledFields(Vol, kFields);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(Vol, kFields[i].name);
        // Each column holds 13 fields, filled top to bottom. Field 14, eCupsUS, sits in the second
        // column at Left 168 and Top 64.
        EXPECT_EQ(e->Left(), 8 + 160 * static_cast<int>(i / 13)) << kFields[i].name;
        EXPECT_EQ(e->Top(), 24 + 40 * static_cast<int>(i % 13)) << kFields[i].name;
        EXPECT_EQ(e->Width(), 150);
        EXPECT_EQ(e->Height(), 21);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove);
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")));
        EXPECT_TRUE(e->ShowHint()) << kFields[i].name;
    }
    // Passing nullptr expects no yellow field before anything is typed.
    expectOnlyYellow(Vol->converter(), nullptr);
    expectTabOrder(Vol, kFields);
}

// Four neighbouring pairs (eGUS and eGUSd, ...) are written and reset the other way round
// from the tab order.
TEST_F(VolumeTest, WritesAndResetsInSortedOrder) {
    create(Vol);
    qvtest::showAndActivate(Vol);
    const conv::ConverterGroup& g = Vol->converter();
    const QStringList order = sortedNames();
    // These guards pin the sorted order the loop relies on, in which each base name precedes its
    // suffixed neighbour.
    ASSERT_EQ(order.indexOf(QStringLiteral("eGUS")) + 1, order.indexOf(QStringLiteral("eGUSd")));
    ASSERT_EQ(order.indexOf(QStringLiteral("eTbSpoonM")) + 1,
              order.indexOf(QStringLiteral("eTbSpoonMA")));
    // The group's field index must match the sorted name list, so the field at index s is
    // order[s]. A keystroke there is expected to write every other field in that same order.
    for (int s = 0; s < g.count(); ++s) {
        ASSERT_EQ(g.field(s)->objectName(), order[s]);
        QStringList expected = order;
        expected.removeAt(s);
        EXPECT_EQ(writtenByAKeystroke(g, g.field(s)), expected) << order[s].toStdString();
        expectOnlyYellow(g, order[s].toLatin1().constData());
    }
}

// Rounding to 18 decimals moves a factor by more than 10^-12 of its value only in 32 pairs,
// all into the acre measures; every other factor is the quotient of the base values.
TEST_F(VolumeTest, FactorsAreTheQuotientsOfTheBaseValues) {
    create(Vol);
    const conv::ConverterGroup& g = Vol->converter();
    // The group must hold exactly the units listed in kLitres, or some factors would go unchecked.
    ASSERT_EQ(g.count(), static_cast<int>(std::size(kLitres)));
    int moved = 0;
    for (const auto& [from, fromLitres] : kLitres) {
        for (const auto& [to, toLitres] : kLitres) {
            // The names are the literals in one array, so the same unit has the same pointer and
            // the pointer comparison skips only the diagonal.
            if (from == to) continue;
            const long double quotient = fromLitres / toLitres;
            const long double f = factor(g, from, to);
            const long double gap = std::fabs(f / quotient - 1);
            const std::string pair = std::string(from) + " > " + to;
            // A moved factor must round into an acre measure and differ from the quotient by at
            // most half of 10^-18, which is what rounding to 18 decimals allows.
            if (gap > 1e-12L) {
                ++moved;
                EXPECT_TRUE(QByteArray(to).startsWith("eAcre")) << pair;
                EXPECT_LE(std::fabs(f - quotient), 5.1e-19L) << pair;
            } else if (f >= 0.1) {
                EXPECT_LE(gap, 2.3e-16L) << pair;
            }
        }
    }
    // Of the 39 × 38 = 1482 ordered pairs, exactly 32 may move.
    EXPECT_EQ(moved, 32);
}

TEST_F(VolumeTest, OverflowAtCubicCentimetresFromAcreFeet) {
    create(Vol);
    // The listed fields are the ones that precede eCubicC in the sorted write order, carrying
    // values from 1E300 acre-feet, such as 12 × 1E300 acre-inches.
    expectOverflow(Vol, Vol->converter(), dialogs, "eAcreFeet", QStringLiteral("2"),
                   QStringLiteral("1E300"),
                   {{"eAcet", "1.85747853183627E307"},
                    {"eAcreInches", "1.2E301"},
                    {"eAmphoraeR", "4.83718367665694E304"},
                    {"eBarrelsB", "7.53587947666589E303"},
                    {"eBarrelsD", "1.06677551020408E304"},
                    {"eBarrelsL", "1.03444897959058E304"},
                    {"eBarrelsO", "7.75836734692936E303"}});
}

// Acre-feet into cubic centimetres is the largest factor.
TEST_F(VolumeTest, AcreFeetOverflowBetweenOnePointFourFiveAndOnePointFourSixE299) {
    create(Vol);
    // 1.45E299 × 1233481837.54752 cm³ is 1.7885e308, just under the largest double, so no dialog
    // appears.
    qvtest::type(Vol->eAcreFeet, QStringLiteral("1.45E299"));
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(Vol->eCubicC->Text(), QStringLiteral("1.7885486644439E308"));
    expectOnlyYellow(Vol->converter(), "eAcreFeet");
    // 1.46E299 gives about 1.8009e308, which overflows, so one error dialog appears and eCubicC
    // keeps its previous text.
    run(Vol, {paste("eAcreFeet", QStringLiteral("1.46E299"))});
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    EXPECT_EQ(Vol->eCubicC->Text(), QStringLiteral("1.7885486644439E308"));
}

}  // namespace
