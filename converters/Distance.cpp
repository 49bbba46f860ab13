/*
 * Builds the forty-unit length converter window. bindComponents ties each edit and its change
 * handler to the loaded form. The constructor then hands the edits, the name and factor tables
 * from DistanceFactors.inc and a colour-reset callback to one ConverterGroup. Every change handler
 * in the header passes its own field to that group, which does the converting. The reset callback
 * reaches the group again through the global DistanceF.
 */
#include "converters/Distance.h"

#include "converters/DistanceFactors.inc"

// Starts null. ResetDistanceFieldColors dereferences it, so it must point at the live window
// before the group calls the reset.
TDistanceF* DistanceF = nullptr;

TDistanceF::TDistanceF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TDistanceF"), QStringLiteral("Distance")) {
    // The edit pointers are copied into the group below, so the form is loaded first.
    loadDefinition();
    // Tab order, which is also the order of the writes.
    group_ = conv::ConverterGroup::fromTable(
        {eKm,      eMeter,   eCm,       eMm,      eMicM,    eNanoM,   eHands,    eLeagUKL,
         eLeagUKS, eLeagUS,  eMiles,    eYards,   eFeet,    eInches,  eMils,     eAngs,
         eGMiles,  eIrishM,  eScotishM, eAdmirM,  eNMilesI, eNMilesT, eNMilesUK, eNMilesUS,
         eLY365,   eLY,      eLD,       eLH,      eLM,      eLS,      eAU,       eRMiles,
         eRFeet,   eRInches, eParsecs,  eFeetUSS, eChains,  eChainsE, eCubitsC,  eCubitsR},
        DistanceFieldNames, DistanceFactors, &ResetDistanceFieldColors);
}

// Adding a unit takes a member, a QV_CONTROL and a QV_HANDLER line here, a Change handler in the
// header, and entries in the constructor's list and the included tables.
void TDistanceF::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, eKm);
    QV_CONTROL(b, eMeter);
    QV_CONTROL(b, eCm);
    QV_CONTROL(b, eMm);
    QV_CONTROL(b, eMicM);
    QV_CONTROL(b, eNanoM);
    QV_CONTROL(b, eHands);
    QV_CONTROL(b, eLeagUKL);
    QV_CONTROL(b, eLeagUKS);
    QV_CONTROL(b, eLeagUS);
    QV_CONTROL(b, eMiles);
    QV_CONTROL(b, eYards);
    QV_CONTROL(b, eFeet);
    QV_CONTROL(b, eInches);
    QV_CONTROL(b, eMils);
    QV_CONTROL(b, eAngs);
    QV_CONTROL(b, eGMiles);
    QV_CONTROL(b, eIrishM);
    QV_CONTROL(b, eScotishM);
    QV_CONTROL(b, eAdmirM);
    QV_CONTROL(b, eNMilesI);
    QV_CONTROL(b, eNMilesT);
    QV_CONTROL(b, eNMilesUK);
    QV_CONTROL(b, eNMilesUS);
    QV_CONTROL(b, eLY365);
    QV_CONTROL(b, eLY);
    QV_CONTROL(b, eLD);
    QV_CONTROL(b, eLH);
    QV_CONTROL(b, eLM);
    QV_CONTROL(b, eLS);
    QV_CONTROL(b, eAU);
    QV_CONTROL(b, eRMiles);
    QV_CONTROL(b, eRFeet);
    QV_CONTROL(b, eRInches);
    QV_CONTROL(b, eParsecs);
    QV_CONTROL(b, eFeetUSS);
    QV_CONTROL(b, eChains);
    QV_CONTROL(b, eChainsE);
    QV_CONTROL(b, eCubitsC);
    QV_CONTROL(b, eCubitsR);
    QV_HANDLER(b, eKmChange);
    QV_HANDLER(b, eMeterChange);
    QV_HANDLER(b, eCmChange);
    QV_HANDLER(b, eMmChange);
    QV_HANDLER(b, eMicMChange);
    QV_HANDLER(b, eNanoMChange);
    QV_HANDLER(b, eHandsChange);
    QV_HANDLER(b, eLeagUKLChange);
    QV_HANDLER(b, eLeagUKSChange);
    QV_HANDLER(b, eLeagUSChange);
    QV_HANDLER(b, eMilesChange);
    QV_HANDLER(b, eYardsChange);
    QV_HANDLER(b, eFeetChange);
    QV_HANDLER(b, eInchesChange);
    QV_HANDLER(b, eMilsChange);
    QV_HANDLER(b, eAngsChange);
    QV_HANDLER(b, eGMilesChange);
    QV_HANDLER(b, eIrishMChange);
    QV_HANDLER(b, eScotishMChange);
    QV_HANDLER(b, eAdmirMChange);
    QV_HANDLER(b, eNMilesIChange);
    QV_HANDLER(b, eNMilesTChange);
    QV_HANDLER(b, eNMilesUKChange);
    QV_HANDLER(b, eNMilesUSChange);
    QV_HANDLER(b, eLY365Change);
    QV_HANDLER(b, eLYChange);
    QV_HANDLER(b, eLDChange);
    QV_HANDLER(b, eLHChange);
    QV_HANDLER(b, eLMChange);
    QV_HANDLER(b, eLSChange);
    QV_HANDLER(b, eAUChange);
    QV_HANDLER(b, eRMilesChange);
    QV_HANDLER(b, eRFeetChange);
    QV_HANDLER(b, eRInchesChange);
    QV_HANDLER(b, eParsecsChange);
    QV_HANDLER(b, eFeetUSSChange);
    QV_HANDLER(b, eChainsChange);
    QV_HANDLER(b, eChainsEChange);
    QV_HANDLER(b, eCubitsCChange);
    QV_HANDLER(b, eCubitsRChange);
}

// A free function so it can be passed as a plain function pointer. It goes through the global
// rather than through any window it was built for.
void ResetDistanceFieldColors() {
    DistanceF->converter().resetColors();
}
