/*
 * Builds the speed window's converter group over 27 edits, with names and factors from
 * SpeedFactors.inc and no per-field write orders. It then binds the edits, two shapes, a static
 * text and the 27 Change handlers.
 */
#include "converters/Speed.h"

#include "converters/SpeedFactors.inc"

TVelocityF* VelocityF = nullptr;

TVelocityF::TVelocityF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVelocityF"), QStringLiteral("Speed")) {
    // Loads first; the group below takes the edit pointers as they stand after this call.
    loadDefinition();
    // Tab order, which is also the order of the writes.
    group_ = conv::ConverterGroup::fromTable(
        {eKph, eKpm, eKps, eMtph, eMpm, eMps,     eCph,     eCpm,   eCps,
         eMiH, eMiM, eMiS, eMcS,  eMcM, eMph,     eMperM,   eMperS, eFph,
         eFpm, eFps, eIph, eIpm,  eIps, eKnotsUK, eKnotsUS, eMach,  eSol},
        SpeedFieldNames, SpeedFactors, &ResetSpeedFieldColors);
}

// Binds 30 controls (the 27 edits plus Shape1, Shape2 and StaticText1), then the 27 Change
// handlers in the same order as the edits.
void TVelocityF::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, eKph);
    QV_CONTROL(b, eKpm);
    QV_CONTROL(b, eKps);
    QV_CONTROL(b, eMtph);
    QV_CONTROL(b, eMpm);
    QV_CONTROL(b, eMps);
    QV_CONTROL(b, eCph);
    QV_CONTROL(b, eCpm);
    QV_CONTROL(b, eCps);
    QV_CONTROL(b, eMiH);
    QV_CONTROL(b, eMiM);
    QV_CONTROL(b, eMiS);
    QV_CONTROL(b, eMcS);
    QV_CONTROL(b, eMcM);
    QV_CONTROL(b, eMph);
    QV_CONTROL(b, eMperM);
    QV_CONTROL(b, eMperS);
    QV_CONTROL(b, eFph);
    QV_CONTROL(b, eFpm);
    QV_CONTROL(b, eFps);
    QV_CONTROL(b, eIph);
    QV_CONTROL(b, eIpm);
    QV_CONTROL(b, eIps);
    QV_CONTROL(b, eKnotsUK);
    QV_CONTROL(b, eKnotsUS);
    QV_CONTROL(b, eMach);
    QV_CONTROL(b, eSol);
    QV_CONTROL(b, StaticText1);
    QV_HANDLER(b, eKphChange);
    QV_HANDLER(b, eKpmChange);
    QV_HANDLER(b, eKpsChange);
    QV_HANDLER(b, eMtphChange);
    QV_HANDLER(b, eMpmChange);
    QV_HANDLER(b, eMpsChange);
    QV_HANDLER(b, eCphChange);
    QV_HANDLER(b, eCpmChange);
    QV_HANDLER(b, eCpsChange);
    QV_HANDLER(b, eMiHChange);
    QV_HANDLER(b, eMiMChange);
    QV_HANDLER(b, eMiSChange);
    QV_HANDLER(b, eMcSChange);
    QV_HANDLER(b, eMcMChange);
    QV_HANDLER(b, eMphChange);
    QV_HANDLER(b, eMperMChange);
    QV_HANDLER(b, eMperSChange);
    QV_HANDLER(b, eFphChange);
    QV_HANDLER(b, eFpmChange);
    QV_HANDLER(b, eFpsChange);
    QV_HANDLER(b, eIphChange);
    QV_HANDLER(b, eIpmChange);
    QV_HANDLER(b, eIpsChange);
    QV_HANDLER(b, eKnotsUKChange);
    QV_HANDLER(b, eKnotsUSChange);
    QV_HANDLER(b, eMachChange);
    QV_HANDLER(b, eSolChange);
}

// Goes through the global VelocityF, which starts null in this file, so it must run only once
// VelocityF points at the window.
void ResetSpeedFieldColors() {
    VelocityF->converter().resetColors();
}
