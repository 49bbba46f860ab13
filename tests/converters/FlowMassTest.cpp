/*
 * Drives the mass-flow window through typed, pasted and erased input. It checks the text each of
 * its fifteen fields ends with, which field is yellow and which error dialogs appeared. The typing
 * rows run under a scoped locale whose decimal separator comes from the row, so the window is
 * exercised with both point and comma decimals. Separate tests cover the empty start, the laid-out
 * look and tab order, an overflow midway through the writes, text set by the program rather than
 * typed, and hiding and showing the window.
 */
#include "GroupChecks.h"
#include "converters/FlowMass.h"
#include "runtime/Locale.h"

namespace {

using namespace convtest;

// Field names in form order. allBut walks this list, so a row built with it expects a text in
// every field but one.
const char* const kFields[] = {"eKgPH", "eKgPM", "eKgPS", "eGrPH", "eGrPM", "eGrPS", "ePPH", "ePPM",
                               "ePPS",  "eOPH",  "eOPM",  "eOPS",  "eSPH",  "eSPM",  "eSPS"};

// Every field but one shows the same text.
Texts allBut(const char* except, const QString& text) {
    Texts out;
    for (const char* f : kFields) {
        // QLatin1String compares the names by content, not by pointer. The excepted field is left
        // out entirely, so the caller adds that field's own text through with().
        if (QLatin1String(f) != QLatin1String(except)) out.emplace_back(f, text);
    }
    return out;
}

// Takes texts by value, appends more to that copy and returns it, so the caller's list is not
// changed.
Texts with(Texts texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

// One typing case: the steps to run, the field texts expected afterwards, the one field expected
// yellow, and the locale's decimal separator, which is a point unless a row names a comma.
struct FlowRow {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    const char* yellow;
    QChar separator = u'.';
};
QVTEST_PRINTS_NAME(FlowRow);

class FlowMassTyping : public qvtest::WindowTest, public testing::WithParamInterface<FlowRow> {};

TEST_P(FlowMassTyping, WritesTheOtherFields) {
    const FlowRow& row = GetParam();
    rt::LocaleSettings settings;
    settings.decimalSeparator = row.separator;
    // The thousands separator is whichever of comma or point the decimal separator is not, so the
    // two never clash. ScopedLocale keeps these settings in force while it is in scope.
    settings.thousandSeparator = row.separator == u',' ? u'.' : u',';
    rt::ScopedLocale locale(settings);
    // The locale is set before the window is created and stays in force through the steps and
    // checks.
    create(FlowM);
    run(FlowM, row.steps);
    expectTexts(FlowM, row.expected);
    expectOnlyYellow(FlowM->converter(), row.yellow);
    // No row may raise a dialog. On failure, the recorded messages are joined with '|' into the
    // failure text.
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// For 1 kg/h, kg/min shows 1/60 = 0.0166666666666667 and g/h shows 1000, while slug/s switches to
// E notation as 1.9033822995109E-5. A field filled by the program has its own value 0, so 5000x in
// g/h converts 0 into every field, kg/h included. The expected 3.6E43 for kg/h is 1E40 × 3600, so
// 1E40 is the value converted. Blanks convert kg/h's last good value 5, not the 7 in g/h. In the
// comma locale, 2.5 converts as 2, giving lb/h 120 and kg/min 2 × 0.45359237.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlowMassTyping,
    testing::Values(
        FlowRow{"1 in kg/h",
                {type("eKgPH", "1")},
                {{"eKgPH", "1"},
                 {"eKgPM", "0.0166666666666667"},
                 {"eKgPS", "0.000277777777777778"},
                 {"eGrPH", "1000"},
                 {"eGrPM", "16.6666666666667"},
                 {"eGrPS", "0.277777777777778"},
                 {"ePPH", "2.20462262184878"},
                 {"ePPM", "0.0367437103641463"},
                 {"ePPS", "0.000612395172735771"},
                 {"eOPH", "35.2739619495804"},
                 {"eOPM", "0.58789936582634"},
                 {"eOPS", "0.00979832276377234"},
                 {"eSPH", "0.0685217627823907"},
                 {"eSPM", "0.00114202937970651"},
                 {"eSPS", "1.9033822995109E-5"}},
                "eKgPH"},
        FlowRow{"1 in slug/s",
                {type("eSPS", "1")},
                {{"eKgPH", "52538.0529311946"},
                 {"eKgPS", "14.5939035919985"},
                 {"eGrPH", "52538052.9311946"},
                 {"ePPH", "115826.58"},
                 {"ePPS", "32.17405"},
                 {"eOPS", "514.7848"},
                 {"eSPH", "3600"},
                 {"eSPM", "60"}},
                "eSPS"},
        FlowRow{"1 in g/h writes the short constants",
                {type("eGrPH", "1")},
                {{"eKgPS", "2.77777777778E-7"}, {"eSPS", "1.9033822995E-8"}, {"eKgPH", "0.001"}},
                "eGrPH"},
        FlowRow{"2.5 in lb/min",
                {type("ePPM", "2.5")},
                {{"ePPH", "150"}, {"eKgPM", "1.133980925"}, {"eSPH", "4.66214231655636"}},
                "ePPM"},
        FlowRow{"first entry that does not parse converts 0",
                {type("ePPM", "x")},
                with(allBut("ePPM", "0"), {{"ePPM", "x"}}),
                "ePPM"},
        FlowRow{"appended letter converts the written field's own value",
                {type("eKgPH", "5"), type("eGrPH", "x")},
                with(allBut("eGrPH", "0"), {{"eGrPH", "5000x"}}),
                "eGrPH"},
        FlowRow{"negative zero writes 0", {type("eOPM", "-0")}, allBut("eOPM", "0"), "eOPM"},
        FlowRow{
            "-1 writes negative numbers",
            {type("eKgPH", "-1")},
            {{"eGrPH", "-1000"}, {"eKgPM", "-0.0166666666666667"}, {"eSPS", "-1.9033822995109E-5"}},
            "eKgPH"},
        FlowRow{"1E400 is beyond a double and converts the last good value",
                {type("eKgPS", "1E400")},
                {{"eKgPS", "1E400"}, {"eKgPH", "3.6E43"}, {"eGrPS", "1E43"}},
                "eKgPS"},
        FlowRow{"lone separator reads as 0",
                {type("eKgPH", "5"), retype("eKgPH", ".")},
                allBut("eKgPH", "0"),
                "eKgPH"},
        FlowRow{"exponent without digits counts as 0",
                {type("eKgPH", "2E")},
                {{"eGrPH", "2000"}},
                "eKgPH"},
        FlowRow{"plus sign and blanks around the number",
                {paste("eKgPH", " +3 ")},
                {{"eGrPH", "3000"}},
                "eKgPH"},
        FlowRow{"thousands separator does not parse",
                {type("eKgPH", "2"), paste("eKgPH", "1,000")},
                {{"eGrPH", "2000"}},
                "eKgPH"},
        FlowRow{"emptied field changes nothing",
                {type("eKgPH", "5"), backspace("eKgPH")},
                {{"eKgPH", ""}, {"eGrPH", "5000"}, {"eKgPS", "0.00138888888888889"}},
                "eKgPH"},
        FlowRow{"emptying a field that holds another value changes nothing",
                {type("eKgPH", "5"), retype("eGrPH", "7"), retype("eKgPH", "")},
                {{"eKgPH", ""}, {"eGrPH", "7"}, {"eGrPS", "0.00194444444444445"}},
                "eGrPH"},
        FlowRow{"emptied field converts the next number",
                {type("eKgPH", "5"), backspace("eKgPH"), type("eKgPH", "2")},
                {{"eGrPH", "2000"}},
                "eKgPH"},
        FlowRow{"blanks convert the field's last good value",
                {type("eKgPH", "5"), retype("eGrPH", "7"), retype("eKgPH", "  ")},
                {{"eKgPH", "  "}, {"eGrPH", "5000"}},
                "eKgPH"},
        FlowRow{"comma locale converts 2,5",
                {type("ePPM", "2,5")},
                {{"ePPH", "150"}, {"eKgPM", "1,133980925"}},
                "ePPM",
                u','},
        FlowRow{"comma locale does not parse 2.5",
                {type("ePPM", "2.5")},
                {{"ePPH", "120"}, {"eKgPM", "0,90718474"}},
                "ePPM",
                u','}),
    RowName());

class FlowMassTest : public qvtest::WindowTest {
protected:
    // Returns the group's field at index i, so the layout test can tie the group's order to
    // kLooks.
    static ui::TEdit* g(std::size_t i) { return FlowM->converter().field(static_cast<int>(i)); }
};

TEST_F(FlowMassTest, StartsEmptyAndWindowColoured) {
    create(FlowM);
    for (const char* f : kFields) EXPECT_EQ(control<ui::TEdit>(FlowM, f)->Text(), QString()) << f;
    expectOnlyYellow(FlowM->converter(), nullptr);
    EXPECT_EQ(FlowM->Caption(), QStringLiteral("Flow (Mass) Conversion"));
    EXPECT_EQ(FlowM->ClientWidth(), 319);
    EXPECT_EQ(FlowM->ClientHeight(), 335);
    EXPECT_EQ(FlowM->eKgPH->EditLabel()->Caption(), QStringLiteral("Kilograms per Hour:"));
    EXPECT_EQ(FlowM->StaticText1->Caption(), QStringLiteral("Flow (Mass)"));
}

// Form order: tab order, write order and reset order. None has a hint.
const std::vector<FieldLook> kLooks = {
    {"eKgPH", "Kilograms per Hour:"},   {"eKgPM", "Kilograms per Minute:"},
    {"eKgPS", "Kilograms per Second:"}, {"eGrPH", "Grams per Hour:"},
    {"eGrPM", "Grams per Minute:"},     {"eGrPS", "Grams per Second:"},
    {"ePPH", "Pounds per Hour:"},       {"ePPM", "Pounds per Minute:"},
    {"ePPS", "Pounds per Second:"},     {"eOPH", "Ounces per Hour:"},
    {"eOPM", "Ounces per Minute:"},     {"eOPS", "Ounces per Second:"},
    {"eSPH", "Slugs per Hour:"},        {"eSPM", "Slugs per Minute:"},
    {"eSPS", "Slugs per Second:"},
};

TEST_F(FlowMassTest, WindowAsLaidOut) {
    create(FlowM);
    EXPECT_EQ(FlowM->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    EXPECT_FALSE(FlowM->ShowHint());
    expectLabelledFields(FlowM, kLooks);
    // Eight fields down the left, seven down the right, 40 pixels apart.
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(FlowM, kLooks[i].name);
        const bool left = i < 8;
        const bool grPM = QLatin1String(kLooks[i].name) == QLatin1String("eGrPM");
        // Left-column fields sit at x 5, except eGrPM at x 8, which is 3 pixels narrower. Entry 8,
        // ePPS, opens the right column at x 165, y 24. The last entry, eSPS at i = 14, lands at y
        // 24 + 40 × 6 = 264.
        EXPECT_EQ(e->Left(), left ? (grPM ? 8 : 5) : 165) << kLooks[i].name;
        EXPECT_EQ(e->Top(), 24 + 40 * static_cast<int>(left ? i : i - 8)) << kLooks[i].name;
        EXPECT_EQ(e->Width(), grPM ? 147 : 150) << kLooks[i].name;
        EXPECT_EQ(e->Height(), 21);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove);
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")))
            << kLooks[i].name;
        // The group's field i must be the field kLooks names at i, so the group's indexes follow
        // the form order.
        EXPECT_EQ(g(i)->objectName(), QLatin1String(kLooks[i].name));
    }
    ui::TStaticText* title = FlowM->StaticText1;
    EXPECT_EQ(QRect(title->Left(), title->Top(), title->Width(), title->Height()),
              QRect(165, 296, 150, 32));
    EXPECT_EQ(title->alignment(), ui::Alignment::taCenter);
    EXPECT_EQ(title->bevelKind(), ui::TStaticText::BevelKind::bkSoft);
    EXPECT_EQ(title->bevelInner(), ui::BevelCut::bvLowered);
    EXPECT_EQ(title->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(title->borderStyle(), ui::TStaticText::StaticBorder::sbsSingle);
    EXPECT_EQ(title->Font()->Name(), QStringLiteral("Freehand471 BT"));
    EXPECT_EQ(title->Font()->Height(), -21);
    EXPECT_EQ(title->Font()->Color(), ui::clYellow);
    expectTabOrder(FlowM, kLooks);
}

TEST_F(FlowMassTest, OverflowStopsAtTheFirstFieldBeyondADouble) {
    create(FlowM);
    qvtest::type(FlowM->eKgPS, QStringLiteral("1E30"));
    const QString before = FlowM->eGrPH->Text();
    const QString lastBefore = FlowM->eSPS->Text();
    qvtest::type(FlowM->eKgPS, QStringLiteral("4"));
    // Typing 4 after 1E30 makes 1E304. kg/h gets 1E304 × 3600 = 3.6E307 and kg/min gets 6E305. g/h
    // would need 1E304 × 3.6E6, which is beyond a double, so the writes stop there. g/h and every
    // later field, slug/s included, keep the texts that 1E30 gave.
    EXPECT_EQ(FlowM->eKgPH->Text(), QStringLiteral("3.6E307"));
    EXPECT_EQ(FlowM->eKgPM->Text(), QStringLiteral("6E305"));
    EXPECT_EQ(FlowM->eGrPH->Text(), before);
    EXPECT_EQ(FlowM->eSPS->Text(), lastBefore);
    EXPECT_EQ(before, QStringLiteral("3.6E36"));
    expectOnlyYellow(FlowM->converter(), nullptr);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});

    // The large value stays the field's last good value.
    qvtest::type(FlowM->eKgPS, QStringLiteral("x"));
    // 1E304x does not parse, so converting again meets the same overflow and adds a second error.
    EXPECT_EQ(dialogs.errors().size(), 2);
    expectOnlyYellow(FlowM->converter(), nullptr);
}

// setText from the program changes the text without converting. g/h still shows 1000 from the
// typed 1, kg/h stays yellow, and the group's value for kg/s stays 0.
TEST_F(FlowMassTest, ProgramWritesStartNoConversion) {
    create(FlowM);
    qvtest::type(FlowM->eKgPH, QStringLiteral("1"));
    FlowM->eKgPS->setText(QStringLiteral("7"));
    EXPECT_EQ(FlowM->eGrPH->Text(), QStringLiteral("1000"));
    expectOnlyYellow(FlowM->converter(), "eKgPH");
    const conv::ConverterGroup& g = FlowM->converter();
    EXPECT_EQ(g.value(indexOf(g, "eKgPS")), 0.0);
    EXPECT_EQ(g.value(indexOf(g, "eKgPH")), 1.0);
}

TEST_F(FlowMassTest, HidingAndShowingKeepsTextsColoursAndValues) {
    create(FlowM);
    qvtest::type(FlowM->eKgPH, QStringLiteral("5"));
    FlowM->Hide();
    qvtest::showAndActivate(FlowM);
    EXPECT_EQ(FlowM->eGrPH->Text(), QStringLiteral("5000"));
    expectOnlyYellow(FlowM->converter(), "eKgPH");
    qvtest::type(FlowM->eKgPH, QStringLiteral("0"));
    // Typing 0 appends to the kept 5, so kg/h reads 50 and g/h 50000. This shows the field's text
    // survived hiding and showing.
    EXPECT_EQ(FlowM->eGrPH->Text(), QStringLiteral("50000"));
}

}  // namespace
