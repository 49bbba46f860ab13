/*
 * Checks the distance conversion window DistanceF, whose converter group holds 40 fields: a value
 * entered in one field is converted into every other field, and that source field turns yellow.
 * The parameterised rows enter a value and compare chosen results, the source's colour, and that
 * no error was shown. The fixed tests check the layout, and that group order, tab order and the
 * order of writes all match. They also check what an overflow leaves behind: fields written before
 * it keep their new text, later ones keep their old text, nothing stays yellow and one overflow
 * message is shown.
 */
#include <QMap>

#include "GroupChecks.h"
#include "converters/Distance.h"

namespace {

using namespace convtest;

struct DistanceRow {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    // Name of the only field expected to be yellow after the steps.
    const char* yellow;
};
QVTEST_PRINTS_NAME(DistanceRow);

class DistanceTyping : public qvtest::WindowTest,
                       public testing::WithParamInterface<DistanceRow> {};

TEST_P(DistanceTyping, WritesTheOtherFields) {
    const DistanceRow& row = GetParam();
    create(DistanceF);
    run(DistanceF, row.steps);
    expectTexts(DistanceF, row.expected);
    expectOnlyYellow(DistanceF->converter(), row.yellow);
    // Any error message fails the row; the messages are joined with | so all of them show in the
    // failure.
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

// Each field shows its own number of significant digits: 1 km shows 1.05772E-13 light years but
// 3.335640951982E-6 light seconds. That rounding is why the reverse pair is not an inverse: 1 inch
// shows as 1E-18 parsecs, and 1E-18 parsecs converts back to 1.2148 inches. Text that does not
// parse is converted as 0 and left as typed.
INSTANTIATE_TEST_SUITE_P(
    Rows, DistanceTyping,
    testing::Values(
        DistanceRow{"1 in km",
                    {type("eKm", "1")},
                    {{"eMeter", "1000"},
                     {"eMiles", "0.621371192237334"},
                     {"eFeet", "3280.83989501312"},
                     {"eNMilesI", "0.539956803455724"},
                     {"eAngs", "10000000000000"},
                     {"eLY365", "1.05772E-13"},
                     {"eLY", "1.05702E-13"},
                     {"eLS", "3.335640951982E-6"},
                     {"eAU", "6.684556769E-9"},
                     {"eParsecs", "3.2408E-14"},
                     {"eFeetUSS", "3280.83333333333"}},
                    "eKm"},
        DistanceRow{"1 in parsecs",
                    {type("eParsecs", "1")},
                    {{"eKm", "30856770000000"},
                     {"eMeter", "3.085677E16"},
                     {"eAngs", "3.085677E26"},
                     {"eLY", "3.26163013645535"},
                     {"eAU", "206263.830765739"}},
                    "eParsecs"},
        DistanceRow{"1 in nanometres",
                    {type("eNanoM", "1")},
                    {{"eMiles", "6.21371E-13"},
                     {"eLeagUKL", "2.07124E-13"},
                     {"eAngs", "10"},
                     {"eLY", "1.057E-25"},
                     {"eParsecs", "3.24077990016453E-26"}},
                    "eNanoM"},
        DistanceRow{
            "1 in inches",
            {type("eInches", "1")},
            {{"eParsecs", "1E-18"}, {"eLY", "3E-18"}, {"eLD", "9.81E-16"}, {"eMils", "1000"}},
            "eInches"},
        DistanceRow{"reverse pair is not the inverse",
                    {type("eInches", "1"), retype("eParsecs", "1E-18")},
                    {{"eInches", "1.21483346456693"}},
                    "eParsecs"},
        DistanceRow{"1 in angstroms",
                    {type("eAngs", "1")},
                    {{"eLY365", "1.0577248071986E-26"}, {"eAU", "6.7E-22"}},
                    "eAngs"},
        DistanceRow{
            "1 in engineer's chains",
            {type("eChainsE", "1")},
            {{"eChains", "1.51515151515152"}, {"eFeet", "100"}, {"eCubitsC", "66.6666666666667"}},
            "eChainsE"},
        DistanceRow{"1 in yards",
                    {type("eYards", "1")},
                    {{"eAU", "6.112359E-12"}, {"eAdmirM", "0.000493421052631579"}},
                    "eYards"},
        DistanceRow{"1 in micrometres",
                    {type("eMicM", "1")},
                    {{"eRInches", "4.0554263226367E-5"}, {"eInches", "3.9370078740157E-5"}},
                    "eMicM"},
        // Products formed in double precision would end in ...587 and ...247.
        DistanceRow{"extended product of 2545 parsecs",
                    {type("eParsecs", "2545")},
                    {{"eNMilesI", "4.24030667656588E16"}, {"eNMilesUS", "4.24030667656588E16"}},
                    "eParsecs"},
        DistanceRow{"extended product of 2787 Roman cubits",
                    {type("eCubitsR", "2787")},
                    {{"eAdmirM", "0.667730781185246"}},
                    "eCubitsR"},
        // Below the double range a product becomes 0, or a denormal that shows its lost digits.
        DistanceRow{"underflow is silent",
                    {paste("eAngs", "1E-300")},
                    {{"eParsecs", "0"}, {"eLY", "0"}, {"eMeter", "9.99999999999997E-311"}},
                    "eAngs"},
        DistanceRow{"first entry that does not parse converts 0",
                    {type("eRMiles", "abc")},
                    {{"eKm", "0"}, {"eCubitsR", "0"}, {"eRMiles", "abc"}},
                    "eRMiles"}),
    RowName());

class DistanceTest : public qvtest::WindowTest {
protected:
    // Snapshot of every field's text keyed by name, so a test can compare the whole window before
    // and after one keystroke.
    QMap<QString, QString> texts() const {
        QMap<QString, QString> out;
        const conv::ConverterGroup& g = DistanceF->converter();
        for (int i = 0; i < g.count(); ++i)
            out.insert(g.field(i)->objectName(), g.field(i)->Text());
        return out;
    }
};

// Tab order: four columns of ten.
const std::vector<FieldLook> kLooks = {
    {"eKm", "Kilometers:"},
    {"eMeter", "Meters:"},
    {"eCm", "Centimeters:"},
    {"eMm", "Millimeters:"},
    {"eMicM", "Micrometers:"},
    {"eNanoM", "Nanometers:"},
    {"eHands", "Hands:"},
    {"eLeagUKL", "Leagues (UK Land):"},
    {"eLeagUKS", "Leagues (UK Sea):"},
    {"eLeagUS", "Leagues (US):"},
    {"eMiles", "Miles:"},
    {"eYards", "Yards:"},
    {"eFeet", "Feet:"},
    {"eInches", "Inches:"},
    {"eMils", "Mils:"},
    {"eAngs", "Angstroms:"},
    {"eGMiles", "Geographical Miles:"},
    {"eIrishM", "Irish Miles:"},
    {"eScotishM", "Scotish Miles:"},
    {"eAdmirM", "Admiralty Miles:"},
    {"eNMilesI", "Nautical Miles(intl.):"},
    {"eNMilesT", "Nautical Miles(Telegraph):"},
    {"eNMilesUK", "Nautical Miles(UK):"},
    {"eNMilesUS", "Nautical Miles(US):"},
    {"eLY365", "Light Years (365 Days):"},
    {"eLY", "Light Years:"},
    {"eLD", "Light Days:"},
    {"eLH", "Light Hours:"},
    {"eLM", "Light Minutes:"},
    {"eLS", "Light Seconds:"},
    {"eAU", "Astronomical Units:"},
    {"eRMiles", "Roman Miles:", "milia passuum"},
    {"eRFeet", "Roman Feet (pedes):"},
    {"eRInches", "Unciae (Roman Inches):"},
    {"eParsecs", "Parsecs:"},
    {"eFeetUSS", "Feet (US Survey)"},
    {"eChains", "Chains:"},
    {"eChainsE", "Chains (Engineer):"},
    {"eCubitsC", "Cubits (Common):"},
    {"eCubitsR", "Cubits (Roman):"},
};

TEST_F(DistanceTest, EveryFieldAsLaidOut) {
    create(DistanceF);
    EXPECT_EQ(DistanceF->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    expectLabelledFields(DistanceF, kLooks);
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(DistanceF, kLooks[i].name);
        const bool romanMiles = QLatin1String(kLooks[i].name) == QLatin1String("eRMiles");
        // Ten fields to a column: index i goes to column i / 10 and row i % 10, so eFeet at index
        // 12 is at left 166, top 105. eRMiles, at index 31, would have top 65 by this rule but is
        // expected at 64.
        EXPECT_EQ(e->Left(), 6 + 160 * static_cast<int>(i / 10)) << kLooks[i].name;
        EXPECT_EQ(e->Top(), romanMiles ? 64 : 25 + 40 * static_cast<int>(i % 10)) << kLooks[i].name;
        EXPECT_EQ(e->Width(), 150);
        EXPECT_EQ(e->Height(), 21);
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove);
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")))
            << kLooks[i].name;
        // Group order must equal kLooks order; the other tests rely on this when they treat group
        // indices as tab order.
        EXPECT_EQ(DistanceF->converter().field(static_cast<int>(i))->objectName(),
                  QLatin1String(kLooks[i].name));
    }
    expectTabOrder(DistanceF, kLooks);
}

TEST_F(DistanceTest, WindowAsLaidOut) {
    create(DistanceF);
    EXPECT_EQ(DistanceF->Caption(), QStringLiteral("Distance Conversion"));
    EXPECT_EQ(DistanceF->ClientWidth(), 642);
    EXPECT_EQ(DistanceF->ClientHeight(), 414);
    // eRMiles's hint doubles as its tooltip, while eRFeet has no tooltip.
    EXPECT_EQ(DistanceF->eRMiles->Hint(), QStringLiteral("milia passuum"));
    EXPECT_EQ(DistanceF->eRMiles->toolTip(), QStringLiteral("milia passuum"));
    EXPECT_EQ(DistanceF->eRFeet->toolTip(), QString());
    EXPECT_EQ(DistanceF->eRMiles->Left(), 486);
    EXPECT_EQ(DistanceF->eRMiles->Top(), 64);
    // 25 + 40 × 9 = 385, the bottom row of the last column.
    EXPECT_EQ(DistanceF->eCubitsR->Top(), 385);
    EXPECT_EQ(DistanceF->eFeetUSS->EditLabel()->Caption(), QStringLiteral("Feet (US Survey)"));
    // No field is yellow until something is typed.
    expectOnlyYellow(DistanceF->converter(), nullptr);
}

// Every field writes the 39 others once each, in tab order (so the Roman miles, listed last
// in the definition, come between the astronomical units and the Roman feet).
TEST_F(DistanceTest, EveryFieldWritesTheOthersInTabOrder) {
    create(DistanceF);
    const conv::ConverterGroup& g = DistanceF->converter();
    QStringList tabOrder;
    for (int i = 0; i < g.count(); ++i) tabOrder << g.field(i)->objectName();
    // Asserted first, because the expected write order below is built from this list.
    ASSERT_EQ(tabOrder.indexOf(QStringLiteral("eRMiles")),
              tabOrder.indexOf(QStringLiteral("eAU")) + 1);
    ASSERT_EQ(tabOrder.indexOf(QStringLiteral("eRFeet")),
              tabOrder.indexOf(QStringLiteral("eRMiles")) + 1);

    // The focus chain follows the same order.
    qvtest::focus(DistanceF->eKm);
    for (int i = 1; i < g.count(); ++i) {
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), g.field(i)) << i;
    }

    QStringList written;
    for (int i = 0; i < g.count(); ++i) {
        // Records every text change of every field; each field is its own connection's context, so
        // the connection ends with the field.
        QObject::connect(g.field(i), &QLineEdit::textChanged, g.field(i),
                         [&written, f = g.field(i)] { written << f->objectName(); });
    }
    for (int source = 0; source < g.count(); ++source) {
        ui::TEdit* f = g.field(source);
        // Sets a known starting text; the writes this causes are cleared next, so only the single
        // keystroke's writes are recorded.
        qvtest::retype(f, QStringLiteral("1"));
        written.clear();
        // Appends one digit, 2 + source % 8, so eMiles at index 10 becomes 14; a single keystroke
        // means a single change of the source itself.
        qvtest::type(f, QString::number(2 + source % 8));  // one keystroke
        QStringList expected = tabOrder;
        // The other 39 fields in tab order, with the source left out.
        expected.removeAt(source);
        expected.append(f->objectName());  // the keystroke's own change, seen after the handler's
        EXPECT_EQ(written, expected) << f->objectName().toStdString();
        // After each keystroke only the current source is yellow, so the previous source must have
        // lost its colour.
        expectOnlyYellow(g, f->objectName().toLatin1().constData());
    }
}

TEST_F(DistanceTest, OverflowKeepsTheFieldsBeforeItWritten) {
    create(DistanceF);
    // Typing 0 after 1e29 makes the text 1e290 parsecs. That is 3.085677E303 km and E306 m, which
    // still fit in a double, but centimetres would need about 3E308, above the double maximum near
    // 1.8E308, so the writes stop at eCm.
    qvtest::type(DistanceF->eParsecs, QStringLiteral("1e29"));
    const QMap<QString, QString> before = texts();
    qvtest::type(DistanceF->eParsecs, QStringLiteral("0"));
    const QMap<QString, QString> after = texts();
    EXPECT_EQ(after[QStringLiteral("eKm")], QStringLiteral("3.085677E303"));
    EXPECT_EQ(after[QStringLiteral("eMeter")], QStringLiteral("3.085677E306"));
    const conv::ConverterGroup& g = DistanceF->converter();
    // From eCm onward, every field but the source must still show its value for 1e29 parsecs.
    for (int i = indexOf(g, "eCm"); i < g.count(); ++i) {
        const QString name = g.field(i)->objectName();
        if (name == QStringLiteral("eParsecs")) continue;
        EXPECT_EQ(after[name], before[name]) << name.toStdString();
    }
    // After the overflow no field is yellow, not even the source.
    expectOnlyYellow(g, nullptr);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
}

TEST_F(DistanceTest, OverflowAtTheFirstWriteChangesNoOtherField) {
    create(DistanceF);
    qvtest::type(DistanceF->eKm, QStringLiteral("1e30"));
    QMap<QString, QString> before = texts();
    // 1e308 km would be about 1E311 m, so the very first write, to eMeter, overflows and the
    // source alone changes.
    qvtest::type(DistanceF->eKm, QStringLiteral("8"));
    QMap<QString, QString> after = texts();
    // take returns eKm's text and removes it from the map, so the two remaining maps can be
    // compared whole.
    EXPECT_EQ(after.take(QStringLiteral("eKm")), QStringLiteral("1e308"));
    before.remove(QStringLiteral("eKm"));
    EXPECT_EQ(after, before);
    expectOnlyYellow(DistanceF->converter(), nullptr);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
}

TEST_F(DistanceTest, AngstromsNeverOverflow) {
    create(DistanceF);
    // Angstroms convert only into larger units, so every result is smaller than the input even
    // near the largest double: 1.797E308 Å is 1.797E298 m, and no error is shown.
    qvtest::type(DistanceF->eAngs, QStringLiteral("1.7976931348623157E308"));
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(DistanceF->eMeter->Text(), QStringLiteral("1.79769313486232E298"));
    expectOnlyYellow(DistanceF->converter(), "eAngs");
}

}  // namespace
