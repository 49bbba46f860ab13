/*
 * Checks the mass window with the shared group checks: the typing rows, the layout in two framed
 * columns, and that each field writes all the others in form order. It also checks that ounces and
 * Roman ounces agree when another field is typed, and that an overflow comes after the first write
 * from tonnes. kFields supplies the names, captions and tooltips that expectLabelledFields
 * compares, and its order is also the expected tab and write order.
 */
#include "GroupChecks.h"
#include "converters/Mass.h"

namespace {

using namespace convtest;

// Field order: tab order, write order and reset order.
const std::vector<FieldLook> kFields = {
    {"eKG", "Kilograms:"},
    {"ePounds", "Pounds:"},
    {"ePoundsT", "Pounds (Troy):"},
    {"eGrams", "Grams:"},
    {"eOz", "Ounces:"},
    {"eOzT", "Ounces (Troy):"},
    {"eRPounds", "Roman Pounds:", "librea"},
    {"eROz", "Roman Ounces:", "unciae"},
    {"eStones", "Stones:"},
    {"eTolas", "Tolas:"},
    {"eTonnes", "Tonnes:", "Metric Ton"},
    {"eTons", "Tons:", "UK"},
    {"eTonsS", "Tons (Short):", "US"},
    {"eTaelsC", "Taels (Chinese):"},
};

class MassTyping : public qvtest::WindowTest, public testing::WithParamInterface<TypingRow> {};

TEST_P(MassTyping, WritesTheOtherFields) {
    create(MassF);
    expectTyping(MassF, MassF->converter(), dialogs, GetParam());
}

// 1 g writes tons as 9.84206527611E-7, fewer digits than the 0.000984206527611061 that 1 kg gives,
// because the small factors are kept to 18 decimals. In the last row, 2 kg writes 2000 g, and
// retyping 7 g writes 0.007 kg. The appended x then fails to parse, so kg converts its own last
// good value 2, giving 4.40924524369755 lb and 2000 g again.
INSTANTIATE_TEST_SUITE_P(
    Rows, MassTyping,
    testing::Values(
        TypingRow{"1 in kilograms",
                  {type("eKG", "1")},
                  {{"eKG", "1"},
                   {"ePounds", "2.20462262184878"},
                   {"ePoundsT", "2.679228880719"},
                   {"eGrams", "1000"},
                   {"eOz", "35.2739619495804"},
                   {"eOzT", "32.150746568628"},
                   {"eRPounds", "2.9394968291317"},
                   {"eROz", "35.2739619495804"},
                   {"eStones", "0.15747304441777"},
                   {"eTolas", "85.7353241830079"},
                   {"eTonnes", "0.001"},
                   {"eTons", "0.000984206527611061"},
                   {"eTonsS", "0.00110231131092439"},
                   {"eTaelsC", "26.4554714621853"}},
                  "eKG"},
        TypingRow{"1 in grams keeps 18 decimals of the small factors",
                  {type("eGrams", "1")},
                  {{"eTonnes", "1E-6"},
                   {"eTons", "9.84206527611E-7"},
                   {"eTonsS", "1.102311310924E-6"},
                   {"eStones", "0.00015747304441777"}},
                  "eGrams"},
        TypingRow{"1 in short tons",
                  {type("eTonsS", "1")},
                  {{"eKG", "907.18474"},
                   {"ePounds", "2000"},
                   {"ePoundsT", "2430.55555555556"},
                   {"eOzT", "29166.6666666667"},
                   {"eTons", "0.892857142857143"},
                   {"eTaelsC", "24000"}},
                  "eTonsS"},
        TypingRow{"ounces write the same number into Roman ounces",
                  {type("eOz", "2.5")},
                  {{"eROz", "2.5"}, {"ePounds", "0.15625"}},
                  "eOz"},
        TypingRow{"Roman ounces write the same number into ounces",
                  {type("eROz", "12")},
                  {{"eOz", "12"}, {"eRPounds", "1"}},
                  "eROz"},
        TypingRow{"first entry that does not parse converts 0",
                  {type("eStones", "abc")},
                  allBut(kFields, "eStones", QStringLiteral("0"), QStringLiteral("abc")),
                  "eStones"},
        TypingRow{"appended letter converts the field's own last good value",
                  {type("eKG", "2"), retype("eGrams", "7"), type("eKG", "x")},
                  {{"eKG", "0.007x"}, {"ePounds", "4.40924524369755"}, {"eGrams", "2000"}},
                  "eKG"}),
    RowName());

class MassTest : public qvtest::WindowTest {};

TEST_F(MassTest, WindowAsLaidOut) {
    create(MassF);
    EXPECT_EQ(MassF->Caption(), QStringLiteral("Mass"));
    EXPECT_EQ(MassF->ClientWidth(), 474);
    EXPECT_EQ(MassF->ClientHeight(), 226);
    EXPECT_EQ(MassF->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    expectLabelledFields(MassF, kFields);
    // Seven to a column, 32 pixels apart, labels to the left, each column on its own frame.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(MassF, kFields[i].name);
        // Entries 0 to 6 are anchored on the first field and entries 7 to 13 on eROz, with i % 7
        // giving the row. For example, eTonsS at i = 12 sits 5 × 32 = 160 pixels below eROz.
        auto* first = control<ui::TLabeledEdit>(MassF, kFields[i < 7 ? 0 : 7].name);
        EXPECT_EQ(e->Left(), first->Left()) << kFields[i].name;
        EXPECT_EQ(e->Top(), first->Top() + 32 * static_cast<int>(i % 7)) << kFields[i].name;
        EXPECT_EQ(e->Width(), 130);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft);
        const ui::TShape* frame = i < 7 ? MassF->Shape1 : MassF->Shape2;
        EXPECT_GE(e->EditLabel()->x(), frame->Left()) << kFields[i].name;
        EXPECT_LE(e->Left() + e->Width(), frame->Left() + frame->Width()) << kFields[i].name;
    }
    // Each label must lie inside its column's frame, and the left frame must end before eROz's
    // label, so the two columns stay apart.
    EXPECT_LT(MassF->Shape1->Left() + MassF->Shape1->Width(), MassF->eROz->EditLabel()->x());
    expectOnlyYellow(MassF->converter(), nullptr);
    expectTabOrder(MassF, kFields);
}

TEST_F(MassTest, WritesAndResetsInFieldOrder) {
    create(MassF);
    qvtest::showAndActivate(MassF);
    const conv::ConverterGroup& g = MassF->converter();
    for (std::size_t s = 0; s < kFields.size(); ++s) {
        QStringList expected;
        for (const FieldLook& f : kFields) expected << QString::fromLatin1(f.name);
        // For source s, the expected list is kFields without s, in form order. The group's field s
        // is first asserted to be that same name.
        ASSERT_EQ(g.field(static_cast<int>(s))->objectName(), expected[static_cast<int>(s)]);
        expected.removeAt(static_cast<int>(s));
        auto* source = control<ui::TEdit>(MassF, kFields[s].name);
        EXPECT_EQ(writtenByAKeystroke(g, source), expected) << kFields[s].name;
        expectOnlyYellow(g, kFields[s].name);
    }
}

// Every other field has the same factor into both ounce fields.
TEST_F(MassTest, OuncesAndRomanOuncesShowTheSameText) {
    create(MassF);
    for (const FieldLook& f : kFields) {
        if (QLatin1String(f.name) == QLatin1String("eOz") ||
            QLatin1String(f.name) == QLatin1String("eROz"))
            continue;
        // 3.7 is retyped into each other field in turn. The text must also differ from 0, so two
        // ounce fields that were both left at 0 cannot pass.
        qvtest::retype(control(MassF, f.name), QStringLiteral("3.7"));
        EXPECT_EQ(MassF->eOz->Text(), MassF->eROz->Text()) << f.name;
        EXPECT_NE(MassF->eOz->Text(), QStringLiteral("0")) << f.name;
    }
}

TEST_F(MassTest, OverflowAtPoundsAfterKilograms) {
    create(MassF);
    // From tonnes the first write is kilograms, and 1e305 tonnes is 1E308 kg, still within a
    // double. Pounds would then be about 2.2E308, which is beyond the range. Pounds and every
    // later field keep the texts that 1e30 gave.
    expectOverflow(MassF, MassF->converter(), dialogs, "eTonnes", QStringLiteral("1e30"),
                   QStringLiteral("1e305"), {{"eKG", "1E308"}});
}

}  // namespace
