#pragma once

#include "converters/ConverterGroup.h"
#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// One temperature in Celsius, Fahrenheit, Kelvin, Reaumur and Rankine degrees.
class TTC : public ui::Window {
public:
    explicit TTC(QWidget* owner);

    ui::TShape* Shape1;
    ui::TLabeledEdit* eTC;
    ui::TLabeledEdit* eTF;
    ui::TLabeledEdit* eTK;
    ui::TLabeledEdit* eTR;
    ui::TLabeledEdit* eTRk;

    void eTCChange(QObject* Sender) { group_.fieldChanged(eTC); }
    void eTFChange(QObject* Sender) { group_.fieldChanged(eTF); }
    void eTKChange(QObject* Sender) { group_.fieldChanged(eTK); }
    void eTRChange(QObject* Sender) { group_.fieldChanged(eTR); }
    void eTRkChange(QObject* Sender) { group_.fieldChanged(eTRk); }

    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    conv::ConverterGroup group_;
};

extern TTC* TC;

// The group's colour reset: all 5 fields clWindow, in field order.
void ResetTemperatureFieldColors();
