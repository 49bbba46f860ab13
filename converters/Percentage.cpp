/*
 * Answers four percentage questions about a low and a high number, one per button. Each button
 * runs one Rule. The rule picks whether the higher or lower number is the divisor, and whether the
 * dividend is the other number or the high-minus-low difference. run stores the parsed values and
 * the result in the window's float members and writes one sentence to the result field.
 */
#include "converters/Percentage.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TfPercentage* fPercentage = nullptr;

namespace {

constexpr TfPercentage::Rule OfHigher{true, false, " of "};
constexpr TfPercentage::Rule OfLower{false, false, " of "};
constexpr TfPercentage::Rule IncreaseOverLower{false, true, " Increase Over "};
constexpr TfPercentage::Rule DecreaseOfHigher{true, true, " decrease Of "};

// Rounds to three decimals before formatting, so every number in the sentence is shown the same
// way.
QString shown(float value) {
    return rt::floatText(rt::roundTo(value, 3));
}

}  // namespace

TfPercentage::TfPercentage(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfPercentage"), QStringLiteral("Percentage")) {
    loadDefinition();
}

void TfPercentage::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, leLow);
    QV_CONTROL(b, leHigh);
    QV_CONTROL(b, ePercentage);
    QV_CONTROL(b, BitBtn1);
    QV_CONTROL(b, BitBtn2);
    QV_CONTROL(b, BitBtn3);
    QV_CONTROL(b, BitBtn4);
    QV_HANDLER(b, BitBtn1Click);
    QV_HANDLER(b, BitBtn2Click);
    QV_HANDLER(b, BitBtn3Click);
    QV_HANDLER(b, BitBtn4Click);
}

void TfPercentage::run(const Rule& rule) {
    // If either field is empty, the stored numbers stay as they were.
    if (leLow->Text().isEmpty() || leHigh->Text().isEmpty()) {
        ePercentage->setText(QStringLiteral("Fill all fields!"));
        return;
    }
    Lower = rt::Ext(rt::parseFloat(leLow->Text())).toFloat();
    Higher = rt::Ext(rt::parseFloat(leHigh->Text())).toFloat();
    const float divisor = rule.ofHigher ? Higher : Lower;
    const float other = rule.ofHigher ? Lower : Higher;
    float dividend = other;
    // Example with ofHigher and difference both set: low 20 and high 80 give 60 over 80, or 75.
    // The text reads 20 is 75%, then the rule's relation, then 80.
    if (rule.difference) {
        // The difference comes from the texts, not from the single-precision numbers.
        Difference =
            (rt::Ext(rt::parseFloat(leHigh->Text())) - rt::parseFloat(leLow->Text())).toFloat();
        dividend = Difference;
    }
    Percentage = (rt::Ext(dividend) / divisor * 100).toFloat();
    ePercentage->setText(shown(other) + QStringLiteral(" is ") + shown(Percentage) +
                         QStringLiteral("%") + QLatin1String(rule.relation) + shown(divisor));
}

void TfPercentage::BitBtn1Click(QObject*) {
    run(OfHigher);
}
void TfPercentage::BitBtn2Click(QObject*) {
    run(OfLower);
}
void TfPercentage::BitBtn3Click(QObject*) {
    run(IncreaseOverLower);
}
void TfPercentage::BitBtn4Click(QObject*) {
    run(DecreaseOfHigher);
}
