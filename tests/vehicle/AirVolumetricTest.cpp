/*
 * Exercises the air volumetric window through the same actions a user takes, typing into fields,
 * clicking buttons and double clicking fields, after the whole program has been built. The
 * fixture's helpers look up edits and buttons by object name, read the result field and set the
 * launcher's DBL option to the state wanted. The parameterised suites cover each button's result
 * text and the field it writes, the yellow marking of required fields, floating-point errors shown
 * as dialogs, double-click unit conversions and ratio copies, and the position, text and hint of
 * every control. Dialogs are checked through the fixture's dialogs record instead of on the
 * screen.
 */
#include <QFileInfo>

#include "TestSupport.h"
#include "runtime/Locale.h"
#include "shell/QuilvaneMain.h"
#include "vehicle/AirVolumetric.h"

namespace {

using Kind = ui::DialogCall::Kind;

// Fields typed before a button is pressed, in order.
using Entries = std::vector<std::pair<const char*, const char*>>;

// Every input edit of the window. Both the yellow check and the before-and-after text snapshots go
// through this list. AResult is not in it, so its colour is checked on its own.
const char* const allEdits[] = {
    "RPM",       "DispF",  "ACFM",      "TCFM",     "MEP",        "HP",     "Torque",   "Bore",
    "Cylinders", "Stroke", "CylVol",    "ChamVol",  "CompR",      "DispR",  "NewDispR", "OldDispR",
    "PSpeed",    "ElevF",  "leHGThick", "leHGBore", "leDHieghtC", "leDomeV"};

class AirVolTest : public qvtest::WindowTest {
protected:
    // The window reads the launcher's option, so the whole program is built.
    void SetUp() override {
        // The calculation rows with no entries rely on the fields still holding their defined
        // texts at this point, such as RPM 6000 and displacement 345.79.
        createAllWindows();
        qvtest::showAndActivate(AirVol);
    }

    // A name that is not found is reported as a non-fatal failure naming the field, and null is
    // returned.
    static ui::TEdit* field(const char* name) {
        auto* f = AirVol->findChild<ui::TEdit*>(QString::fromLatin1(name));
        if (!f) ADD_FAILURE() << "no field " << name;
        return f;
    }
    static ui::TButton* button(const char* name) {
        auto* b = AirVol->findChild<ui::TButton*>(QString::fromLatin1(name));
        if (!b) ADD_FAILURE() << "no button " << name;
        return b;
    }
    static QString text(const char* name) { return field(name)->Text(); }
    // The value is taken as UTF-8, so rows can give field texts as plain literals.
    static void enter(const char* name, const char* value) {
        qvtest::retype(field(name), QString::fromUtf8(value));
    }
    // Fields are entered in the listed order, so a later pair for the same field overrides an
    // earlier one.
    static void enter(const Entries& entries) {
        for (const auto& [name, value] : entries) enter(name, value);
    }
    static void press(const char* name) { qvtest::click(button(name)); }
    static void doubleClick(const char* name) { qvtest::doubleClick(field(name)); }
    static QString result() { return AirVol->AResult->Text(); }
    // A click toggles DBL, so it is clicked only when its state differs from the one wanted. The
    // ASSERT confirms that the click left DBL in that state.
    static void setDoubleClickOption(bool on) {
        if (Main->DBL->Checked() != on) qvtest::click(Main->DBL);
        ASSERT_EQ(Main->DBL->Checked(), on);
    }
    // Returns names in allEdits order. Callers that compare the result with an expected list sort
    // both sides first.
    static QStringList yellowFields() {
        QStringList out;
        for (const char* name : allEdits) {
            if (field(name)->Color() == ui::clYellow) out << QString::fromLatin1(name);
        }
        return out;
    }
};

// ---------------------------------------------------------------- calculations

struct CalcCase {
    const char* name;
    Entries entries;
    const char* button;
    // This is the whole AResult text, unit suffix included, so every printed digit counts.
    const char* result;
    const char* target;  // nullptr: the button writes no field
    const char* targetText;
};

QVTEST_PRINTS_NAME(CalcCase);

class AirVolCalcTest : public AirVolTest, public ::testing::WithParamInterface<CalcCase> {};

// Besides the result and the target field, every row also requires that no field is left yellow
// and that no dialog appeared.
TEST_P(AirVolCalcTest, ShowsResultAndFillsTarget) {
    const CalcCase& c = GetParam();
    enter(c.entries);
    press(c.button);
    EXPECT_EQ(result(), QString::fromUtf8(c.result));
    if (c.target) {
        EXPECT_EQ(text(c.target), QString::fromUtf8(c.targetText));
    }
    EXPECT_TRUE(yellowFields().isEmpty());
    EXPECT_TRUE(dialogs.calls.empty());
}

// This is the CylVol text that the CylinderVolume row produces from the defined fields. Rows and
// tests that need a cylinder volume enter it, instead of pressing CylVolB first.
const char* const cylVol = "708.309646904007";

// In the DisplacementInSinglePrecision row, DispB writes 345.789642333984, not the 345.79 the
// field held. The last three rows put text that does not parse into a field that has no earlier
// good value, and each result is 0.
INSTANTIATE_TEST_SUITE_P(
    Buttons, AirVolCalcTest,
    ::testing::Values(
        CalcCase{"TheoreticalCfm",
                 {},
                 "TC",
                 "600.329875946045 Cubic Feet Meter",
                 "TCFM",
                 "600.329875946045"},
        CalcCase{"VolumetricEfficiency",
                 {{"ACFM", "540"}, {"TCFM", "600.329875946045"}},
                 "VE",
                 "89.9505429398 %",
                 nullptr,
                 nullptr},
        CalcCase{"StreetCarb", {}, "SC", "510.280394554138 Cubic Feet Meter", nullptr, nullptr},
        CalcCase{"RacingCarb", {}, "RC", "660.362863540649 Cubic Feet Meter", nullptr, nullptr},
        CalcCase{"TaxableHpHasNoSuffix", {}, "TH", "48.622092847583", nullptr, nullptr},
        CalcCase{"IndicatedHp",
                 {{"MEP", "150"}},
                 "iHPB",
                 "392.94319152832 indicated horsepower",
                 "HP",
                 "392.94319152832"},
        CalcCase{"IndicatedTorque",
                 {{"MEP", "150"}},
                 "TrqB",
                 "343.963676079498 pounds-feet",
                 "Torque",
                 "343.963676079498"},
        CalcCase{"MepFromHp", {}, "mep2B", "150.40342032683 psi", "MEP", "150.40342032683"},
        CalcCase{"MepFromTorque", {}, "mepB", "160.48206202809 psi", "MEP", "160.48206202809"},
        CalcCase{"Bore", {}, "BoreB", "3.8980020344838 Inches", "Bore", "3.8980020344838"},
        CalcCase{"Stroke", {}, "StrokeB", "3.62200370257295 Inches", "Stroke", "3.62200370257295"},
        CalcCase{"DisplacementInSinglePrecision",
                 {},
                 "DispB",
                 "345.789642333984 Cubic Inches , 5666.47699946411 CC",
                 "DispF",
                 "345.789642333984"},
        CalcCase{"CylinderVolume", {}, "CylVolB", "708.309646904007 cc", "CylVol", cylVol},
        CalcCase{"ChamberVolumeBeforeAnyCompression",
                 {{"CylVol", cylVol}},
                 "ChamVB",
                 "77.8362197875977 cc , Dynamic: 77.8362197875977 cc",
                 "ChamVol",
                 "77.8362197875977"},
        CalcCase{"DisplacementRatio",
                 {{"CylVol", cylVol}},
                 "DispRB",
                 "10.5717855425023 :1",
                 "DispR",
                 "10.5717855425023"},
        CalcCase{"AmountToMill",
                 {{"NewDispR", "10.5"}, {"OldDispR", "10.1"}},
                 "AToMB",
                 "0.0136614668100353 Inches  0.347001254558563 mm",
                 nullptr,
                 nullptr},
        CalcCase{"PistonSpeedOfSingleStroke",
                 {},
                 "PSB",
                 "3621.99997901917 FPM",
                 "PSpeed",
                 "3621.99997901917"},
        CalcCase{"RpmFromPistonSpeed",
                 {{"PSpeed", "3622"}},
                 "RPMB",
                 "6000.00003475566 RPM",
                 "RPM",
                 "6000.00003475566"},
        CalcCase{"BhpLossAtSeaLevel", {}, "BHPB", "0 HP", nullptr, nullptr},
        CalcCase{"BhpLossAtAltitude", {{"ElevF", "5000"}}, "BHPB", "59.1 HP", nullptr, nullptr},
        CalcCase{"BrakeHpWithKilowatts",
                 {},
                 "HPB",
                 "420.41127189642 brake horsepower - 309.211964965727 KW",
                 "HP",
                 "420.41127189642"},
        CalcCase{"BrakeTorque",
                 {},
                 "bTrq",
                 "344.881333333333 pounds-feet",
                 "Torque",
                 "344.881333333333"},
        CalcCase{"UnparsedFieldAtStartCountsZero",
                 {{"RPM", "abc"}},
                 "TC",
                 "0 Cubic Feet Meter",
                 "TCFM",
                 "0"},
        CalcCase{"BlanksAreTextNotEmpty", {{"RPM", " "}}, "TC", "0 Cubic Feet Meter", "TCFM", "0"},
        CalcCase{"CommaIsNoSeparatorHere",
                 {{"DispF", "345,79"}},
                 "TC",
                 "0 Cubic Feet Meter",
                 "TCFM",
                 "0"}),
    qvtest::RowName{});

// The ChamberVolumeBeforeAnyCompression row shows the same 77.84 cc for both parts. Here, pressing
// CompRB before ChamVB gives a chamber of 67 and a dynamic volume of 75.78 instead, so the order
// of presses decides the result.
TEST_F(AirVolTest, CompressionAndChamberVolumeShareTheExtraVolume) {
    press("DispB");
    press("CylVolB");
    EXPECT_EQ(text("CylVol"), QStringLiteral("708.309646904007"));
    press("CompRB");
    EXPECT_EQ(text("CompR"), QStringLiteral("10.347487449646"));
    EXPECT_EQ(result(), QStringLiteral("10.347487449646 :1"));
    press("ChamVB");
    EXPECT_EQ(text("ChamVol"), QStringLiteral("67"));
    EXPECT_EQ(result(), QStringLiteral("67 cc , Dynamic: 75.7754058837891 cc"));
}

// The gasket thickness and dome volume change after CompRB, yet the result matches the previous
// test. This shows that ChamVB uses values read when CompRB ran, not the fields' current texts.
TEST_F(AirVolTest, ChamberVolumeIgnoresGasketFieldsChangedSinceCompression) {
    enter("CylVol", cylVol);
    press("CompRB");
    enter({{"leHGThick", "1"}, {"leDomeV", "20"}});
    press("ChamVB");
    EXPECT_EQ(result(), QStringLiteral("67 cc , Dynamic: 75.7754058837891 cc"));
}

// The first TC press reads RPM 6000. With RPM then unparsable and displacement 1, the result is
// the default 600.33 scaled from 345.79 down to 1, namely 1.7361. So the earlier 6000 is still in
// use.
TEST_F(AirVolTest, UnparsedFieldReusesItsLastGoodValue) {
    press("TC");
    enter("RPM", "abc");
    enter("DispF", "1");
    press("TC");
    EXPECT_EQ(result(), QStringLiteral("1.73611111111111 Cubic Feet Meter"));
    // Another button requiring the field shares its variable.
    press("SC");
    // SC's result stands to TC's as 510.28 stands to 600.33 in the StreetCarb and TheoreticalCfm
    // rows. So SC reads the same stored RPM.
    EXPECT_EQ(result(), QStringLiteral("1.47569444444444 Cubic Feet Meter"));
}

// With a comma as decimal separator, "345,79" parses as the default displacement. The
// TheoreticalCfm number then comes back printed with a comma.
TEST_F(AirVolTest, LocaleDecimalSeparatorIsRead) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    comma.thousandSeparator = u'.';
    rt::ScopedLocale scoped(comma);
    enter("DispF", "345,79");
    press("TC");
    EXPECT_EQ(result(), QStringLiteral("600,329875946045 Cubic Feet Meter"));
}

// ---------------------------------------------------------------- missing fields

struct MissingCase {
    const char* name;
    const char* cleared;
    const char* button;
    QStringList yellow;
};

QVTEST_PRINTS_NAME(MissingCase);

class AirVolMissingTest : public AirVolTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(AirVolMissingTest, PaintsEveryRequiredFieldYellow) {
    const MissingCase& c = GetParam();
    // TCFM is filled first, so the check further down can show that a button stopped by a missing
    // field does not touch it.
    press("TC");
    const QString tcfm = text("TCFM");
    // The expected yellow lists include fields that still hold text, such as DispF (345.79) for TC
    // and ChamVol (67) for CompRB. So every field a button needs is painted, not only the one that
    // was cleared.
    enter(c.cleared, "");
    press(c.button);
    EXPECT_EQ(result(), QStringLiteral("Fill the Yellow field(s)"));
    QStringList expected = c.yellow;
    expected.sort();
    QStringList yellow = yellowFields();
    yellow.sort();
    EXPECT_EQ(yellow, expected);
    EXPECT_EQ(text("TCFM"), tcfm);
    // The result field keeps its clInfoBk colour while it shows the fill message.
    EXPECT_EQ(AirVol->AResult->Color(), ui::clInfoBk);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AirVolMissingTest,
    ::testing::Values(
        MissingCase{
            "CompressionWithoutBore",
            "Bore",
            "CompRB",
            {"CylVol", "ChamVol", "leHGThick", "leHGBore", "leDHieghtC", "leDomeV", "Bore"}},
        MissingCase{"TheoreticalWithoutRpm", "RPM", "TC", {"RPM", "DispF"}},
        MissingCase{"EfficiencyWithoutActual", "ACFM", "VE", {"ACFM", "TCFM"}},
        MissingCase{"MillWithoutRatios", "Stroke", "AToMB", {"NewDispR", "OldDispR", "Stroke"}},
        MissingCase{"BrakeHpWithoutTorque", "Torque", "HPB", {"RPM", "Torque"}}),
    qvtest::RowName{});

// The 7 is the CompressionWithoutBore row's count of required fields. Any later calculation that
// succeeds clears every one of them.
TEST_F(AirVolTest, NextCalculationResetsTheYellowFields) {
    enter("Bore", "");
    press("CompRB");
    ASSERT_EQ(yellowFields().size(), 7);
    press("TC");
    EXPECT_TRUE(yellowFields().isEmpty());
    EXPECT_EQ(result(), QStringLiteral("600.329875946045 Cubic Feet Meter"));
}

// ResetAirVolFieldColors is called directly, not through a button, to show it covers all of
// allEdits.
TEST_F(AirVolTest, ColourResetTouchesEveryEditButTheResult) {
    for (const char* name : allEdits) field(name)->setColor(ui::clYellow);
    AirVol->ResetAirVolFieldColors();
    EXPECT_TRUE(yellowFields().isEmpty());
    EXPECT_EQ(AirVol->AResult->Color(), ui::clInfoBk);
}

// ---------------------------------------------------------------- floating-point errors

struct ErrorCase {
    const char* name;
    Entries entries;
    const char* button;
    const char* error;
};

QVTEST_PRINTS_NAME(ErrorCase);

class AirVolErrorTest : public AirVolTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(AirVolErrorTest, EndsInErrorDialogLeavingFieldsAsTheyWere) {
    const ErrorCase& c = GetParam();
    // With Cylinders empty, BoreB stops at the fill message. The error press then starts with
    // yellow fields and an old message in the result.
    enter("Cylinders", "");
    press("BoreB");  // leaves three fields yellow
    ASSERT_EQ(result(), QStringLiteral("Fill the Yellow field(s)"));
    enter("Cylinders", "8");
    enter(c.entries);
    QStringList before;
    for (const char* name : allEdits) before << text(name);
    // Earlier dialogs are cleared, so only dialogs from the error press are compared.
    dialogs.clear();
    press(c.button);
    // Each row expects exactly one error text. The texts tell a division of a nonzero value by
    // zero apart from zero over zero and from a result beyond the type's range.
    EXPECT_EQ(dialogs.errors(), QStringList{QString::fromUtf8(c.error)});
    // The result still shows the earlier fill message, and every field keeps its text, while the
    // yellow marks are gone. So the colours are reset before the failing step, and nothing is
    // written after it.
    EXPECT_EQ(result(), QStringLiteral("Fill the Yellow field(s)"));
    QStringList after;
    for (const char* name : allEdits) after << text(name);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(yellowFields().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AirVolErrorTest,
    ::testing::Values(
        ErrorCase{"EfficiencyOverZeroTheoretical",
                  {{"ACFM", "500"}, {"TCFM", "0"}},
                  "VE",
                  "Floating point division by zero."},
        ErrorCase{"EfficiencyZeroOverZero",
                  {{"ACFM", "0"}, {"TCFM", "0"}},
                  "VE",
                  "Invalid floating point operation."},
        ErrorCase{
            "BrakeTorqueAtZeroRpm", {{"RPM", "0"}}, "bTrq", "Floating point division by zero."},
        ErrorCase{
            "MepAtZeroDisplacement", {{"DispF", "0"}}, "mepB", "Floating point division by zero."},
        ErrorCase{"MepFromHpAtZeroDisplacement",
                  {{"DispF", "0"}},
                  "mep2B",
                  "Floating point division by zero."},
        ErrorCase{
            "MepFromHpAtZeroRpm", {{"RPM", "0"}}, "mep2B", "Floating point division by zero."},
        ErrorCase{
            "BoreOverZeroStroke", {{"Stroke", "0"}}, "BoreB", "Floating point division by zero."},
        ErrorCase{"BoreZeroOverZero",
                  {{"DispF", "0"}, {"Stroke", "0"}},
                  "BoreB",
                  "Invalid floating point operation."},
        ErrorCase{"BoreQuotientBeyondSingle",
                  {{"DispF", "3E38"}, {"Stroke", "1E-30"}},
                  "BoreB",
                  "Floating point overflow."},
        ErrorCase{
            "StrokeOverZeroBore", {{"Bore", "0"}}, "StrokeB", "Floating point division by zero."},
        ErrorCase{"StrokeOverZeroCylinders",
                  {{"Cylinders", "0"}},
                  "StrokeB",
                  "Floating point division by zero."},
        ErrorCase{"CompressionOverEmptyChamber",
                  {{"CylVol", "500"}, {"ChamVol", "0"}, {"leHGThick", "0"}, {"leDHieghtC", "0"}},
                  "CompRB",
                  "Floating point division by zero."},
        ErrorCase{"ChamberAtRatioOne",
                  {{"CylVol", "500"}, {"CompR", "1"}},
                  "ChamVB",
                  "Floating point division by zero."},
        ErrorCase{"RatioOverEmptyChamber",
                  {{"CylVol", "500"}, {"ChamVol", "0"}},
                  "DispRB",
                  "Floating point division by zero."},
        ErrorCase{"MillWithZeroRatio",
                  {{"NewDispR", "10"}, {"OldDispR", "0"}},
                  "AToMB",
                  "Floating point division by zero."},
        ErrorCase{"RpmAtZeroStroke",
                  {{"PSpeed", "3000"}, {"Stroke", "0"}},
                  "RPMB",
                  "Floating point division by zero."},
        ErrorCase{
            "DisplacementBeyondSingle", {{"Bore", "1E30"}}, "DispB", "Floating point overflow."},
        ErrorCase{"MillimetresBeyondSingle",
                  {{"NewDispR", "1E-30"}, {"OldDispR", "2E-30"}, {"Stroke", "1E30"}},
                  "AToMB",
                  "Floating point overflow."}),
    qvtest::RowName{});

// Unlike the error rows, a negative quotient under the square root does not stop the button. The
// message box appears, and Bore and the result are still written, as "NAN".
TEST_F(AirVolTest, NegativeBoreQuotientIsADomainError) {
    enter("DispF", "-345.79");
    press("BoreB");
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const ui::DialogCall& box = dialogs.calls.front();
    EXPECT_EQ(box.kind, Kind::MessageBox);
    EXPECT_EQ(box.text, QStringLiteral("sqrt: DOMAIN error"));
    EXPECT_EQ(box.icon, ui::BoxIcon::Error);
    // The caption is the program file's name without its directory.
    EXPECT_EQ(box.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(text("Bore"), QStringLiteral("NAN"));
    EXPECT_EQ(result(), QStringLiteral("NAN Inches"));
}

// ---------------------------------------------------------------- double-click conversions

struct ConversionCase {
    const char* name;
    const char* field;
    const char* typed;
    const char* converted;
};

QVTEST_PRINTS_NAME(ConversionCase);

class AirVolConversionTest : public AirVolTest,
                             public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(AirVolConversionTest, ConvertsInPlaceWhileOptionTicked) {
    const ConversionCase& c = GetParam();
    enter(c.field, c.typed);
    // The field is painted yellow before the double click, to show that a conversion leaves a
    // field's colour as it was.
    field(c.field)->setColor(ui::clYellow);
    doubleClick(c.field);
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.converted));
    // The new text shows from its start; the double click's word selection is gone with it.
    EXPECT_EQ(field(c.field)->cursorPosition(), 0);
    // A double click selects a word, so an empty selection here means that replacing the text also
    // cleared the selection.
    EXPECT_FALSE(field(c.field)->hasSelectedText());
    EXPECT_EQ(field(c.field)->Color(), ui::clYellow);  // colours stay
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_P(AirVolConversionTest, DoesNothingWithOptionCleared) {
    const ConversionCase& c = GetParam();
    setDoubleClickOption(false);
    enter(c.field, c.typed);
    doubleClick(c.field);
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.typed));
    // The option is read at the moment of the double click.
    setDoubleClickOption(true);
    doubleClick(c.field);
    EXPECT_EQ(text(c.field), QString::fromUtf8(c.converted));
}

TEST_P(AirVolConversionTest, NonNumberEndsInConversionError) {
    const ConversionCase& c = GetParam();
    // Text that does not parse as a number brings up the conversion error and is left in the
    // field.
    enter(c.field, "abc");
    doubleClick(c.field);
    EXPECT_EQ(dialogs.errors(),
              QStringList{
                  QStringLiteral("Could not convert variant of type (String) into type (Double)")});
    EXPECT_EQ(text(c.field), QStringLiteral("abc"));
}

TEST_P(AirVolConversionTest, EmptyFieldStaysEmpty) {
    const ConversionCase& c = GetParam();
    enter(c.field, "");
    // An empty field brings no conversion and no dialog; it stays empty.
    doubleClick(c.field);
    EXPECT_EQ(text(c.field), QString());
    EXPECT_TRUE(dialogs.calls.empty());
}

// Each row types a metric value and expects the imperial one, for example 100 mm / 25.4 =
// 3.93700787401575 inches, and 1000 m / 0.3048 = 3280.83989501312 feet.
INSTANTIATE_TEST_SUITE_P(
    Fields, AirVolConversionTest,
    ::testing::Values(ConversionCase{"BoreMillimetres", "Bore", "100", "3.93700787401575"},
                      ConversionCase{"StrokeMillimetres", "Stroke", "89.5", "3.52362204724409"},
                      ConversionCase{"ElevationMetres", "ElevF", "1000", "3280.83989501312"},
                      ConversionCase{"DisplacementLitres", "DispF", "5.7", "347.835341339974"},
                      ConversionCase{"ActualCubicMetres", "ACFM", "17", "600.349334265306"},
                      ConversionCase{"TheoreticalCubicMetres", "TCFM", "0.5", "17.6573333607443"}),
    qvtest::RowName{});

TEST_F(AirVolTest, ConversionReadsLocaleSeparator) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    comma.thousandSeparator = u'.';
    rt::ScopedLocale scoped(comma);
    enter("Stroke", "89,5");
    doubleClick("Stroke");
    // Both reading and writing follow the locale, so the converted stroke also comes back with a
    // comma.
    EXPECT_EQ(text("Stroke"), QStringLiteral("3,52362204724409"));
}

TEST_F(AirVolTest, ConversionBeyondDoubleOverflows) {
    // 1E308 metres in feet exceeds the largest double, so the conversion raises an overflow, and
    // the field keeps the typed text.
    enter("ElevF", "1E308");
    doubleClick("ElevF");
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    EXPECT_EQ(text("ElevF"), QStringLiteral("1E308"));
}

// ---------------------------------------------------------------- ratio copies

TEST_F(AirVolTest, NewRatioDoubleClickCopiesOnlyWithOptionTicked) {
    enter("CylVol", cylVol);
    // DispRB fills DispR with 10.5717855425023, the value that the copies are then expected to
    // carry.
    press("DispRB");
    setDoubleClickOption(false);
    // With the option cleared, a double click on NewDispR does nothing. With it ticked, DispR's
    // text goes into OldDispR and NewDispR is emptied.
    doubleClick("NewDispR");
    EXPECT_EQ(text("OldDispR"), QString());
    setDoubleClickOption(true);
    doubleClick("NewDispR");
    EXPECT_EQ(text("OldDispR"), QStringLiteral("10.5717855425023"));
    EXPECT_EQ(text("NewDispR"), QString());
}

TEST_F(AirVolTest, OldRatioDoubleClickCopiesWhateverTheOption) {
    enter("CylVol", cylVol);
    press("DispRB");
    setDoubleClickOption(false);
    // A double click on OldDispR copies DispR into NewDispR even with the option cleared, and
    // empties OldDispR.
    doubleClick("OldDispR");
    EXPECT_EQ(text("NewDispR"), QStringLiteral("10.5717855425023"));
    EXPECT_EQ(text("OldDispR"), QString());
}

TEST_F(AirVolTest, RatioCopiesNeedADisplacementRatio) {
    enter({{"NewDispR", "9"}, {"OldDispR", "8"}});
    // DispR is empty here, so neither double click changes the typed ratios.
    doubleClick("NewDispR");
    doubleClick("OldDispR");
    EXPECT_EQ(text("NewDispR"), QStringLiteral("9"));
    EXPECT_EQ(text("OldDispR"), QStringLiteral("8"));
}

TEST_F(AirVolTest, RatioIsCopiedAsText) {
    // DispR is set directly to text that is not a number. The copy carries the text over as it is,
    // without parsing it and without a dialog.
    AirVol->DispR->setText(QStringLiteral("abc"));
    doubleClick("OldDispR");
    EXPECT_EQ(text("NewDispR"), QStringLiteral("abc"));
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---------------------------------------------------------------- copyright label

TEST_F(AirVolTest, MouseOverWarnShowsCopyright) {
    EXPECT_EQ(AirVol->Warn->Caption(), QString());
    // The caption stays empty until the pointer moves over the label. The point (200, 10) lies
    // inside Warn's 422x25 bounds.
    QTest::mouseMove(AirVol->Warn, QPoint(200, 10));
    qvtest::processEvents();
    EXPECT_EQ(AirVol->Warn->Caption(), CopyrightCaption);
}

// ---------------------------------------------------------------- layout

struct FieldLayout {
    const char* name;
    const char* label;  // the caption on the field's left
    const char* text;
    // The lines of the hint; the check joins them with "\r\n".
    QStringList hint;
    int left, top, width;
};

QVTEST_PRINTS_NAME(FieldLayout);

class AirVolFieldLayoutTest : public AirVolTest,
                              public ::testing::WithParamInterface<FieldLayout> {};

// The label whose row the field shares and that ends nearest before the field.
ui::TLabel* labelLeftOf(const ui::TEdit* edit) {
    // Keeps the labels whose vertical middle lies within the field's height and whose right edge
    // is at or left of the field's left edge. Of these, it takes the one whose right edge is
    // furthest right. For a field at top 30 and height 21, only labels with a middle between 30
    // and 51 qualify.
    ui::TLabel* best = nullptr;
    for (ui::TLabel* l : AirVol->findChildren<ui::TLabel*>()) {
        const int middle = l->Top() + l->Height() / 2;
        if (middle < edit->Top() || middle > edit->Top() + edit->Height()) continue;
        if (l->Left() + l->Width() > edit->Left()) continue;
        if (!best || l->Left() + l->Width() > best->Left() + best->Width()) best = l;
    }
    return best;
}

TEST_P(AirVolFieldLayoutTest, StandsAsLaidOut) {
    const FieldLayout& c = GetParam();
    ui::TEdit* f = field(c.name);
    // Every field is expected to be 21 pixels high, so rows give only the left edge, top and
    // width.
    EXPECT_EQ(QRect(f->Left(), f->Top(), f->Width(), f->Height()),
              QRect(c.left, c.top, c.width, 21));
    EXPECT_EQ(f->Text(), QString::fromUtf8(c.text));
    EXPECT_EQ(f->Hint(), c.hint.join(QStringLiteral("\r\n")));
    ui::TLabel* label = labelLeftOf(f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Caption(), QString::fromUtf8(c.label));
    // A label with a negative left edge would start outside the window and lose part of its
    // caption.
    EXPECT_GE(label->Left(), 0);
    // A tooltip shows exactly when the field has a hint.
    EXPECT_TRUE(f->toolTip().isEmpty() == c.hint.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AirVolFieldLayoutTest,
    ::testing::Values(
        FieldLayout{"RPM", "RPM:", "6000", {}, 93, 5, 96},
        FieldLayout{"DispF",
                    "Displacement:",
                    "345.79",
                    {"Double click to convert Liters to Cubic Inches"},
                    93,
                    30,
                    96},
        FieldLayout{
            "ACFM", "Actual CFM:", "", {"Double click to convert from CMM to CFM"}, 320, 5, 96},
        FieldLayout{"TCFM",
                    "Theoretical CFM:",
                    "",
                    {"Double click to convert from CMM to CFM"},
                    320,
                    30,
                    96},
        FieldLayout{"MEP", "mep:", "", {}, 64, 88, 121},
        FieldLayout{"HP", "HP:", "394", {}, 64, 112, 121},
        FieldLayout{"Torque", "Torque:", "368", {}, 64, 136, 121},
        FieldLayout{"Bore",
                    "Bore:",
                    "3.898",
                    {"In Inches, Double click to convert mm to Inches"},
                    296,
                    88,
                    121},
        FieldLayout{"Cylinders", "Cylinders:", "8", {}, 296, 112, 121},
        FieldLayout{"Stroke",
                    "Stroke:",
                    "3.622",
                    {"In Inches, Double click to convert mm to Inches"},
                    296,
                    136,
                    121},
        FieldLayout{"CylVol", "Cylinder Vol:", "", {}, 98, 170, 96},
        FieldLayout{"ChamVol", "Chamber Vol:", "67", {}, 98, 195, 96},
        FieldLayout{"CompR", "Comp. Ratio:", "10.1", {"Compression Ratio"}, 98, 220, 96},
        FieldLayout{"DispR", "Displacement Ratio:", "", {}, 319, 170, 96},
        FieldLayout{"NewDispR", "New Disp. Ratio:", "", {}, 319, 195, 96},
        FieldLayout{"OldDispR", "Old Disp. Ratio:", "", {}, 319, 220, 96},
        FieldLayout{"PSpeed", "Piston Speed:", "", {}, 98, 245, 96},
        FieldLayout{"ElevF",
                    "Elevation In Feet:",
                    "0",
                    {"Double click to convert Meters to Feet"},
                    320,
                    245,
                    96},
        FieldLayout{"leHGThick", "Head Gasket:", "0.053", {"Head Gasket Thickness"}, 98, 270, 96},
        FieldLayout{"leHGBore", "Hd Gasket Bore", "3.93", {"Head Gasket Bore"}, 98, 294, 96},
        FieldLayout{"leDHieghtC",
                    "Deck Ht Clearence:",
                    "-0.009",
                    {"Deck Height Clearence, ",
                     "the amount the piston stays below the block's deck at TDC.",
                     "Enter a negative number if the piston goes above the deck at TDC."},
                    319,
                    270,
                    96},
        FieldLayout{
            "leDomeV",
            "Dome Volume (cc):",
            "0",
            {"Piston Dome in cc's", "Dome = positive #", "Flat = 0,", "Dished = negative number"},
            319,
            294,
            96}),
    qvtest::RowName{});

struct ButtonLayout {
    const char* name;
    const char* caption;
    const char* hint;
    int left, top, width;
};

QVTEST_PRINTS_NAME(ButtonLayout);

class AirVolButtonLayoutTest : public AirVolTest,
                               public ::testing::WithParamInterface<ButtonLayout> {};

TEST_P(AirVolButtonLayoutTest, StandsAsLaidOut) {
    const ButtonLayout& c = GetParam();
    ui::TButton* b = button(c.name);
    EXPECT_EQ(QRect(b->Left(), b->Top(), b->Width(), b->Height()),
              QRect(c.left, c.top, c.width, 25));
    EXPECT_EQ(b->Caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(b->Hint(), QString::fromUtf8(c.hint));
    // Every listed button needs a click handler bound to it.
    EXPECT_TRUE(static_cast<bool>(b->OnClick));
    // The caption fits the button.
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->Caption()), b->Width() - 4);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, AirVolButtonLayoutTest,
    ::testing::Values(ButtonLayout{"ChamVB", "Chamber Volume", "", 2, 327, 110},
                      ButtonLayout{"PSB", "Piston Speed", "", 112, 327, 100},
                      ButtonLayout{"BHPB", "BHP Loss", "", 212, 327, 62},
                      ButtonLayout{"RPMB", "RPM", "", 274, 327, 38},
                      ButtonLayout{"HPB", "(b) HP", "Brake Horse Power", 312, 327, 42},
                      ButtonLayout{"bTrq", "(b) Torque", "Brake Torque", 354, 327, 73},
                      ButtonLayout{"CompRB", "Compression Ratio", "", 2, 352, 110},
                      ButtonLayout{"CylVolB", "Cylinder Volume", "", 112, 352, 100},
                      ButtonLayout{"AToMB", "Amount To Mill", "", 212, 352, 100},
                      ButtonLayout{"DispRB", "Displacement Ratio", "", 312, 352, 115},
                      ButtonLayout{"TrqB", "(i) Torque", "Indicated Torque", 2, 378, 92},
                      ButtonLayout{"mepB", "mep (T)",
                                   "Brake Mean Effective Pressure , using the torque value ", 92,
                                   378, 92},
                      ButtonLayout{"TH", "Taxable HP", "", 184, 378, 111},
                      ButtonLayout{"DispB", "Displacement", "", 295, 378, 132},
                      ButtonLayout{"BoreB", "Bore", "", 2, 403, 92},
                      ButtonLayout{"mep2B", "mep (HP)",
                                   "Brake Mean Effective Pressure , using the Horse Power value ",
                                   92, 403, 92},
                      ButtonLayout{"TC", "Theoretical CFM", "", 184, 403, 111},
                      ButtonLayout{"VE", "Volumetric Effeciency", "", 295, 403, 132},
                      ButtonLayout{"StrokeB", "Stroke", "", 2, 428, 92},
                      ButtonLayout{"iHPB", "Indicated HP", "", 92, 428, 92},
                      ButtonLayout{"SC", "Street Carb CFM", "", 184, 428, 111},
                      ButtonLayout{"RC", "Racing Carb CFM", "", 295, 428, 132}),
    qvtest::RowName{});

TEST_F(AirVolTest, WindowAndResultFieldStandAsLaidOut) {
    EXPECT_EQ(
        AirVol->Caption(),
        QStringLiteral(
            "Air Capacity & Volumetric Effecincy - HP & Torque - Displacement , Stroke & Bore"));
    // These are the client sizes that the window is built with.
    EXPECT_EQ(AirVol->ClientWidth(), 431);
    EXPECT_EQ(AirVol->ClientHeight(), 492);
    EXPECT_TRUE(AirVol->ShowHint());
    EXPECT_TRUE(AirVol->Font()->Style().contains(QStringLiteral("fsBold")));

    ui::TEdit* r = AirVol->AResult;
    EXPECT_EQ(QRect(r->Left(), r->Top(), r->Width(), r->Height()), QRect(15, 60, 401, 21));
    EXPECT_TRUE(r->ReadOnly());
    EXPECT_EQ(r->Color(), ui::clInfoBk);
    EXPECT_EQ(r->Text(), QString());

    EXPECT_EQ(AirVol->Bore->TextHint(), QStringLiteral("In Inches"));
    // The gasket field's own label uses the window's style, which the check above shows includes
    // bold.
    EXPECT_EQ(AirVol->leHGThick->EditLabel()->Font()->Style(), AirVol->Font()->Style());

    ui::TLabel* w = AirVol->Warn;
    EXPECT_EQ(QRect(w->Left(), w->Top(), w->Width(), w->Height()), QRect(4, 459, 422, 25));
    EXPECT_EQ(w->Font()->Color(), ui::clRed);
    EXPECT_TRUE(w->Font()->Style().isEmpty());
    EXPECT_EQ(w->alignment(), ui::Alignment::taCenter);
}

}  // namespace
