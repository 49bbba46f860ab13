/*
 * Tests the COG calculator window by typing into its edit fields, pressing its buttons and reading
 * the result box, the copied numbers, field colours and error dialogs. The fixture creates and
 * shows the window before each test and offers lookups by object name, retyping, clicking and a
 * snapshot of which edits are yellow. Parameterised tables cover correct results and copies, the
 * yellow marking of required fields when one is empty, and error messages. Other tests check
 * colour resets, parsing that keeps the last good value, defaults and hints, layout, and that each
 * entry of TCOG::calculations() has a button.
 */
#include <QMouseEvent>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "TestSupport.h"
#include "shell/QuilvaneMain.h"
#include "vehicle/CenterOfGravity.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Result text shown whenever a pressed button finds one of its required fields empty.
const QString fill = QStringLiteral("Fill the Yellow field(s)");

class CenterOfGravityTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        // Each test starts from a created, shown and active window, so every field holds its
        // default text and colour.
        create(COG);
        qvtest::showAndActivate(COG);
    }

    // ADD_FAILURE records a non-fatal failure and the null pointer is still returned to the
    // caller.
    static ui::TEdit* edit(const char* name) {
        auto* e = COG->findChild<ui::TEdit*>(QString::fromLatin1(name));
        if (!e) ADD_FAILURE() << "no field " << name;
        return e;
    }
    static ui::TButton* button(const char* name) {
        auto* b = COG->findChild<ui::TButton*>(QString::fromLatin1(name));
        if (!b) ADD_FAILURE() << "no button " << name;
        return b;
    }
    // Fields are retyped in the order listed, so a later entry for the same field wins.
    static void typeAll(const Texts& texts) {
        for (const auto& [field, text] : texts)
            qvtest::retype(edit(field), QString::fromLatin1(text));
    }
    static void press(const char* name) { qvtest::click(button(name)); }
    static QString result() { return COG->AResult->Text(); }

    // Only edits whose colour is exactly clYellow count; the set is empty when no button has
    // flagged a field.
    static std::set<std::string> yellowFields() {
        std::set<std::string> out;
        for (ui::TEdit* e : COG->findChildren<ui::TEdit*>()) {
            if (e->Color() == ui::clYellow) out.insert(e->objectName().toStdString());
        }
        return out;
    }
};

// ------------------------------------------------------------------ results

struct ResultRow {
    const char* name;
    // Fields retyped before pressing; an empty list runs on the window's defaults.
    Texts typed;
    std::vector<const char*> buttons;  // pressed in order; the last one's result is checked
    const char* expected;
    // When set, names the edit that the last button writes its bare number into.
    const char* copyTarget;  // nullptr: none
    // Expected text of copyTarget, checked only when copyTarget is not null.
    const char* copied;
};

QVTEST_PRINTS_NAME(ResultRow);

class CogResults : public CenterOfGravityTest, public testing::WithParamInterface<ResultRow> {};

// Snapshots every edit, types, presses each button, then checks the result, that nothing is
// yellow, the copy target's text and that only allowed fields changed.
TEST_P(CogResults, ShowsTheResultAndCopiesTheBareNumber) {
    const ResultRow& row = GetParam();
    std::map<std::string, QString> before;
    for (ui::TEdit* e : COG->findChildren<ui::TEdit*>())
        before[e->objectName().toStdString()] = e->Text();
    typeAll(row.typed);
    for (const char* b : row.buttons) press(b);
    EXPECT_EQ(result(), QString::fromLatin1(row.expected));
    EXPECT_TRUE(yellowFields().empty());
    if (row.copyTarget) {
        EXPECT_EQ(edit(row.copyTarget)->Text(), QString::fromLatin1(row.copied));
    }
    // Nothing else changes: only typed fields and copy targets differ from the start.
    std::set<std::string> allowed{"AResult"};
    // Typed fields, AResult and the copy target of every pressed button may differ from the
    // snapshot; every other edit must keep its text.
    for (const auto& [field, text] : row.typed) allowed.insert(field);
    for (const char* b : row.buttons) {
        for (const TCOG::Calculation& c : TCOG::calculations()) {
            // A button matches the calculation whose handler is its name plus "Click": pressing
            // "bDWT" matches "bDWTClick", whose copy target is eDWT.
            if (std::string(c.handler) == std::string(b) + "Click" && c.copyTarget) {
                // copyTarget is a pointer to a TCOG member, so ->* on COG yields the edit itself.
                allowed.insert((COG->*c.copyTarget)->objectName().toStdString());
            }
        }
    }
    for (ui::TEdit* e : COG->findChildren<ui::TEdit*>()) {
        const std::string name = e->objectName().toStdString();
        if (!allowed.count(name)) {
            EXPECT_EQ(e->Text(), before[name]) << name;
        }
    }
}

// Rows with two buttons chain through a copy: in CentrifugalFromCopiedGForce bGF writes 0.5 into
// eGF, which bCnt then reads, giving 2050 pounds. GForce's 0.5 equals 2050 over the default eOW of
// 4100. A field holding only spaces is not treated as empty and reads as zero when no earlier good
// value exists.
const ResultRow resultRows[] = {
    {"DriveshaftTorqueFromDefaults", {}, {"bDT"}, "1556.64000701904 pounds-feet", nullptr, nullptr},
    {"DriveWheelTorqueFromDefaults",
     {},
     {"bDWT"},
     "4167.90374497833 pounds-feet",
     "eDWT",
     "4167.90374497833"},
    {"RpmAfterShiftFromDefaults", {}, {"bRAS"}, "4620.55329319671 RPM", nullptr, nullptr},
    {"CgBehindFrontWheel",
     {{"RWW", "2000"}},
     {"cgLBFWL"},
     "54.3414641589653 Inches",
     nullptr,
     nullptr},
    {"CgOffCentre", {{"WOLS", "2000"}}, {"cgLOCHSL"}, "0.731707317073171 Inches", nullptr, nullptr},
    {"CgHeight",
     {{"LWB", "100"}, {"RWB", "99"}, {"AW", "200"}, {"DR", "10"}},
     {"cgHeight"},
     "48.2926829268293 Inches",
     "eCGH",
     "48.2926829268293"},
    {"WheelThrust",
     {{"eDWT", "1000"}},
     {"bWTH"},
     "944.881903954482 pounds",
     "eWT",
     "944.881903954482"},
    {"GForce", {{"eWT", "2050"}}, {"bGF"}, "0.5 g", "eGF", "0.5"},
    {"CentrifugalFromCopiedGForce",
     {{"eWT", "2050"}},
     {"bGF", "bCnt"},
     "2050 pounds",
     "eGF",
     "0.5"},
    {"WeightTransfer",
     {{"eCGH", "20"}, {"eGF", "0.5"}},
     {"bWT"},
     "368.043082930079 pounds",
     nullptr,
     nullptr},
    {"LateralWeightTransfer",
     {{"eCGH", "20"}, {"eGF", "0.5"}},
     {"bLWT"},
     "683.333333333333 pounds",
     nullptr,
     nullptr},
    {"LateralAccelerationShowsSingleDigits",
     {{"eR", "100"}, {"eTR", "5"}},
     {"bLA"},
     "4.90799999237061 g",
     "eGF",
     "4.90799999237061"},
    {"WheelThrustFromCopiedDriveWheelTorque",
     {},
     {"bDWT", "bWTH"},
     "3938.1768861632 pounds",
     "eWT",
     "3938.1768861632"},
    {"BlankRequiredFieldReadsZeroAtFirst",
     {{"RWW", "  "}},
     {"cgLBFWL"},
     "0 Inches",
     nullptr,
     nullptr},
    {"TextThatDoesNotParseReadsZeroAtFirst", {{"eWT", "abc"}}, {"bGF"}, "0 g", "eGF", "0"},
};

INSTANTIATE_TEST_SUITE_P(Rows, CogResults, testing::ValuesIn(resultRows), qvtest::RowName{});

// ------------------------------------------------------------ empty fields

struct EmptyRow {
    // Button pressed once every input is filled.
    const char* button;
    // Field cleared just before pressing, leaving it the only empty input.
    const char* emptied;
    std::set<std::string> yellow;  // every required field of the button
};

// Prints only the button, so failure messages name the row by it.
void PrintTo(const EmptyRow& row, std::ostream* os) {
    *os << row.button;
}

class CogEmptyField : public CenterOfGravityTest, public testing::WithParamInterface<EmptyRow> {};

// Every required field of the button turns yellow, including ones still holding text, while no
// edit other than AResult changes and no dialog opens.
TEST_P(CogEmptyField, PaintsAllRequiredFieldsYellowAndChangesNothingElse) {
    const EmptyRow& row = GetParam();
    // Fill every input so that only the emptied one is missing.
    for (const char* f :
         {"RWW", "WOLS", "LWB", "RWB", "AW", "DR", "eCGH", "eDWT", "eGF", "eWT", "eTR", "eR"}) {
        qvtest::retype(edit(f), QStringLiteral("7"));
    }
    // Clearing comes after the fill loop, so the emptied field ends up empty even when the loop
    // filled it.
    qvtest::retype(edit(row.emptied), QString());
    // The snapshot is taken after emptying, so the press itself must leave all texts as they are.
    std::map<std::string, QString> before;
    for (ui::TEdit* e : COG->findChildren<ui::TEdit*>())
        before[e->objectName().toStdString()] = e->Text();
    press(row.button);
    EXPECT_EQ(result(), fill);
    EXPECT_EQ(yellowFields(), row.yellow);
    for (ui::TEdit* e : COG->findChildren<ui::TEdit*>()) {
        if (e == COG->AResult) continue;
        EXPECT_EQ(e->Text(), before[e->objectName().toStdString()])
            << e->objectName().toStdString();
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

// Fields not in the fill loop, such as eOW, eWB, eFWT and eFD, keep their defaults; e.g. emptying
// eFG for bDT flags eFWT too, though it still holds 368.
const EmptyRow emptyRows[] = {
    {"cgLBFWL", "RWW", {"RWW", "eOW", "eWB"}},
    {"cgLOCHSL", "eOW", {"eWTr", "WOLS", "eOW"}},
    {"cgHeight", "DR", {"LWB", "RWB", "AW", "DR", "eOW"}},
    {"bDWT", "eFD", {"eFWT", "eFG", "eFD"}},
    {"bDT", "eFG", {"eFWT", "eFG"}},
    {"bRAS", "eRBS", {"eRSI", "eRSF", "eRBS"}},
    {"bGF", "eWT", {"eWT", "eOW"}},
    {"bWTH", "eRR", {"eDWT", "eRR"}},
    {"bWT", "eCGH", {"eOW", "eCGH", "eWB", "eGF"}},
    {"bCnt", "eGF", {"eOW", "eGF"}},
    {"bLA", "eTR", {"eR", "eTR"}},
    {"bLWT", "eWTr", {"eOW", "eCGH", "eWTr", "eGF"}},
};

// Each button appears once in the table, so its name is a unique instance name.
INSTANTIATE_TEST_SUITE_P(Rows, CogEmptyField, testing::ValuesIn(emptyRows),
                         [](const auto& info) { return std::string(info.param.button); });

// The first press fails on the default-empty RWW; the second, on bGF, must clear RWW and eWB and
// flag only its own fields.
TEST_F(CenterOfGravityTest, NextButtonResetsEveryInputColour) {
    press("cgLBFWL");
    ASSERT_EQ(result(), fill);
    press("bGF");  // fails on eWT: only its own fields stay yellow
    EXPECT_EQ(yellowFields(), (std::set<std::string>{"eWT", "eOW"}));
    qvtest::retype(edit("RWW"), QStringLiteral("2000"));
    press("cgLBFWL");
    EXPECT_EQ(result(), QStringLiteral("54.3414641589653 Inches"));
    EXPECT_TRUE(yellowFields().empty());
    // After a successful press every input is back to clWindow while AResult keeps its clInfoBk
    // background.
    for (ui::TEdit* e : COG->findChildren<ui::TEdit*>()) {
        if (e != COG->AResult) {
            EXPECT_EQ(e->Color(), ui::clWindow) << e->objectName().toStdString();
        }
    }
    EXPECT_EQ(COG->AResult->Color(), ui::clInfoBk);
}

// Unlike BlankRequiredFieldReadsZeroAtFirst, once RWW has parsed as 2000, both a blank text and
// 1E39 leave that 2000 in use, so the result does not change.
TEST_F(CenterOfGravityTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    qvtest::retype(edit("RWW"), QStringLiteral("2000"));
    press("cgLBFWL");
    qvtest::retype(edit("RWW"), QStringLiteral("  "));
    press("cgLBFWL");
    EXPECT_EQ(result(), QStringLiteral("54.3414641589653 Inches"));
    qvtest::retype(edit("RWW"), QStringLiteral("1E39"));  // beyond a single
    press("cgLBFWL");
    EXPECT_EQ(result(), QStringLiteral("54.3414641589653 Inches"));
}

TEST_F(CenterOfGravityTest, CopiedNumberIsReadOnlyWhenAButtonParsesIt) {
    typeAll({{"LWB", "100"}, {"RWB", "99"}, {"AW", "200"}, {"DR", "10"}, {"eGF", "0.5"}});
    press("cgHeight");
    ASSERT_EQ(edit("eCGH")->Text(), QStringLiteral("48.2926829268293"));
    press("bWT");
    EXPECT_EQ(result(), QStringLiteral("888.689390231266 pounds"));
}

// ------------------------------------------------------------------ errors

struct ErrorRow {
    const char* name;
    Texts typed;
    const char* button;
    // Exact text of the one error dialog expected.
    const char* message;
    // Field whose text must survive the failed press; nullptr when the button copies nothing.
    const char* copyTarget;  // keeps its text
};

QVTEST_PRINTS_NAME(ErrorRow);

class CogErrors : public CenterOfGravityTest, public testing::WithParamInterface<ErrorRow> {};

// bDT is pressed first so there is a known result that the failing press must leave in place.
TEST_P(CogErrors, EndInTheErrorDialogAndKeepTheLastResult) {
    const ErrorRow& row = GetParam();
    press("bDT");
    const QString shown = result();
    typeAll(row.typed);
    // The copy target's text is read after typing, since the typed values may include that field.
    const QString copy = row.copyTarget ? edit(row.copyTarget)->Text() : QString();
    press(row.button);
    EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(row.message)});
    EXPECT_EQ(result(), shown);
    if (row.copyTarget) {
        EXPECT_EQ(edit(row.copyTarget)->Text(), copy);
    }
    EXPECT_TRUE(yellowFields().empty());
}

// Messages tell the cases apart: 2050 over zero weight is a division by zero, 0 over zero weight
// is an invalid operation, and a 3E38 radius over 0.1 seconds overflows.
const ErrorRow errorRows[] = {
    {"GForceOverZeroWeight",
     {{"eWT", "2050"}, {"eOW", "0"}},
     "bGF",
     "Floating point division by zero.",
     "eGF"},
    {"ZeroOverZeroWeight",
     {{"RWW", "0"}, {"eOW", "0"}},
     "cgLBFWL",
     "Invalid floating point operation.",
     nullptr},
    {"HeightOverZeroRaise",
     {{"LWB", "1"}, {"RWB", "1"}, {"AW", "1"}, {"DR", "0"}},
     "cgHeight",
     "Floating point division by zero.",
     "eCGH"},
    {"ShiftFromZeroRatio", {{"eRSF", "0"}}, "bRAS", "Floating point division by zero.", nullptr},
    {"ThrustOnZeroRadius",
     {{"eDWT", "1000"}, {"eRR", "0"}},
     "bWTH",
     "Floating point division by zero.",
     "eWT"},
    {"TransferOnZeroWheelbase",
     {{"eCGH", "20"}, {"eGF", "0.5"}, {"eWB", "0"}},
     "bWT",
     "Floating point division by zero.",
     nullptr},
    {"LateralOnZeroTime",
     {{"eR", "100"}, {"eTR", "0"}},
     "bLA",
     "Floating point division by zero.",
     "eGF"},
    {"LateralBeyondSingle",
     {{"eR", "3E38"}, {"eTR", "0.1"}},
     "bLA",
     "Floating point overflow.",
     "eGF"},
    {"LateralTransferOnZeroTrack",
     {{"eCGH", "20"}, {"eGF", "0.5"}, {"eWTr", "0"}},
     "bLWT",
     "Floating point division by zero.",
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Rows, CogErrors, testing::ValuesIn(errorRows), qvtest::RowName{});

// A failing press still clears the yellow marking from the earlier press, leaves the fill text in
// the result and writes nothing into eGF.
TEST_F(CenterOfGravityTest, ErrorComesAfterTheColoursAreReset) {
    press("cgLBFWL");  // RWW empty: RWW, eOW and eWB yellow
    ASSERT_EQ(yellowFields(), (std::set<std::string>{"RWW", "eOW", "eWB"}));
    typeAll({{"eWT", "2050"}, {"eOW", "0"}});
    press("bGF");
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_TRUE(yellowFields().empty());
    EXPECT_EQ(result(), fill);
    EXPECT_EQ(edit("eGF")->Text(), QString());
}

// ------------------------------------------------------------ the window

TEST_F(CenterOfGravityTest, MovingOverTheBottomLabelShowsTheCopyright) {
    // The bottom label starts with no caption.
    EXPECT_EQ(COG->Warn->Caption(), QString());
    // Local position (200, 12) is paired with its matching global position so the label sees a
    // consistent pointer location.
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 12), COG->Warn->mapToGlobal(QPointF(200, 12)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the caption can be checked straight after.
    QApplication::sendEvent(COG->Warn, &move);
    EXPECT_EQ(COG->Warn->Caption(), CopyrightCaption);
    EXPECT_EQ(COG->Warn->Font()->Color(), ui::clRed);
}

TEST_F(CenterOfGravityTest, StartsWithItsDefaultsAndHints) {
    // Maps each edit's name to its default text and its tooltip.
    const std::map<std::string, std::pair<const char*, const char*>> fields{
        {"RWW", {"", "pounds"}},
        {"eOW", {"4100", "pounds"}},
        {"WOLS", {"", "pounds"}},
        {"LWB", {"", "inches"}},
        {"RWB", {"", "inches"}},
        {"eWB", {"111.4", "inches"}},
        {"eWTr", {"60", "inches"}},
        {"AW", {"", "pounds"}},
        {"DR", {"", "inches"}},
        {"eCGH", {"", "inches"}},
        {"eFWT", {"368", "pounds-feet"}},
        {"eFG", {"4.23", ""}},
        {"eDWT", {"", "pounds-feet"}},
        {"eGF", {"", ""}},
        {"eRSI", {"1.67", ""}},
        {"eRSF", {"2.53", ""}},
        {"eFD", {"3.15", ""}},
        {"eWT", {"", "pounds"}},
        {"eRR", {"25.4", "inches"}},
        {"eTR", {"", "seconds"}},
        {"eR", {"", "feet"}},
        {"eRBS", {"7000", ""}},
        {"AResult", {"", ""}},
    };
    // Equal counts with every listed name found means the window has exactly these edits.
    EXPECT_EQ(COG->findChildren<ui::TEdit*>().size(), qsizetype(fields.size()));
    for (const auto& [name, expected] : fields) {
        ui::TEdit* e = edit(name.c_str());
        EXPECT_EQ(e->Text(), QString::fromLatin1(expected.first)) << name;
        EXPECT_EQ(e->toolTip(), QString::fromLatin1(expected.second)) << name;
    }
    // The result box is read-only with an info background, unlike the inputs.
    EXPECT_TRUE(COG->AResult->ReadOnly());
    EXPECT_EQ(COG->AResult->Color(), ui::clInfoBk);
    EXPECT_EQ(COG->toolTip(), QString());
    EXPECT_EQ(button("cgLBFWL")->toolTip(), QStringLiteral("cg Location Behind Front Wheel"));
    EXPECT_EQ(button("cgLOCHSL")->toolTip(),
              QStringLiteral("cg Location Off-Center To Heavy Side"));
    EXPECT_EQ(button("bLA")->toolTip(), QStringLiteral("Lateral Acceleration"));
    // Not every button has a tooltip; bGF has none.
    EXPECT_EQ(button("bGF")->toolTip(), QString());
}

TEST_F(CenterOfGravityTest, ControlsLieInsideTheWindowWithoutOverlapping) {
    // Client area size every control must fit inside.
    EXPECT_EQ(COG->ClientWidth(), 430);
    EXPECT_EQ(COG->ClientHeight(), 429);
    const QRect client(0, 0, COG->ClientWidth(), COG->ClientHeight());
    std::vector<QWidget*> parts;
    for (QWidget* w : COG->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only visible direct children that are TControls count; shapes and hidden widgets are
        // skipped and may overlap others.
        if (!ui::TControl::of(w) || dynamic_cast<ui::TShape*>(w) || w->isHidden()) continue;
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
        parts.push_back(w);
    }
    // Every pair is compared once, so each overlap is reported with both names.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                << parts[i]->objectName().toStdString() << " and "
                << parts[j]->objectName().toStdString();
        }
    }
}

// Handler names must be unique, each calculation needs at least one required field, and each
// handler must have a button of the same name.
TEST_F(CenterOfGravityTest, EveryCalculationHasItsOwnButton) {
    std::set<std::string> handlers;
    for (const TCOG::Calculation& c : TCOG::calculations()) {
        EXPECT_TRUE(handlers.insert(c.handler).second) << c.handler;
        EXPECT_FALSE(c.required.empty()) << c.handler;
        // Drops the five-character "Click" suffix, e.g. "bGFClick" becomes "bGF".
        const std::string button = std::string(c.handler, std::strlen(c.handler) - 5);
        EXPECT_TRUE(COG->findChild<ui::TButton*>(QString::fromStdString(button))) << c.handler;
    }
}

}  // namespace
