/*
 * Builds the volume window: the global Vol pointer, a constructor that loads the window definition
 * and then ties its 39 fields into one conversion group, and the binding of every field and change
 * handler by name. The group gets the field list, the VolumeFieldNames and VolumeFactors tables
 * from the included VolumeFactors.inc, and ResetVolumeFieldColors as its colour reset. That reset
 * reaches the group through Vol, so it works only once Vol points at a built window.
 */
#include "converters/Volume.h"

#include "converters/VolumeFactors.inc"

TVol* Vol = nullptr;

TVol::TVol(QWidget* owner) : ui::Window(owner, QStringLiteral("TVol"), QStringLiteral("Volume")) {
    // The group is built only after loadDefinition, since fromTable takes the field pointers as
    // they stand at this point.
    loadDefinition();
    // The writes go in the order of the field names sorted without regard to case, which
    // differs from the tab order in four neighbouring pairs (eGUS before eGUSd, ...).
    group_ = conv::ConverterGroup::fromTable(
        {eAcet,      eAcreFeet, eAcreInches, eAmphoraeR, eBarrelsB, eBarrelsD,  eBarrelsL,
         eBarrelsO,  eCubicC,   eCubicF,     eCubicI,    eCubicM,   eCubicY,    eCupsM,
         eCupsUS,    eDSpoonM,  eDSpoonUK,   eDSpoonUS,  eFDramsUK, eFDramsUS,  eFOuncesUK,
         eFOuncesUS, eGUK,      eGUS,        eGUSd,      eLitres,   ePintsUK,   ePintsUS,
         ePintsUSd,  eQuartsUK, eQuartsUS,   eQuartsUSd, eTbSpoonM, eTbSpoonMA, eTbSpoonUK,
         eTbSpoonUS, eTSpoonM,  eTSpoonUK,   eTSpoonUS},
        VolumeFieldNames, VolumeFactors, &ResetVolumeFieldColors);
}

// Binds each of the 39 fields by its name and then each change handler, in the order the header
// declares them. This is not the write order of the table: here eGUSd comes before eGUS.
void TVol::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, eAcet);
    QV_CONTROL(b, eAcreFeet);
    QV_CONTROL(b, eAcreInches);
    QV_CONTROL(b, eAmphoraeR);
    QV_CONTROL(b, eBarrelsB);
    QV_CONTROL(b, eBarrelsD);
    QV_CONTROL(b, eBarrelsL);
    QV_CONTROL(b, eBarrelsO);
    QV_CONTROL(b, eCubicC);
    QV_CONTROL(b, eCubicF);
    QV_CONTROL(b, eCubicI);
    QV_CONTROL(b, eCubicM);
    QV_CONTROL(b, eCubicY);
    QV_CONTROL(b, eCupsM);
    QV_CONTROL(b, eCupsUS);
    QV_CONTROL(b, eDSpoonM);
    QV_CONTROL(b, eDSpoonUK);
    QV_CONTROL(b, eDSpoonUS);
    QV_CONTROL(b, eFDramsUK);
    QV_CONTROL(b, eFDramsUS);
    QV_CONTROL(b, eFOuncesUK);
    QV_CONTROL(b, eFOuncesUS);
    QV_CONTROL(b, eGUK);
    QV_CONTROL(b, eGUSd);
    QV_CONTROL(b, eGUS);
    QV_CONTROL(b, eLitres);
    QV_CONTROL(b, ePintsUK);
    QV_CONTROL(b, ePintsUSd);
    QV_CONTROL(b, ePintsUS);
    QV_CONTROL(b, eQuartsUK);
    QV_CONTROL(b, eQuartsUSd);
    QV_CONTROL(b, eQuartsUS);
    QV_CONTROL(b, eTbSpoonMA);
    QV_CONTROL(b, eTbSpoonM);
    QV_CONTROL(b, eTbSpoonUK);
    QV_CONTROL(b, eTbSpoonUS);
    QV_CONTROL(b, eTSpoonM);
    QV_CONTROL(b, eTSpoonUK);
    QV_CONTROL(b, eTSpoonUS);
    QV_HANDLER(b, eAcetChange);
    QV_HANDLER(b, eAcreFeetChange);
    QV_HANDLER(b, eAcreInchesChange);
    QV_HANDLER(b, eAmphoraeRChange);
    QV_HANDLER(b, eBarrelsBChange);
    QV_HANDLER(b, eBarrelsDChange);
    QV_HANDLER(b, eBarrelsLChange);
    QV_HANDLER(b, eBarrelsOChange);
    QV_HANDLER(b, eCubicCChange);
    QV_HANDLER(b, eCubicFChange);
    QV_HANDLER(b, eCubicIChange);
    QV_HANDLER(b, eCubicMChange);
    QV_HANDLER(b, eCubicYChange);
    QV_HANDLER(b, eCupsMChange);
    QV_HANDLER(b, eCupsUSChange);
    QV_HANDLER(b, eDSpoonMChange);
    QV_HANDLER(b, eDSpoonUKChange);
    QV_HANDLER(b, eDSpoonUSChange);
    QV_HANDLER(b, eFDramsUKChange);
    QV_HANDLER(b, eFDramsUSChange);
    QV_HANDLER(b, eFOuncesUKChange);
    QV_HANDLER(b, eFOuncesUSChange);
    QV_HANDLER(b, eGUKChange);
    QV_HANDLER(b, eGUSdChange);
    QV_HANDLER(b, eGUSChange);
    QV_HANDLER(b, eLitresChange);
    QV_HANDLER(b, ePintsUKChange);
    QV_HANDLER(b, ePintsUSdChange);
    QV_HANDLER(b, ePintsUSChange);
    QV_HANDLER(b, eQuartsUKChange);
    QV_HANDLER(b, eQuartsUSdChange);
    QV_HANDLER(b, eQuartsUSChange);
    QV_HANDLER(b, eTbSpoonMAChange);
    QV_HANDLER(b, eTbSpoonMChange);
    QV_HANDLER(b, eTbSpoonUKChange);
    QV_HANDLER(b, eTbSpoonUSChange);
    QV_HANDLER(b, eTSpoonMChange);
    QV_HANDLER(b, eTSpoonUKChange);
    QV_HANDLER(b, eTSpoonUSChange);
}

void ResetVolumeFieldColors() {
    // Goes through the global pointer and the read-only converter() accessor, because the group
    // itself is private to the window.
    Vol->converter().resetColors();
}
