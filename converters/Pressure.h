#pragma once

#include "converters/ConverterGroup.h"
#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// One pressure in bars, pounds per square inch, kilopascals, atmospheres and columns of mercury and
// water.
class TPR : public ui::Window {
public:
    explicit TPR(QWidget* owner);

    ui::TShape* Shape1;
    ui::TLabeledEdit* eBAR;
    ui::TLabeledEdit* ePSI;
    ui::TLabeledEdit* eKPA;
    ui::TLabeledEdit* eIOM;
    ui::TLabeledEdit* eIOW;
    ui::TLabeledEdit* eATM;
    ui::TLabeledEdit* eCOM;
    ui::TLabeledEdit* eCOW;

    void eBARChange(QObject* Sender) { group_.fieldChanged(eBAR); }
    void ePSIChange(QObject* Sender) { group_.fieldChanged(ePSI); }
    void eKPAChange(QObject* Sender) { group_.fieldChanged(eKPA); }
    void eIOMChange(QObject* Sender) { group_.fieldChanged(eIOM); }
    void eIOWChange(QObject* Sender) { group_.fieldChanged(eIOW); }
    void eATMChange(QObject* Sender) { group_.fieldChanged(eATM); }
    void eCOMChange(QObject* Sender) { group_.fieldChanged(eCOM); }
    void eCOWChange(QObject* Sender) { group_.fieldChanged(eCOW); }

    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    conv::ConverterGroup group_;
};

extern TPR* PR;

// The group's colour reset: all 8 fields clWindow, in field order.
void ResetPressureFieldColors();
