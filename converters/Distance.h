/*
 * Declares the length window: forty labelled edits, one Change handler per edit and a single
 * ConverterGroup that holds them. Each handler forwards only its own field to the group, so all
 * conversion logic lives there. converter() exposes the group read-only so the free colour-reset
 * function can reach it through the global DistanceF.
 */
#pragma once

#include "converters/ConverterGroup.h"
#include "ui/Window.h"

// One length in forty units.
class TDistanceF : public ui::Window {
public:
    // Loads the form, then builds the group from the edits.
    explicit TDistanceF(QWidget* owner);

    // Declared in the same order as the constructor's field list. bindComponents binds each one by
    // its member name.
    ui::TLabeledEdit* eKm;
    ui::TLabeledEdit* eMeter;
    ui::TLabeledEdit* eCm;
    ui::TLabeledEdit* eMm;
    ui::TLabeledEdit* eMicM;
    ui::TLabeledEdit* eNanoM;
    ui::TLabeledEdit* eHands;
    ui::TLabeledEdit* eLeagUKL;
    ui::TLabeledEdit* eLeagUKS;
    ui::TLabeledEdit* eLeagUS;
    ui::TLabeledEdit* eMiles;
    ui::TLabeledEdit* eYards;
    ui::TLabeledEdit* eFeet;
    ui::TLabeledEdit* eInches;
    ui::TLabeledEdit* eMils;
    ui::TLabeledEdit* eAngs;
    ui::TLabeledEdit* eGMiles;
    ui::TLabeledEdit* eIrishM;
    ui::TLabeledEdit* eScotishM;
    ui::TLabeledEdit* eAdmirM;
    ui::TLabeledEdit* eNMilesI;
    ui::TLabeledEdit* eNMilesT;
    ui::TLabeledEdit* eNMilesUK;
    ui::TLabeledEdit* eNMilesUS;
    ui::TLabeledEdit* eLY365;
    ui::TLabeledEdit* eLY;
    ui::TLabeledEdit* eLD;
    ui::TLabeledEdit* eLH;
    ui::TLabeledEdit* eLM;
    ui::TLabeledEdit* eLS;
    ui::TLabeledEdit* eAU;
    ui::TLabeledEdit* eRMiles;
    ui::TLabeledEdit* eRFeet;
    ui::TLabeledEdit* eRInches;
    ui::TLabeledEdit* eParsecs;
    ui::TLabeledEdit* eFeetUSS;
    ui::TLabeledEdit* eChains;
    ui::TLabeledEdit* eChainsE;
    ui::TLabeledEdit* eCubitsC;
    ui::TLabeledEdit* eCubitsR;

    // Sender is ignored, and each handler always passes its named field. So which unit a
    // conversion starts from depends on which handler a control is bound to, not on which control
    // fired.
    void eKmChange(QObject* Sender) { group_.fieldChanged(eKm); }
    void eMeterChange(QObject* Sender) { group_.fieldChanged(eMeter); }
    void eCmChange(QObject* Sender) { group_.fieldChanged(eCm); }
    void eMmChange(QObject* Sender) { group_.fieldChanged(eMm); }
    void eMicMChange(QObject* Sender) { group_.fieldChanged(eMicM); }
    void eNanoMChange(QObject* Sender) { group_.fieldChanged(eNanoM); }
    void eHandsChange(QObject* Sender) { group_.fieldChanged(eHands); }
    void eLeagUKLChange(QObject* Sender) { group_.fieldChanged(eLeagUKL); }
    void eLeagUKSChange(QObject* Sender) { group_.fieldChanged(eLeagUKS); }
    void eLeagUSChange(QObject* Sender) { group_.fieldChanged(eLeagUS); }
    void eMilesChange(QObject* Sender) { group_.fieldChanged(eMiles); }
    void eYardsChange(QObject* Sender) { group_.fieldChanged(eYards); }
    void eFeetChange(QObject* Sender) { group_.fieldChanged(eFeet); }
    void eInchesChange(QObject* Sender) { group_.fieldChanged(eInches); }
    void eMilsChange(QObject* Sender) { group_.fieldChanged(eMils); }
    void eAngsChange(QObject* Sender) { group_.fieldChanged(eAngs); }
    void eGMilesChange(QObject* Sender) { group_.fieldChanged(eGMiles); }
    void eIrishMChange(QObject* Sender) { group_.fieldChanged(eIrishM); }
    void eScotishMChange(QObject* Sender) { group_.fieldChanged(eScotishM); }
    void eAdmirMChange(QObject* Sender) { group_.fieldChanged(eAdmirM); }
    void eNMilesIChange(QObject* Sender) { group_.fieldChanged(eNMilesI); }
    void eNMilesTChange(QObject* Sender) { group_.fieldChanged(eNMilesT); }
    void eNMilesUKChange(QObject* Sender) { group_.fieldChanged(eNMilesUK); }
    void eNMilesUSChange(QObject* Sender) { group_.fieldChanged(eNMilesUS); }
    void eLY365Change(QObject* Sender) { group_.fieldChanged(eLY365); }
    void eLYChange(QObject* Sender) { group_.fieldChanged(eLY); }
    void eLDChange(QObject* Sender) { group_.fieldChanged(eLD); }
    void eLHChange(QObject* Sender) { group_.fieldChanged(eLH); }
    void eLMChange(QObject* Sender) { group_.fieldChanged(eLM); }
    void eLSChange(QObject* Sender) { group_.fieldChanged(eLS); }
    void eAUChange(QObject* Sender) { group_.fieldChanged(eAU); }
    void eRMilesChange(QObject* Sender) { group_.fieldChanged(eRMiles); }
    void eRFeetChange(QObject* Sender) { group_.fieldChanged(eRFeet); }
    void eRInchesChange(QObject* Sender) { group_.fieldChanged(eRInches); }
    void eParsecsChange(QObject* Sender) { group_.fieldChanged(eParsecs); }
    void eFeetUSSChange(QObject* Sender) { group_.fieldChanged(eFeetUSS); }
    void eChainsChange(QObject* Sender) { group_.fieldChanged(eChains); }
    void eChainsEChange(QObject* Sender) { group_.fieldChanged(eChainsE); }
    void eCubitsCChange(QObject* Sender) { group_.fieldChanged(eCubitsC); }
    void eCubitsRChange(QObject* Sender) { group_.fieldChanged(eCubitsR); }

    // resetColors is called through this const reference, so it is a const member of the group.
    const conv::ConverterGroup& converter() const { return group_; }

protected:
    // Binds every edit and handler by its member name through QV_CONTROL and QV_HANDLER.
    void bindComponents(ui::Binder& b) override;

private:
    // Default-constructed first, then replaced in the constructor after the form loads. Handlers
    // reach the default group until that assignment.
    conv::ConverterGroup group_;
};

// Defined as null in Distance.cpp; ResetDistanceFieldColors dereferences it.
extern TDistanceF* DistanceF;

// The group's colour reset: all forty fields clWindow, in tab order.
void ResetDistanceFieldColors();
