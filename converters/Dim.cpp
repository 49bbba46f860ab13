/*
 * Computes a shipment's dimensional weight and volume from a piece count, three dimensions and a
 * divisor factor. Each radio button sets the unit system, the unit caption and the factor text
 * through chooseMode, which then clicks bCalc. A change to an input clicks bCalc only while that
 * field has focus and holds text. bCalcClick clears the outputs and stops on an empty or "0"
 * input. Otherwise it parses into the member fields, writes the results and marks the larger of
 * actual and dimensional weight.
 */
#include "converters/Dim.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TDimW* DimW = nullptr;

TDimW::TDimW(QWidget* owner) : ui::Window(owner, QStringLiteral("TDimW"), QStringLiteral("Dim")) {
    loadDefinition();
}

void TDimW::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, ePc);
    QV_CONTROL(b, eLength);
    QV_CONTROL(b, eWidth);
    QV_CONTROL(b, eHeight);
    QV_CONTROL(b, eAWeight);
    QV_CONTROL(b, eDFactor);
    QV_CONTROL(b, eDW);
    QV_CONTROL(b, eCFeet);
    QV_CONTROL(b, eCMeter);
    QV_CONTROL(b, eInfo);
    QV_CONTROL(b, rbD);
    QV_CONTROL(b, rbIAL);
    QV_CONTROL(b, rbIOK);
    QV_CONTROL(b, rbIAK);
    QV_CONTROL(b, bCalc);
    QV_CONTROL(b, Package);
    QV_HANDLER(b, bCalcClick);
    QV_HANDLER(b, rbDClick);
    QV_HANDLER(b, rbIALClick);
    QV_HANDLER(b, rbIOKClick);
    QV_HANDLER(b, rbIAKClick);
    QV_HANDLER(b, eLengthChange);
    QV_HANDLER(b, ePcChange);
    QV_HANDLER(b, eWidthChange);
    QV_HANDLER(b, eHeightChange);
    QV_HANDLER(b, eAWeightChange);
    QV_HANDLER(b, eDFactorChange);
}

void TDimW::bCalcClick(QObject* Sender) {
    eDW->setColor(ui::cl3DLight);
    eAWeight->setColor(ui::clWindow);
    eDW->Clear();
    eCMeter->Clear();
    eCFeet->Clear();
    actualWeight_ = 0;
    dimWeight_ = 0;

    // The outputs are cleared before these checks, so stopping here leaves them blank rather than
    // stale. The actual weight is optional and is not checked.
    const ui::TEdit* required[] = {ePc, eLength, eWidth, eHeight, eDFactor};
    for (const ui::TEdit* e : required) {
        if (e->Text().isEmpty()) return;
    }
    for (const ui::TEdit* e : required) {
        if (e->Text() == QStringLiteral("0")) return;
    }

    pieces_ = rt::parseIntLenient(ePc->Text());
    rt::tryParseFloat(eLength->Text(), length_);
    rt::tryParseFloat(eWidth->Text(), width_);
    rt::tryParseFloat(eHeight->Text(), height_);
    dimFactor_ = rt::parseIntLenient(eDFactor->Text());
    rt::tryParseFloat(eAWeight->Text(), actualWeight_);

    // Example: 40×30×20 gives 24000. With factor 6000 and 2 pieces the dimensional weight is 8,
    // and in metric mode 24000/1000000×2 shows 0.048 cubic metres.
    const rt::Ext volume = rt::Ext(length_) * width_ * height_;
    // Shown as the extended result rounded, never stored as a double first.
    eDW->setText(rt::floatText(rt::roundTo((volume / dimFactor_ * pieces_).value(), 3)));
    if (DimMetric) {
        eCMeter->setText(rt::floatText(rt::roundTo((volume / 1000000 * pieces_).value(), 3)));
    } else {
        eCFeet->setText(rt::floatText(rt::roundTo((volume / 1728 * pieces_).value(), 3)));
    }
    // Read back from the rounded text, so the comparison below uses the figure the user sees.
    rt::tryParseFloat(eDW->Text(), dimWeight_);

    // A zero actual weight marks neither field; on a tie the dimensional weight is marked.
    if (actualWeight_ > 0) {
        if (actualWeight_ > dimWeight_) {
            eAWeight->setColor(ui::clAqua);
        } else {
            eDW->setColor(ui::clAqua);
        }
    }
}

void TDimW::chooseMode(bool metric, const QString& info, const QString& factor) {
    DimMetric = metric;
    eInfo->setText(info);
    eDFactor->setText(factor);
    bCalc->Click();
}

void TDimW::rbDClick(QObject* Sender) {
    chooseMode(false, QStringLiteral("Inches/Pound"), QStringLiteral("194"));
}

void TDimW::rbIALClick(QObject* Sender) {
    chooseMode(false, QStringLiteral("Inches/Pound"), QStringLiteral("166"));
}

void TDimW::rbIOKClick(QObject* Sender) {
    chooseMode(true, QStringLiteral("Centimeters/KG"), QStringLiteral("6000"));
}

void TDimW::rbIAKClick(QObject* Sender) {
    chooseMode(true, QStringLiteral("Centimeters/KG"), QStringLiteral("6000"));
}

// Requiring focus keeps text written by code, such as the factor set in chooseMode, from starting
// a second calculation.
void TDimW::recalculateFrom(const ui::TEdit* field) {
    if (field->Focused() && !field->Text().isEmpty()) bCalc->Click();
}
