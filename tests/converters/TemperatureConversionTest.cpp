/*
 * Checks the Temperature Conversion window with table-driven typing rows, a layout check, the
 * order in which each source field writes the others, and two overflow cases. Every test first
 * builds the form with create(TC). The typing rows and overflow cases hand the form, its converter
 * group and the recorded dialogs to shared helpers. The layout and write-order tests read the same
 * five fields through kFields, so its order must match the group's field indexes.
 */
#include "GroupChecks.h"
#include "converters/TemperatureConversion.h"

namespace {

using namespace convtest;

// Object name and label caption of each field, in the order asserted against the converter group's
// indexes and passed for the tab-order check.
const std::vector<FieldLook> kFields = {
    {"eTC", "Celsius:"}, {"eTF", "Fahrenheit:"}, {"eTK", "Kelvin:"},
    {"eTR", "Réaumur:"}, {"eTRk", "Rankine:"},
};

class TemperatureTyping : public qvtest::WindowTest,
                          public testing::WithParamInterface<TypingRow> {};

TEST_P(TemperatureTyping, WritesTheOtherFields) {
    create(TC);
    expectTyping(TC, TC->converter(), dialogs, GetParam());
}

// Each row holds a name, the keystrokes, the expected field texts and the field typed into. Worked
// example for the first row: Fahrenheit = 100 × 9/5 + 32 = 212, Kelvin = 100 + 273.15, Réaumur =
// 100 × 0.8 = 80, Rankine = 373.15 × 1.8 = 671.67. −40 is where Celsius and Fahrenheit meet.
// Kelvin −10 gives Celsius −283.15 and Rankine −18 with no clamping. Retyping "5" as "-" still
// shows Celsius 5 − 273.15 = −268.15.
INSTANTIATE_TEST_SUITE_P(
    Rows, TemperatureTyping,
    testing::Values(
        TypingRow{"100 in Celsius",
                  {type("eTC", "100")},
                  {{"eTF", "212"}, {"eTK", "373.15"}, {"eTR", "80"}, {"eTRk", "671.67"}},
                  "eTC"},
        TypingRow{"0 in Fahrenheit",
                  {type("eTF", "0")},
                  {{"eTC", "-17.7777777777778"},
                   {"eTK", "255.372222222222"},
                   {"eTR", "-14.2222222222222"},
                   {"eTRk", "459.67"}},
                  "eTF"},
        TypingRow{"0 in Kelvin",
                  {type("eTK", "0")},
                  {{"eTC", "-273.15"}, {"eTF", "-459.67"}, {"eTR", "-218.52"}, {"eTRk", "0"}},
                  "eTK"},
        // Worked out with double intermediates, Fahrenheit would be a run of nines below 32.
        TypingRow{"0 in Reaumur gives exactly 32 Fahrenheit",
                  {type("eTR", "0")},
                  {{"eTK", "273.15"}, {"eTC", "0"}, {"eTF", "32"}, {"eTRk", "491.67"}},
                  "eTR"},
        TypingRow{"671.67 in Rankine",
                  {type("eTRk", "671.67")},
                  {{"eTK", "373.15"}, {"eTC", "100"}, {"eTF", "212"}, {"eTR", "80"}},
                  "eTRk"},
        TypingRow{"-40 in Celsius", {type("eTC", "-40")}, {{"eTF", "-40"}}, "eTC"},
        TypingRow{"-40 in Fahrenheit", {type("eTF", "-40")}, {{"eTC", "-40"}}, "eTF"},
        TypingRow{"below absolute zero is converted",
                  {type("eTK", "-10")},
                  {{"eTC", "-283.15"}, {"eTRk", "-18"}},
                  "eTK"},
        TypingRow{
            "first entry that does not parse converts 0",
            {type("eTC", "abc")},
            {{"eTC", "abc"}, {"eTF", "32"}, {"eTK", "273.15"}, {"eTR", "0"}, {"eTRk", "491.67"}},
            "eTC"},
        TypingRow{"lone minus converts the field's previous value",
                  {type("eTK", "5"), retype("eTK", "-")},
                  {{"eTK", "-"}, {"eTC", "-268.15"}},
                  "eTK"}),
    RowName());

class TemperatureTest : public qvtest::WindowTest {};

TEST_F(TemperatureTest, WindowAsLaidOut) {
    create(TC);
    EXPECT_EQ(TC->Caption(), QStringLiteral("Temperature Conversion"));
    EXPECT_EQ(TC->ClientWidth(), 193);
    EXPECT_EQ(TC->ClientHeight(), 173);
    EXPECT_EQ(TC->BorderIcons(), names({"biSystemMenu"}));
    EXPECT_EQ(TC->Shape1->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    expectLabelledFields(TC, kFields);
    // The fields share eTC's left edge and stack 32 pixels apart, so Rankine (i = 4) sits 128
    // pixels below eTC.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(TC, kFields[i].name);
        EXPECT_EQ(e->Left(), TC->eTC->Left()) << kFields[i].name;
        EXPECT_EQ(e->Top(), TC->eTC->Top() + 32 * static_cast<int>(i)) << kFields[i].name;
        EXPECT_EQ(e->Width(), 105);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft);
        EXPECT_GE(e->EditLabel()->x(), TC->Shape1->Left()) << kFields[i].name;
    }
    // Right after creation, nullptr is passed as the source, unlike the write-order test, which
    // passes the field just typed into.
    expectOnlyYellow(TC->converter(), nullptr);
    expectTabOrder(TC, kFields);
}

// Reaumur and Rankine write Kelvin first.
TEST_F(TemperatureTest, EachFieldWritesInItsOwnOrder) {
    create(TC);
    qvtest::showAndActivate(TC);
    const std::vector<std::pair<const char*, QStringList>> rows = {
        {"eTC", names({"eTF", "eTK", "eTR", "eTRk"})},
        {"eTF", names({"eTC", "eTK", "eTR", "eTRk"})},
        {"eTK", names({"eTC", "eTF", "eTR", "eTRk"})},
        {"eTR", names({"eTK", "eTC", "eTF", "eTRk"})},
        {"eTRk", names({"eTK", "eTC", "eTF", "eTR"})},
    };
    const conv::ConverterGroup& g = TC->converter();
    // Pins group index i to kFields[i] so that the write orders below refer to known fields.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        ASSERT_EQ(g.field(static_cast<int>(i))->objectName(), QLatin1String(kFields[i].name));
    // Each source must write the other four fields in its listed order, and after each keystroke
    // only that source's colouring is accepted.
    for (const auto& [source, written] : rows) {
        EXPECT_EQ(writtenByAKeystroke(g, control<ui::TEdit>(TC, source)), written) << source;
        expectOnlyYellow(g, source);
    }
}

// 1e308 Celsius gives Fahrenheit 1e308 × 1.8 ≈ 1.8e308, which is above the largest double (about
// 1.797e308). The overflow comes at the first write, so no field is listed as written.
TEST_F(TemperatureTest, OverflowAtTheFirstWriteFromCelsius) {
    create(TC);
    expectOverflow(TC, TC->converter(), dialogs, "eTC", QStringLiteral("7"),
                   QStringLiteral("1e308"), {});
}

// From Kelvin, Celsius 1e308 − 273.15 still rounds to 1E308 and is written; the Fahrenheit step
// after it overflows.
TEST_F(TemperatureTest, OverflowAtFahrenheitFromKelvin) {
    create(TC);
    expectOverflow(TC, TC->converter(), dialogs, "eTK", QStringLiteral("7"),
                   QStringLiteral("1e308"), {{"eTC", "1E308"}});
}

}  // namespace
