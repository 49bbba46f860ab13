/*
 * Declares the mass-flow window: fifteen edits, each with a Change handler that forwards only its
 * own field to the shared ConverterGroup. It also gives read-only access to that group for the
 * free colour-reset function.
 */
#pragma once

#include "converters/ConverterGroup.h"
#include "ui/Window.h"

// Mass flow in kilograms, grams, pounds, ounces and slugs, each per hour, minute and second.
class TFlowM : public ui::Window {
public:
    explicit TFlowM(QWidget* owner);

    // Grouped by unit, each in per-hour, per-minute, per-second order, the same order as the
    // constructor's list.
    ui::TLabeledEdit* eKgPH;
    ui::TLabeledEdit* eKgPM;
    ui::TLabeledEdit* eKgPS;
    ui::TLabeledEdit* eGrPH;
    ui::TLabeledEdit* eGrPM;
    ui::TLabeledEdit* eGrPS;
    ui::TLabeledEdit* ePPH;
    ui::TLabeledEdit* ePPM;
    ui::TLabeledEdit* ePPS;
    ui::TLabeledEdit* eOPH;
    ui::TLabeledEdit* eOPM;
    ui::TLabeledEdit* eOPS;
    ui::TLabeledEdit* eSPH;
    ui::TLabeledEdit* eSPM;
    ui::TLabeledEdit* eSPS;
    ui::TStaticText* StaticText1;

    // Sender is ignored; the field passed is fixed by the handler itself, not by the control that
    // fired.
    void eKgPHChange(QObject* Sender) { group_.fieldChanged(eKgPH); }
    void eKgPMChange(QObject* Sender) { group_.fieldChanged(eKgPM); }
    void eKgPSChange(QObject* Sender) { group_.fieldChanged(eKgPS); }
    void eGrPHChange(QObject* Sender) { group_.fieldChanged(eGrPH); }
    void eGrPMChange(QObject* Sender) { group_.fieldChanged(eGrPM); }
    void eGrPSChange(QObject* Sender) { group_.fieldChanged(eGrPS); }
    void ePPHChange(QObject* Sender) { group_.fieldChanged(ePPH); }
    void ePPMChange(QObject* Sender) { group_.fieldChanged(ePPM); }
    void ePPSChange(QObject* Sender) { group_.fieldChanged(ePPS); }
    void eOPHChange(QObject* Sender) { group_.fieldChanged(eOPH); }
    void eOPMChange(QObject* Sender) { group_.fieldChanged(eOPM); }
    void eOPSChange(QObject* Sender) { group_.fieldChanged(eOPS); }
    void eSPHChange(QObject* Sender) { group_.fieldChanged(eSPH); }
    void eSPMChange(QObject* Sender) { group_.fieldChanged(eSPM); }
    void eSPSChange(QObject* Sender) { group_.fieldChanged(eSPS); }

    // resetColors is called through this const reference, so it must be a const member.
    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Default-constructed, then replaced in the constructor after the form loads.
    conv::ConverterGroup group_;
};

extern TFlowM* FlowM;

// The group's colour reset: all 15 fields clWindow, in form order.
void ResetFlowMassFieldColors();
