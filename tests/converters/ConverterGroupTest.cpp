/*
 * Tests the converter group through a three-field probe window built from JSON. The window's
 * change handlers forward each change to the group and log the fields written while unfocused.
 * Each test puts a group in w.group and enters text in one field. It then checks the other fields,
 * the group's stored values and factors, the yellow marks and the error dialogs recorded by the
 * fixture.
 */
#include <QJsonDocument>
#include <array>
#include <cmath>

#include "ConverterTesting.h"
#include "runtime/Errors.h"
#include "ui/Definition.h"

// The parts of the converter group that the windows here do not use: formulas, a shared
// value, a write order of each field's own, and the checks made when a group is built.

namespace {

using namespace convtest;

class ProbeWindow : public qvtest::JsonWindow {
public:
    ProbeWindow() : qvtest::JsonWindow(QStringLiteral("TProbe"), QStringLiteral("Probe")) {
        load(json);
    }
    ui::TEdit* eA = nullptr;
    ui::TEdit* eB = nullptr;
    ui::TEdit* eC = nullptr;
    conv::ConverterGroup group;
    QStringList written;
    void eAChange(QObject*) { changed(eA); }
    void eBChange(QObject*) { changed(eB); }
    void eCChange(QObject*) { changed(eC); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eA);
        QV_CONTROL(b, eB);
        QV_CONTROL(b, eC);
        QV_HANDLER(b, eAChange);
        QV_HANDLER(b, eBChange);
        QV_HANDLER(b, eCChange);
    }

private:
    void changed(ui::TEdit* e) {
        // A change without focus is a write by the group, so written lists the group's writes in
        // their order.
        if (!e->Focused()) written << e->objectName();
        group.fieldChanged(e);
    }
    static constexpr const char* json = R"({
      "class": "TProbe", "name": "Probe", "ClientWidth": 200, "ClientHeight": 120,
      "controls": [
        {"class": "TEdit", "name": "eA", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
         "TabOrder": 0, "OnChange": "eAChange"},
        {"class": "TEdit", "name": "eB", "Left": 5, "Top": 40, "Width": 100, "Height": 21,
         "TabOrder": 1, "OnChange": "eBChange"},
        {"class": "TEdit", "name": "eC", "Left": 5, "Top": 75, "Width": 100, "Height": 21,
         "TabOrder": 2, "OnChange": "eCChange"}
      ]})";
};

using conv::Conversion;
using conv::ConverterGroup;
using conv::Write;

// A, B and C in steps of ten.
constexpr std::array<double, 9> kTens{1, 10, 100, 0.1, 1, 10, 0.01, 0.1, 1};

class ConverterGroupTest : public qvtest::WindowTest {
protected:
    ProbeWindow w;
};

TEST_F(ConverterGroupTest, FormulasRunInExtendedPrecision) {
    // Celsius, Fahrenheit and Reaumur, each formula left to right as written.
    w.group = ConverterGroup::fromFormulas(
        {w.eA, w.eB, w.eC},
        [](int s, int t) -> Conversion {
            // Only A to B and C to B are formulas; every other pair, A to C included, uses the
            // factor 0.8.
            if (s == 0 && t == 1)
                return Conversion::Formula([](rt::Ext v) { return v * 1.8 + 32; });
            if (s == 2 && t == 1)
                return Conversion::Formula(
                    [](rt::Ext v) { return (v * 1.25 + 273.15) * 1.8 - 459.67; });
            return 0.8;
        },
        {});
    qvtest::type(w.eA, QStringLiteral("100"));
    // A = 100 gives B = 100 × 1.8 + 32 = 212 and C = 100 × 0.8 = 80.
    EXPECT_EQ(w.eB->Text(), QStringLiteral("212"));
    EXPECT_EQ(w.eC->Text(), QStringLiteral("80"));
    // With double intermediates this comes out just below 32.
    qvtest::retype(w.eC, QStringLiteral("0"));
    // (0 × 1.25 + 273.15) × 1.8 − 459.67 is 491.67 − 459.67, which comes to 32 here.
    EXPECT_EQ(w.eB->Text(), QStringLiteral("32"));
    expectOnlyYellow(w.group, "eC");
    // A formula pair reports no factor (NaN), while a factor pair reads back unchanged.
    EXPECT_TRUE(std::isnan(w.group.factor(0, 1)));
    EXPECT_EQ(w.group.factor(0, 2), 0.8);
}

TEST_F(ConverterGroupTest, SharedValueConvertsTheLastNumberOfAnyField) {
    // kTens is laid out by source, then target, so A to B is kTens[1] = 10, and 2 in A gives 20 in
    // B.
    w.group = ConverterGroup::fromFactors({w.eA, w.eB, w.eC}, kTens.data(), {},
                                          ConverterGroup::Values::Shared);
    qvtest::type(w.eA, QStringLiteral("2"));
    EXPECT_EQ(w.eB->Text(), QStringLiteral("20"));
    qvtest::type(w.eB, QStringLiteral("x"));  // "20x": the shared 2, read as B's unit
    // 2 × kTens[3] = 0.2 for A, and 2 × kTens[5] = 20 for C.
    EXPECT_EQ(w.eA->Text(), QStringLiteral("0.2"));
    EXPECT_EQ(w.eC->Text(), QStringLiteral("20"));
    // One number serves every field, so A and C both hold 2.
    EXPECT_EQ(w.group.value(0), 2.0);
    EXPECT_EQ(w.group.value(2), 2.0);
}

TEST_F(ConverterGroupTest, PerFieldValuesAreTheFieldsOwn) {
    w.group = ConverterGroup::fromFactors({w.eA, w.eB, w.eC}, kTens.data(), {});
    qvtest::type(w.eA, QStringLiteral("2"));
    qvtest::type(w.eB, QStringLiteral("x"));
    // B's own value from "20x" is 0, and 0 × 0.1 writes 0 to A.
    EXPECT_EQ(w.eA->Text(), QStringLiteral("0"));
    EXPECT_EQ(w.group.value(1), 0.0);
}

TEST_F(ConverterGroupTest, EachFieldWritesInItsOwnOrderAndCallsTheWindowsReset) {
    int resets = 0;
    // Each field's list gives its targets with factors in write order: A writes C at × 3, then B
    // at × 2.
    w.group = ConverterGroup(
        {w.eA, w.eB, w.eC},
        {{{2, 3.0}, {1, 2.0}}, {{0, 0.5}, {2, 1.5}}, {{1, 2.0 / 3}, {0, 1.0 / 3}}}, [&] {
            ++resets;
            w.group.resetColors();
        });
    qvtest::type(w.eA, QStringLiteral("1"));
    EXPECT_EQ(w.written, (QStringList{QStringLiteral("eC"), QStringLiteral("eB")}));
    EXPECT_EQ(w.eC->Text(), QStringLiteral("3"));
    // Only the typed change calls the reset; the group's own writes to C and B do not.
    EXPECT_EQ(resets, 1);
    w.written.clear();
    qvtest::type(w.eB, QStringLiteral("0"));  // "20"
    EXPECT_EQ(w.written, (QStringList{QStringLiteral("eA"), QStringLiteral("eC")}));
    // 20 × 0.5 = 10 is written to A before C gets 20 × 1.5 = 30.
    EXPECT_EQ(w.eA->Text(), QStringLiteral("10"));
    expectOnlyYellow(w.group, "eB");
    EXPECT_EQ(resets, 2);
}

TEST_F(ConverterGroupTest, FormulaOverflowStopsTheWrites) {
    // A writes B first, so B keeps 2 when C's formula overflows and the remaining write is
    // dropped.
    w.group = ConverterGroup(
        {w.eA, w.eB, w.eC},
        {{{1, 2.0}, {2, Conversion::Formula([](rt::Ext v) { return v * 1e300 * 1e10; })}},
         {{0, 0.5}, {2, 1.0}},
         {{0, 1.0}, {1, 1.0}}},
        {});
    qvtest::type(w.eA, QStringLiteral("1"));
    EXPECT_EQ(w.eB->Text(), QStringLiteral("2"));
    EXPECT_EQ(w.eC->Text(), QString());
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    expectOnlyYellow(w.group, nullptr);
}

TEST_F(ConverterGroupTest, FieldsWithoutFocusOrTextConvertNothing) {
    w.group = ConverterGroup::fromFactors({w.eA, w.eB, w.eC}, kTens.data(), {});
    qvtest::focus(w.eA);
    // The handler sees B unfocused, so nothing converts.
    w.eB->setText(QStringLiteral("5"));  // a program write
    EXPECT_EQ(w.eA->Text(), QString());
    expectOnlyYellow(w.group, nullptr);
    // Calling the group directly shows that a focused but empty field writes nothing either.
    w.group.fieldChanged(w.eA);  // focused but empty
    EXPECT_EQ(w.eC->Text(), QString());
    expectOnlyYellow(w.group, nullptr);
}

TEST_F(ConverterGroupTest, BadGroupsAreRefusedWhenBuilt) {
    auto resetNothing = [] {};
    // B's list targets B itself instead of A.
    EXPECT_THROW(ConverterGroup({w.eA, w.eB}, {{{1, 2.0}}, {{1, 2.0}}}, resetNothing),
                 rt::Exception);
    // A names B twice.
    EXPECT_THROW(ConverterGroup({w.eA, w.eB}, {{{1, 2.0}, {1, 3.0}}, {{0, 0.5}}}, resetNothing),
                 rt::Exception);
    // Target 2 lies outside a two-field group.
    EXPECT_THROW(ConverterGroup({w.eA, w.eB}, {{{2, 2.0}}, {{0, 0.5}}}, resetNothing),
                 rt::Exception);
    // There are two fields but only one list.
    EXPECT_THROW(ConverterGroup({w.eA, w.eB}, {{{1, 2.0}}}, resetNothing), rt::Exception);
    const char* const names[2] = {"eA", "eC"};
    const double factors[2][2] = {{1, 2}, {0.5, 1}};
    // The second name, "eC", does not match the field eB.
    EXPECT_THROW(ConverterGroup::fromTable({w.eA, w.eB}, names, factors, resetNothing),
                 rt::Exception);
    const char* const good[2] = {"eA", "eB"};
    EXPECT_NO_THROW(ConverterGroup::fromTable({w.eA, w.eB}, good, factors, resetNothing));
}

TEST_F(ConverterGroupTest, TableWithWriteOrdersWritesEachFieldsOrder) {
    const char* const names[3] = {"eA", "eB", "eC"};
    const double factors[3][3] = {{1, 10, 100}, {0.1, 1, 10}, {0.01, 0.1, 1}};
    // Write orders are given as field pointers, one list per source field in field order.
    w.group = ConverterGroup::fromTable({w.eA, w.eB, w.eC}, names, factors,
                                        {{w.eC, w.eB}, {w.eA, w.eC}, {w.eB, w.eA}}, {});
    qvtest::type(w.eA, QStringLiteral("3"));
    EXPECT_EQ(w.written, (QStringList{QStringLiteral("eC"), QStringLiteral("eB")}));
    // 3 × 100 and 3 × 10, taken from the table's first row.
    EXPECT_EQ(w.eC->Text(), QStringLiteral("300"));
    EXPECT_EQ(w.eB->Text(), QStringLiteral("30"));
    expectOnlyYellow(w.group, "eA");

    auto resetNothing = [] {};
    // A field left out, a field of no group, a field written twice, an order missing.
    EXPECT_THROW(ConverterGroup::fromTable({w.eA, w.eB, w.eC}, names, factors,
                                           {{w.eC}, {w.eA, w.eC}, {w.eB, w.eA}}, resetNothing),
                 rt::Exception);
    EXPECT_THROW(
        ConverterGroup::fromTable({w.eA, w.eB, w.eC}, names, factors,
                                  {{w.eC, nullptr}, {w.eA, w.eC}, {w.eB, w.eA}}, resetNothing),
        rt::Exception);
    EXPECT_THROW(
        ConverterGroup::fromTable({w.eA, w.eB, w.eC}, names, factors,
                                  {{w.eC, w.eC}, {w.eA, w.eC}, {w.eB, w.eA}}, resetNothing),
        rt::Exception);
    EXPECT_THROW(ConverterGroup::fromTable({w.eA, w.eB, w.eC}, names, factors,
                                           {{w.eC, w.eB}, {w.eA, w.eC}}, resetNothing),
                 rt::Exception);
}

}  // namespace
