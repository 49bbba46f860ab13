/*
 * Declares the volume window: 39 labelled edit fields, one per unit, each with a change handler
 * that hands its own field to a private conversion group. The constructor builds that group from
 * the field list and the unit tables, and converter() exposes it only read-only. The global Vol
 * holds the window, and ResetVolumeFieldColors reaches the group through it, so the window must
 * exist before that reset runs.
 */
#pragma once

#include "converters/ConverterGroup.h"
#include "ui/Window.h"

// One volume in 39 metric, cubic, imperial, US, kitchen, barrel, acre and Roman units.
class TVol : public ui::Window {
public:
    // Sets the window's object name and caption, loads its definition, and only then builds the
    // group from the field pointers.
    explicit TVol(QWidget* owner);

    // Declared in the order bindComponents binds them; in four neighbouring pairs, such as eGUSd
    // before eGUS, this is not the order the group writes them in.
    ui::TLabeledEdit* eAcet;
    ui::TLabeledEdit* eAcreFeet;
    ui::TLabeledEdit* eAcreInches;
    ui::TLabeledEdit* eAmphoraeR;
    ui::TLabeledEdit* eBarrelsB;
    ui::TLabeledEdit* eBarrelsD;
    ui::TLabeledEdit* eBarrelsL;
    ui::TLabeledEdit* eBarrelsO;
    ui::TLabeledEdit* eCubicC;
    ui::TLabeledEdit* eCubicF;
    ui::TLabeledEdit* eCubicI;
    ui::TLabeledEdit* eCubicM;
    ui::TLabeledEdit* eCubicY;
    ui::TLabeledEdit* eCupsM;
    ui::TLabeledEdit* eCupsUS;
    ui::TLabeledEdit* eDSpoonM;
    ui::TLabeledEdit* eDSpoonUK;
    ui::TLabeledEdit* eDSpoonUS;
    ui::TLabeledEdit* eFDramsUK;
    ui::TLabeledEdit* eFDramsUS;
    ui::TLabeledEdit* eFOuncesUK;
    ui::TLabeledEdit* eFOuncesUS;
    ui::TLabeledEdit* eGUK;
    ui::TLabeledEdit* eGUSd;
    ui::TLabeledEdit* eGUS;
    ui::TLabeledEdit* eLitres;
    ui::TLabeledEdit* ePintsUK;
    ui::TLabeledEdit* ePintsUSd;
    ui::TLabeledEdit* ePintsUS;
    ui::TLabeledEdit* eQuartsUK;
    ui::TLabeledEdit* eQuartsUSd;
    ui::TLabeledEdit* eQuartsUS;
    ui::TLabeledEdit* eTbSpoonMA;
    ui::TLabeledEdit* eTbSpoonM;
    ui::TLabeledEdit* eTbSpoonUK;
    ui::TLabeledEdit* eTbSpoonUS;
    ui::TLabeledEdit* eTSpoonM;
    ui::TLabeledEdit* eTSpoonUK;
    ui::TLabeledEdit* eTSpoonUS;

    // Each handler ignores Sender and passes its own field, so the group learns which field
    // changed from the handler that fired, not from the sender object.
    void eAcetChange(QObject* Sender) { group_.fieldChanged(eAcet); }
    void eAcreFeetChange(QObject* Sender) { group_.fieldChanged(eAcreFeet); }
    void eAcreInchesChange(QObject* Sender) { group_.fieldChanged(eAcreInches); }
    void eAmphoraeRChange(QObject* Sender) { group_.fieldChanged(eAmphoraeR); }
    void eBarrelsBChange(QObject* Sender) { group_.fieldChanged(eBarrelsB); }
    void eBarrelsDChange(QObject* Sender) { group_.fieldChanged(eBarrelsD); }
    void eBarrelsLChange(QObject* Sender) { group_.fieldChanged(eBarrelsL); }
    void eBarrelsOChange(QObject* Sender) { group_.fieldChanged(eBarrelsO); }
    void eCubicCChange(QObject* Sender) { group_.fieldChanged(eCubicC); }
    void eCubicFChange(QObject* Sender) { group_.fieldChanged(eCubicF); }
    void eCubicIChange(QObject* Sender) { group_.fieldChanged(eCubicI); }
    void eCubicMChange(QObject* Sender) { group_.fieldChanged(eCubicM); }
    void eCubicYChange(QObject* Sender) { group_.fieldChanged(eCubicY); }
    void eCupsMChange(QObject* Sender) { group_.fieldChanged(eCupsM); }
    void eCupsUSChange(QObject* Sender) { group_.fieldChanged(eCupsUS); }
    void eDSpoonMChange(QObject* Sender) { group_.fieldChanged(eDSpoonM); }
    void eDSpoonUKChange(QObject* Sender) { group_.fieldChanged(eDSpoonUK); }
    void eDSpoonUSChange(QObject* Sender) { group_.fieldChanged(eDSpoonUS); }
    void eFDramsUKChange(QObject* Sender) { group_.fieldChanged(eFDramsUK); }
    void eFDramsUSChange(QObject* Sender) { group_.fieldChanged(eFDramsUS); }
    void eFOuncesUKChange(QObject* Sender) { group_.fieldChanged(eFOuncesUK); }
    void eFOuncesUSChange(QObject* Sender) { group_.fieldChanged(eFOuncesUS); }
    void eGUKChange(QObject* Sender) { group_.fieldChanged(eGUK); }
    void eGUSdChange(QObject* Sender) { group_.fieldChanged(eGUSd); }
    void eGUSChange(QObject* Sender) { group_.fieldChanged(eGUS); }
    void eLitresChange(QObject* Sender) { group_.fieldChanged(eLitres); }
    void ePintsUKChange(QObject* Sender) { group_.fieldChanged(ePintsUK); }
    void ePintsUSdChange(QObject* Sender) { group_.fieldChanged(ePintsUSd); }
    void ePintsUSChange(QObject* Sender) { group_.fieldChanged(ePintsUS); }
    void eQuartsUKChange(QObject* Sender) { group_.fieldChanged(eQuartsUK); }
    void eQuartsUSdChange(QObject* Sender) { group_.fieldChanged(eQuartsUSd); }
    void eQuartsUSChange(QObject* Sender) { group_.fieldChanged(eQuartsUS); }
    void eTbSpoonMAChange(QObject* Sender) { group_.fieldChanged(eTbSpoonMA); }
    void eTbSpoonMChange(QObject* Sender) { group_.fieldChanged(eTbSpoonM); }
    void eTbSpoonUKChange(QObject* Sender) { group_.fieldChanged(eTbSpoonUK); }
    void eTbSpoonUSChange(QObject* Sender) { group_.fieldChanged(eTbSpoonUS); }
    void eTSpoonMChange(QObject* Sender) { group_.fieldChanged(eTSpoonM); }
    void eTSpoonUKChange(QObject* Sender) { group_.fieldChanged(eTSpoonUK); }
    void eTSpoonUSChange(QObject* Sender) { group_.fieldChanged(eTSpoonUS); }

    // Read-only access to the group; ResetVolumeFieldColors uses it to reset the colours through
    // the global window pointer.
    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Built in the constructor from the field pointers; it is the only state the window keeps
    // besides its fields.
    conv::ConverterGroup group_;
};

// Null until a window is assigned; ResetVolumeFieldColors needs it to point at a built window.
extern TVol* Vol;

// The group's colour reset: all 39 fields clWindow, in write order.
void ResetVolumeFieldColors();
