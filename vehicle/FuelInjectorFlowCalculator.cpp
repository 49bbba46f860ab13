/*
 * Scales an injector's flow to a new fuel pressure on one button click and shows it in pounds per
 * hour and in cubic centimetres per minute.
 */
#include "vehicle/FuelInjectorFlowCalculator.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"

TFIFC* FIFC = nullptr;

namespace {
// Cubic centimetres per minute for one pound per hour, as the window has always used it.
constexpr double CcPerMinPerLbPerHour = 10.51;
}  // namespace

TFIFC::TFIFC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFIFC"), QStringLiteral("FuelInjectorFlowCalculator")) {
    loadDefinition();
}

void TFIFC::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, tOFP);
    QV_CONTROL(b, eOFP);
    QV_CONTROL(b, tNFP);
    QV_CONTROL(b, eNFP);
    QV_CONTROL(b, tFI);
    QV_CONTROL(b, eFI);
    QV_CONTROL(b, eCC);
    QV_CONTROL(b, Label1);
    QV_CONTROL(b, Label3);
    QV_CONTROL(b, eLBS);
    QV_CONTROL(b, Label2);
    QV_CONTROL(b, bCFP);
    QV_HANDLER(b, bCFPClick);
}

// Both outputs are cleared first, so an empty field, or one reading exactly 0, leaves them blank.
// With old pressure 40, new 90 and flow 30, the ratio is 2.25 and its root is 1.5. That puts 45 in
// eLBS and 45 × 10.51 = 472.95 in eCC.
void TFIFC::bCFPClick(QObject*) {
    eCC->Clear();
    eLBS->Clear();
    const std::initializer_list<ui::TEdit*> inputs{eOFP, eFI, eNFP};
    for (ui::TEdit* field : inputs) {
        if (field->Text().isEmpty()) return;
    }
    for (ui::TEdit* field : inputs) {
        if (field->Text() == QStringLiteral("0")) return;
    }
    rt::tryParseFloat(eOFP->Text(), OldPressure);
    rt::tryParseFloat(eNFP->Text(), NewPressure);
    rt::tryParseFloat(eFI->Text(), InjectorFlow);

    const double ratio = (rt::Ext(NewPressure) / OldPressure).toDouble();
    eCC->setText(rt::floatText((rt::sqrt(ratio) * InjectorFlow * CcPerMinPerLbPerHour).toDouble()));
    eLBS->setText(rt::floatText((rt::sqrt(ratio) * InjectorFlow).toDouble()));
}
