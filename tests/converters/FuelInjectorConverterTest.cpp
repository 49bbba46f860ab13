/*
 * Checks the fuel-injector window, whose four flow fields sit in one row with a separate label
 * above each. It uses the shared group checks for the typing rows, the layout and tab order, the
 * order in which each source field writes the others, and an overflow partway through the writes
 * from gallons per hour. The rows show that the factors are short constants and that a round trip
 * does not return the starting number.
 */
#include "GroupChecks.h"
#include "converters/FuelInjectorConverter.h"

namespace {

using namespace convtest;

// Field order (left to right) and the label above each field.
const std::vector<FieldLook> kFields = {
    {"eCCm", "cc/Min"},
    {"eLBH", "Lbs/Hour"},
    {"eLH", "Liters/Hour"},
    {"eGLH", "Gallons/Hour"},
};
// Pairs with kFields by index, not by label number. cc/Min's label is Label1, but Lbs/Hour's is
// Label3 and Liters/Hour's is Label2.
const char* const kLabels[] = {"Label1", "Label3", "Label2", "Label4"};

class InjectorTyping : public qvtest::WindowTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(InjectorTyping, WritesTheOtherFields) {
    create(FIVC);
    expectTyping(FIVC, FIVC->converter(), dialogs, GetParam());
}

// 1 cc/min gives 0.06 L/h and 1 gal/h gives 3.78 L/h. lb/h to L/h is 0.6301, while 100 L/h gives
// 158.73 lb/h, a factor of 1.5873. These are not inverses, so retyping 158.73 gives 158.73 ×
// 0.6301 = 100.015773 L/h.
INSTANTIATE_TEST_SUITE_P(
    Rows, InjectorTyping,
    testing::Values(TypingRow{"1 in cc per minute",
                              {type("eCCm", "1")},
                              {{"eLH", "0.06"}, {"eGLH", "0.015873"}, {"eLBH", "0.0952238"}},
                              "eCCm"},
                    TypingRow{"1 in gallons per hour",
                              {type("eGLH", "1")},
                              {{"eLH", "3.78"}, {"eLBH", "5.9991"}, {"eCCm", "63"}},
                              "eGLH"},
                    TypingRow{"1 in pounds per hour",
                              {type("eLBH", "1")},
                              {{"eLH", "0.6301"}, {"eGLH", "0.16669"}, {"eCCm", "10.5021"}},
                              "eLBH"},
                    TypingRow{"100 in litres per hour",
                              {type("eLH", "100")},
                              {{"eCCm", "1666.7"}, {"eGLH", "26.455"}, {"eLBH", "158.73"}},
                              "eLH"},
                    TypingRow{
                        "there and back does not return the starting number",
                        {type("eLH", "100"), retype("eLBH", "158.73")},
                        {{"eLH", "100.015773"}, {"eGLH", "26.4587037"}, {"eCCm", "1666.998333"}},
                        "eLBH"},
                    TypingRow{"first entry that does not parse converts 0",
                              {type("eGLH", "abc")},
                              allBut(kFields, "eGLH", QStringLiteral("0"), QStringLiteral("abc")),
                              "eGLH"}),
    RowName());

class InjectorTest : public qvtest::WindowTest {};

TEST_F(InjectorTest, WindowAsLaidOut) {
    create(FIVC);
    EXPECT_EQ(FIVC->Caption(), QStringLiteral("Fuel Injector Volume Rating Conversion Calculator"));
    EXPECT_EQ(FIVC->ClientWidth(), 545);
    EXPECT_EQ(FIVC->ClientHeight(), 60);
    EXPECT_EQ(FIVC->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(FIVC->Shape2->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TEdit>(FIVC, kFields[i].name);
        auto* label = control<ui::TLabel>(FIVC, kLabels[i]);
        EXPECT_EQ(label->Caption(), QLatin1String(kFields[i].caption));
        EXPECT_TRUE(label->Font()->Style().contains(QStringLiteral("fsBold"))) << kLabels[i];
        EXPECT_EQ(label->Left(), e->Left()) << kLabels[i];
        EXPECT_LT(label->Top() + label->Height(), e->Top() + 2) << kLabels[i];
        EXPECT_EQ(e->Width(), 121);
        EXPECT_EQ(e->Height(), 21);
        EXPECT_EQ(e->Top(), FIVC->eCCm->Top());
        EXPECT_EQ(e->toolTip(), QString());
        EXPECT_EQ(e->Text(), QString());
        // Each later field must start to the right of the previous field's right edge (its left +
        // 121), so the four fields never overlap.
        if (i > 0) {
            EXPECT_GT(e->Left(), control<ui::TEdit>(FIVC, kFields[i - 1].name)->Left() + 121);
        }
    }
    expectOnlyYellow(FIVC->converter(), nullptr);
    expectTabOrder(FIVC, kFields);
}

TEST_F(InjectorTest, EachFieldWritesInItsOwnOrder) {
    create(FIVC);
    qvtest::showAndActivate(FIVC);
    // Each source writes in its own order, so the rows list each order rather than deriving it
    // from kFields.
    const std::vector<std::pair<const char*, QStringList>> rows = {
        {"eCCm", names({"eLH", "eGLH", "eLBH"})},
        {"eLBH", names({"eLH", "eGLH", "eCCm"})},
        {"eLH", names({"eCCm", "eGLH", "eLBH"})},
        {"eGLH", names({"eLH", "eLBH", "eCCm"})},
    };
    const conv::ConverterGroup& g = FIVC->converter();
    // Asserts that the group's indexes match kFields before any writes are recorded.
    for (std::size_t i = 0; i < kFields.size(); ++i)
        ASSERT_EQ(g.field(static_cast<int>(i))->objectName(), QLatin1String(kFields[i].name));
    for (const auto& [source, written] : rows) {
        EXPECT_EQ(writtenByAKeystroke(g, control<ui::TEdit>(FIVC, source)), written) << source;
        expectOnlyYellow(g, source);
    }
}

TEST_F(InjectorTest, OverflowAtTheLastWriteFromGallons) {
    create(FIVC);
    // After 2 in gal/h, pasting 1e307 writes L/h as 3.78E307 and lb/h as 5.9991E307. cc/min would
    // be 63 × 1e307, which is beyond a double, so it keeps the text that 2 gave.
    expectOverflow(FIVC, FIVC->converter(), dialogs, "eGLH", QStringLiteral("2"),
                   QStringLiteral("1e307"), {{"eLH", "3.78E307"}, {"eLBH", "5.9991E307"}});
}

}  // namespace
