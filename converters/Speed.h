/*
 * Declares the speed window: 27 labelled edits, each with a Change handler that hands that edit to
 * the converter group. It also gives read-only access to the group, and declares the global window
 * pointer and the colour-reset function the group is built with.
 */
#pragma once

#include "converters/ConverterGroup.h"
#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// One speed in 27 units, from microns per second to the speed of light.
class TVelocityF : public ui::Window {
public:
    // Builds group_ after loading the window definition.
    explicit TVelocityF(QWidget* owner);

    // Shape1, Shape2 and StaticText1 are bound but have no handlers declared here.
    ui::TShape* Shape1;
    ui::TShape* Shape2;
    // Declared in the same order the constructor gives the edits to the group, which is also the
    // order of its writes.
    ui::TLabeledEdit* eKph;
    ui::TLabeledEdit* eKpm;
    ui::TLabeledEdit* eKps;
    ui::TLabeledEdit* eMtph;
    ui::TLabeledEdit* eMpm;
    ui::TLabeledEdit* eMps;
    ui::TLabeledEdit* eCph;
    ui::TLabeledEdit* eCpm;
    ui::TLabeledEdit* eCps;
    ui::TLabeledEdit* eMiH;
    ui::TLabeledEdit* eMiM;
    ui::TLabeledEdit* eMiS;
    ui::TLabeledEdit* eMcS;
    ui::TLabeledEdit* eMcM;
    ui::TLabeledEdit* eMph;
    ui::TLabeledEdit* eMperM;
    ui::TLabeledEdit* eMperS;
    ui::TLabeledEdit* eFph;
    ui::TLabeledEdit* eFpm;
    ui::TLabeledEdit* eFps;
    ui::TLabeledEdit* eIph;
    ui::TLabeledEdit* eIpm;
    ui::TLabeledEdit* eIps;
    ui::TLabeledEdit* eKnotsUK;
    ui::TLabeledEdit* eKnotsUS;
    ui::TLabeledEdit* eMach;
    ui::TLabeledEdit* eSol;
    ui::TStaticText* StaticText1;

    // Each handler ignores Sender and passes its own member, so the field given to the group is
    // fixed by the handler, not by which control fired it.
    void eKphChange(QObject* Sender) { group_.fieldChanged(eKph); }
    void eKpmChange(QObject* Sender) { group_.fieldChanged(eKpm); }
    void eKpsChange(QObject* Sender) { group_.fieldChanged(eKps); }
    void eMtphChange(QObject* Sender) { group_.fieldChanged(eMtph); }
    void eMpmChange(QObject* Sender) { group_.fieldChanged(eMpm); }
    void eMpsChange(QObject* Sender) { group_.fieldChanged(eMps); }
    void eCphChange(QObject* Sender) { group_.fieldChanged(eCph); }
    void eCpmChange(QObject* Sender) { group_.fieldChanged(eCpm); }
    void eCpsChange(QObject* Sender) { group_.fieldChanged(eCps); }
    void eMiHChange(QObject* Sender) { group_.fieldChanged(eMiH); }
    void eMiMChange(QObject* Sender) { group_.fieldChanged(eMiM); }
    void eMiSChange(QObject* Sender) { group_.fieldChanged(eMiS); }
    void eMcSChange(QObject* Sender) { group_.fieldChanged(eMcS); }
    void eMcMChange(QObject* Sender) { group_.fieldChanged(eMcM); }
    void eMphChange(QObject* Sender) { group_.fieldChanged(eMph); }
    void eMperMChange(QObject* Sender) { group_.fieldChanged(eMperM); }
    void eMperSChange(QObject* Sender) { group_.fieldChanged(eMperS); }
    void eFphChange(QObject* Sender) { group_.fieldChanged(eFph); }
    void eFpmChange(QObject* Sender) { group_.fieldChanged(eFpm); }
    void eFpsChange(QObject* Sender) { group_.fieldChanged(eFps); }
    void eIphChange(QObject* Sender) { group_.fieldChanged(eIph); }
    void eIpmChange(QObject* Sender) { group_.fieldChanged(eIpm); }
    void eIpsChange(QObject* Sender) { group_.fieldChanged(eIps); }
    void eKnotsUKChange(QObject* Sender) { group_.fieldChanged(eKnotsUK); }
    void eKnotsUSChange(QObject* Sender) { group_.fieldChanged(eKnotsUS); }
    void eMachChange(QObject* Sender) { group_.fieldChanged(eMach); }
    void eSolChange(QObject* Sender) { group_.fieldChanged(eSol); }

    // Const access, used by ResetSpeedFieldColors through VelocityF.
    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Assigned in the constructor; every Change handler forwards to it.
    conv::ConverterGroup group_;
};

// Starts null in Speed.cpp; ResetSpeedFieldColors dereferences it.
extern TVelocityF* VelocityF;

// The group's colour reset: all 27 fields clWindow, in tab order.
void ResetSpeedFieldColors();
