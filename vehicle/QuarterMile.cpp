/*
 * Turns weight, power, time and trap-speed entries into quarter-mile estimates. Each button reads
 * two fields and writes one sentence to eET, with detail lines as its hint. requireFilled guards
 * every button, and showResult writes the output. powerLossStep refreshes PowerLossFactor and
 * BrakeHpFactor from ePowerLF; only the rear-drive formulas apply either of them. The double-click
 * handlers convert the value in their own field in place.
 */
#include "vehicle/QuarterMile.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TET* ET = nullptr;

namespace {

using rt::Ext;

constexpr double PoundsPerKilogram = 2.20462247604;
constexpr double KilogramsPerPound = 0.45359;
constexpr double MilesPerKilometre = 0.62137273665;
constexpr double KilometresPerMile = 1.60934;
// Multipliers on the cube root (rear) or square root (front, in bCQAClick) of weight over power.
// The reverse buttons cube the desired time divided by them.
constexpr double RearDriveTime = 5.825;
constexpr double FrontDriveTime = 6.38151246;
// The elapsed-time button keeps the front-drive coefficient in extended precision.
constexpr long double FrontDriveTimeExtended = 6.38151246L;
// For rear drive, trap speed in mph is 234 × (power / weight)^0.333333. bCHPSClick and bCWSClick
// invert this cube for both drives.
constexpr float TrapSpeedCoefficient = 234;
// The eighth-mile time is the quarter-mile time divided by this.
constexpr double EighthMileDivisor = 1.5832;
// This decimal, not a third: the times shown depend on it.
constexpr double CubeRoot = 0.333333;

// Results are kept as doubles rounded to three decimals.
double rounded(Ext x) {
    // Example: 13.68549 becomes 13.685.
    return Ext(rt::roundTo(x.value(), 3)).toDouble();
}

QString text(double x) {
    return rt::floatText(x);
}

bool isMissing(const QString& text) {
    return text.isEmpty() || text == QStringLiteral("0");
}

}  // namespace

TET::TET(QWidget* owner) : ui::Window(owner, QStringLiteral("TET"), QStringLiteral("QuarterMile")) {
    loadDefinition();
}

void TET::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, Shape3);
    QV_CONTROL(b, eCW);
    QV_CONTROL(b, eEHP);
    QV_CONTROL(b, ePowerLF);
    QV_CONTROL(b, eET);
    QV_CONTROL(b, rFWD);
    QV_CONTROL(b, rRWD);
    QV_CONTROL(b, bCQA);
    QV_CONTROL(b, eDT);
    QV_CONTROL(b, bDT);
    QV_CONTROL(b, bCWN);
    QV_CONTROL(b, eSPD);
    QV_CONTROL(b, bCHPS);
    QV_CONTROL(b, bCWS);
    QV_HANDLER(b, bCQAClick);
    QV_HANDLER(b, bDTClick);
    QV_HANDLER(b, bCWNClick);
    QV_HANDLER(b, bCHPSClick);
    QV_HANDLER(b, bCWSClick);
    QV_HANDLER(b, eCWDblClick);
    QV_HANDLER(b, eEHPDblClick);
    QV_HANDLER(b, eSPDDblClick);
}

bool TET::requireFilled(ui::TEdit* first, ui::TEdit* second) {
    for (ui::TEdit* e : {static_cast<ui::TEdit*>(eCW), static_cast<ui::TEdit*>(eEHP),
                         static_cast<ui::TEdit*>(eDT), static_cast<ui::TEdit*>(eSPD)}) {
        e->setColor(ui::clWindow);
    }
    if (!isMissing(first->Text()) && !isMissing(second->Text())) return true;
    first->setColor(ui::clYellow);
    second->setColor(ui::clYellow);
    eET->setText(QStringLiteral("Fill the Yellow field(s)"));
    return false;
}

void TET::powerLossStep() {
    if (!ePowerLF->Text().isEmpty()) {
        // A typed factor replaces the stored one. An empty field is refilled with the stored
        // factor, which is 0.85 until a factor has been typed.
        rt::tryParseFloat(ePowerLF->Text(), PowerLossFactor);
    } else {
        ePowerLF->setText(text(PowerLossFactor));
    }
    // Example: a factor of 0.85 gives 0.15 × 2 + 0.85 = 1.15.
    BrakeHpFactor = ((Ext(1) - PowerLossFactor) * 2 + PowerLossFactor).toDouble();
}

void TET::showResult(const QString& result, const QString& hint) {
    eET->setHint(QString());
    eET->setText(QString());
    eET->setText(result);
    eET->setHint(hint);
}

void TET::bCQAClick(QObject*) {
    if (!requireFilled(eCW, eEHP)) return;
    rt::tryParseFloat(eCW->Text(), CarWeight);
    rt::tryParseFloat(eEHP->Text(), EngineHp);
    powerLossStep();
    Ext time;
    Ext trap;  // miles per hour
    if (rRWD->Checked()) {
        const Ext pounds = Ext(CarWeight) * PoundsPerKilogram;
        // Example: 1000 kg is 2204.62 lb, and 200 hp at factor 0.85 is 170; 2204.62 / 170 ≈ 12.97,
        // whose cube root ≈ 2.349, × 5.825 ≈ 13.68 s. For the trap, (200 / 2204.62)^0.333333 ≈
        // 0.449, × 234 ≈ 105.1 mph; the trap uses the power without the factor.
        time = rt::power(pounds / (Ext(EngineHp) * PowerLossFactor), CubeRoot) * RearDriveTime;
        trap = rt::power(Ext(EngineHp) / pounds, CubeRoot) * TrapSpeedCoefficient;
    } else {
        // Front drive: square-root law on kilograms, without the power-loss factor.
        time = rt::sqrtl(Ext(CarWeight) / EngineHp) * FrontDriveTimeExtended;
        trap = rt::sqrtl(Ext(EngineHp) / CarWeight) * TrapSpeedCoefficient;
    }
    const double seconds = rounded(time);
    const double mph = rounded(trap);
    // The km/h figure and the eighth-mile time follow from the figures shown beside them.
    const double kmph = rounded(Ext(mph) * KilometresPerMile);
    const double eighth = rounded(Ext(seconds) / EighthMileDivisor);
    showResult(QStringLiteral("1/4 Mile in: ") + text(seconds) + QStringLiteral(" Sec @ ") +
                   text(kmph) + QStringLiteral(" KMPH"),
               text(mph) + QStringLiteral(" MPH. ") + QChar(u'\n') + QStringLiteral(" 1/8 Mile: ") +
                   text(eighth));
}

void TET::bDTClick(QObject*) {
    if (!requireFilled(eCW, eDT)) return;
    rt::tryParseFloat(eCW->Text(), CarWeight);
    rt::tryParseFloat(eDT->Text(), DesiredTime);
    powerLossStep();
    const double pounds = (Ext(CarWeight) * PoundsPerKilogram).toDouble();
    Ext power;
    if (rRWD->Checked()) {
        // Example: 13.68 s and 2204.62 lb give (13.68 / 5.825)^3 ≈ 12.95; 2204.62 / 12.95 ≈ 170.2,
        // × 1.15 ≈ 195.7 BHP.
        power = Ext(pounds) / rt::intPower(Ext(DesiredTime) / RearDriveTime, 3) * BrakeHpFactor;
    } else {
        power = Ext(pounds) / rt::intPower(Ext(DesiredTime) / FrontDriveTime, 3);
    }
    showResult(text(rounded(power)) + QStringLiteral(" BHP Required to reach ") +
                   text(DesiredTime) + QStringLiteral(" Sec"),
               QString());
}

void TET::bCWNClick(QObject*) {
    if (!requireFilled(eEHP, eDT)) return;
    rt::tryParseFloat(eEHP->Text(), EngineHp);
    rt::tryParseFloat(eDT->Text(), DesiredTime);
    powerLossStep();
    Ext pounds;
    if (rRWD->Checked()) {
        // The weight in pounds is (time / 5.825)^3 times the power after the loss factor. It is
        // shown in kilograms, with pounds as the hint.
        pounds =
            rt::intPower(Ext(DesiredTime) / RearDriveTime, 3) * (Ext(EngineHp) * PowerLossFactor);
    } else {
        pounds = rt::intPower(Ext(DesiredTime) / FrontDriveTime, 3) * EngineHp;
    }
    showResult(text(rounded(pounds * KilogramsPerPound)) +
                   QStringLiteral(" KG Required to reach ") + text(DesiredTime) +
                   QStringLiteral(" Sec"),
               text(rounded(pounds)) + QStringLiteral(" lbs"));
}

void TET::bCHPSClick(QObject*) {
    if (!requireFilled(eCW, eSPD)) return;
    rt::tryParseFloat(eSPD->Text(), TrapSpeed);
    rt::tryParseFloat(eCW->Text(), CarWeight);
    // eSPD holds km/h, so it is converted to mph before the trap law is inverted. Example: 160
    // km/h is 99.42 mph; (99.42 / 234)^3 ≈ 0.0767, and × 2204.62 lb ≈ 169.1 BHP.
    const double mph = (Ext(TrapSpeed) * MilesPerKilometre).toDouble();
    const double pounds = (Ext(CarWeight) * PoundsPerKilogram).toDouble();
    const Ext power = rt::intPower(Ext(mph) / TrapSpeedCoefficient, 3) * pounds;
    showResult(text(rounded(power)) + QStringLiteral(" BHP"), QString());
}

void TET::bCWSClick(QObject*) {
    if (!requireFilled(eEHP, eSPD)) return;
    rt::tryParseFloat(eSPD->Text(), TrapSpeed);
    rt::tryParseFloat(eEHP->Text(), EngineHp);
    const double mph = (Ext(TrapSpeed) * MilesPerKilometre).toDouble();
    // The same law solved for weight: pounds = (234 / mph)^3 × power. Neither the drive type nor
    // the loss factor plays a part.
    const Ext pounds = rt::intPower(Ext(TrapSpeedCoefficient) / mph, 3) * EngineHp;
    showResult(text(rounded(pounds * KilogramsPerPound)) + QStringLiteral(" KG"),
               text(rounded(pounds)) + QStringLiteral(" lbs"));
}

void TET::eCWDblClick(QObject*) {
    if (eCW->Text().isEmpty()) return;
    rt::tryParseFloat(eCW->Text(), CarWeight);
    // Reads the typed number as pounds and replaces it with kilograms: 2204.62 becomes 999.994.
    // CarWeight keeps the typed value until the next parse.
    eCW->setText(text(rounded(Ext(CarWeight) * KilogramsPerPound)));
}

void TET::eSPDDblClick(QObject*) {
    if (eSPD->Text().isEmpty()) return;
    rt::tryParseFloat(eSPD->Text(), TrapSpeed);
    // Reads the typed number as mph and replaces it with km/h: 100 becomes 160.934.
    eSPD->setText(text(rounded(Ext(TrapSpeed) * KilometresPerMile)));
}

void TET::eEHPDblClick(QObject*) {
    if (eEHP->Text().isEmpty()) return;
    rt::tryParseFloat(eEHP->Text(), EngineHp);
    powerLossStep();
    // Raises the typed power by BrakeHpFactor: 200 at factor 0.85 becomes 230.
    eEHP->setText(text(rounded(Ext(EngineHp) * BrakeHpFactor)));
}
