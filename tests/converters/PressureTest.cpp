/*
 * Tests the Pressure window, a group of eight labelled fields where typing a value into one field
 * writes the converted value into the other seven. The window is checked through the group's
 * converter() object with shared checks from GroupChecks. Those checks cover typed values, layout
 * and tab order, the order in which each source field writes the others, and where an overflow
 * stops the writing. kFields is the single list of names, labels and order that these checks
 * compare against.
 */
#include "GroupChecks.h"
#include "converters/Pressure.h"

namespace {

using namespace convtest;

// Field order: tab order and reset order.
const std::vector<FieldLook> kFields = {
    {"eBAR", "Bars:"},
    {"ePSI", "PSI:", "lbs per square inch"},
    {"eKPA", "Kilopascal :", "kPa"},
    {"eIOM", "Inches Of Mercury:", "Inches of Mercurry at 0 C"},
    {"eIOW", "Inches Of Water:", "Inches of water at 39.2 F"},
    {"eATM", "Atmospheres:", "atm"},
    {"eCOM", "Cms. Of Mercury:", "Centimeters Of Mercury at 0 C"},
    {"eCOW", "Cms. Of Water:", "Centimeters Of Water at 4 C"},
};

// Parameterised over TypingRow. Each row lists the keystrokes or paste, the expected field texts,
// and the typed field last.
class PressureTyping : public qvtest::WindowTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(PressureTyping, WritesTheOtherFields) {
    create(PR);
    expectTyping(PR, PR->converter(), dialogs, GetParam());
}

// Typing 1 in bars gives 100 kPa and 14.50 psi. A pasted "1,5" does not parse, so it converts as
// 0: allBut expects "0" in every field but eIOW, which keeps "1,5".
INSTANTIATE_TEST_SUITE_P(
    Rows, PressureTyping,
    testing::Values(TypingRow{"1 in bars",
                              {type("eBAR", "1")},
                              {{"eBAR", "1"},
                               {"ePSI", "14.5037737730209"},
                               {"eKPA", "100"},
                               {"eIOM", "29.5299875080382"},
                               {"eIOW", "401.473577345055"},
                               {"eATM", "0.986923266716013"},
                               {"eCOM", "75.006168270417"},
                               {"eCOW", "1019.74288645644"}},
                              "eBAR"},
                    TypingRow{"1 in atmospheres",
                              {type("eATM", "1")},
                              {{"eBAR", "1.01325"},
                               {"ePSI", "14.6959487755134"},
                               {"eKPA", "101.325"},
                               {"eIOM", "29.9212598425197"},
                               {"eIOW", "406.793102244877"},
                               {"eATM", "1"},
                               {"eCOM", "76"},
                               {"eCOW", "1033.25447970199"}},
                              "eATM"},
                    TypingRow{"1 in psi",
                              {type("ePSI", "1")},
                              {{"eBAR", "0.0689475729316836"},
                               {"eKPA", "6.89475729316836"},
                               {"eATM", "0.0680459639098777"}},
                              "ePSI"},
                    TypingRow{"1 in cm of water keeps 18 decimals",
                              {type("eCOW", "1")},
                              {{"eATM", "0.000967815789473684"}},
                              "eCOW"},
                    TypingRow{"pasted decimal comma does not parse and converts 0",
                              {paste("eIOW", "1,5")},
                              allBut(kFields, "eIOW", QStringLiteral("0"), QStringLiteral("1,5")),
                              "eIOW"}),
    RowName());

class PressureTest : public qvtest::WindowTest {};

// Checks the window's size, border icons, labelled fields, grid layout, colours and tab order.
TEST_F(PressureTest, WindowAsLaidOut) {
    create(PR);
    EXPECT_EQ(PR->Caption(), QStringLiteral("Pressure"));
    EXPECT_EQ(PR->ClientWidth(), 259);
    EXPECT_EQ(PR->ClientHeight(), 268);
    EXPECT_EQ(PR->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(PR->Shape1->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    expectLabelledFields(PR, kFields);
    // Fields stack at eBAR's left edge, 32 pixels apart: eATM, index 5, sits 160 below eBAR. Each
    // label sits left of its edit but not left of Shape1.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(PR, kFields[i].name);
        EXPECT_EQ(e->Left(), PR->eBAR->Left()) << kFields[i].name;
        EXPECT_EQ(e->Top(), PR->eBAR->Top() + 32 * static_cast<int>(i)) << kFields[i].name;
        EXPECT_EQ(e->Width(), 130);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft);
        EXPECT_GE(e->EditLabel()->x(), PR->Shape1->Left()) << kFields[i].name;
    }
    expectOnlyYellow(PR->converter(), nullptr);
    expectTabOrder(PR, kFields);
}

struct OrderRow {
    const char* source;
    QStringList written;
};

// Each source field writes the other seven in its own order, which is not always kFields order.
// eATM, for example, writes eIOW third, before eKPA.
TEST_F(PressureTest, EachFieldWritesInItsOwnOrder) {
    create(PR);
    qvtest::showAndActivate(PR);
    const std::vector<OrderRow> rows = {
        {"eBAR", names({"ePSI", "eKPA", "eIOM", "eIOW", "eATM", "eCOM", "eCOW"})},
        {"ePSI", names({"eBAR", "eKPA", "eIOM", "eIOW", "eATM", "eCOM", "eCOW"})},
        {"eKPA", names({"eBAR", "ePSI", "eIOM", "eIOW", "eATM", "eCOM", "eCOW"})},
        {"eIOM", names({"eBAR", "ePSI", "eIOW", "eKPA", "eATM", "eCOM", "eCOW"})},
        {"eIOW", names({"eBAR", "ePSI", "eIOM", "eKPA", "eATM", "eCOM", "eCOW"})},
        {"eATM", names({"eBAR", "ePSI", "eIOW", "eKPA", "eIOM", "eCOM", "eCOW"})},
        {"eCOM", names({"eBAR", "ePSI", "eIOW", "eKPA", "eIOM", "eATM", "eCOW"})},
        {"eCOW", names({"eBAR", "ePSI", "eIOW", "eKPA", "eIOM", "eATM", "eCOM"})},
    };
    const conv::ConverterGroup& g = PR->converter();
    // The group's field indices must match kFields before the orders below mean anything. ASSERT
    // stops the test on the first mismatch.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        ASSERT_EQ(g.field(static_cast<int>(i))->objectName(), QLatin1String(kFields[i].name));
    for (const OrderRow& row : rows) {
        EXPECT_EQ(writtenByAKeystroke(g, control<ui::TEdit>(PR, row.source)), row.written)
            << row.source;
        expectOnlyYellow(g, row.source);
    }
}

// Typing "2", then "1e306", in atmospheres writes bars and PSI first. Inches of water is the third
// field eATM writes, and 1e306 * 406.79 ≈ 4.07E308 is past the largest double, so only those two
// fields hold the new values.
TEST_F(PressureTest, OverflowAtInchesOfWaterFromAtmospheres) {
    create(PR);
    expectOverflow(PR, PR->converter(), dialogs, "eATM", QStringLiteral("2"),
                   QStringLiteral("1e306"),
                   {{"eBAR", "1.01325E306"}, {"ePSI", "1.46959487755134E307"}});
}

}  // namespace
