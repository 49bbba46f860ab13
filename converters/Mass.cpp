/*
 * Builds the mass window. After loading the form, the constructor passes the fourteen edits, the
 * tables from MassFactors.inc and the colour-reset callback to one ConverterGroup. The group
 * converts whenever a header handler forwards it a changed edit.
 */
#include "converters/Mass.h"

#include "converters/MassFactors.inc"

// Starts null; ResetMassFieldColors dereferences it.
TMassF* MassF = nullptr;

TMassF::TMassF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TMassF"), QStringLiteral("Mass")) {
    loadDefinition();
    group_ =
        conv::ConverterGroup::fromTable({eKG, ePounds, ePoundsT, eGrams, eOz, eOzT, eRPounds, eROz,
                                         eStones, eTolas, eTonnes, eTons, eTonsS, eTaelsC},
                                        MassFieldNames, MassFactors, &ResetMassFieldColors);
}

void TMassF::bindComponents(ui::Binder& b) {
    // The two shapes are bound for the form only; neither is part of the group.
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, eKG);
    QV_CONTROL(b, ePounds);
    QV_CONTROL(b, ePoundsT);
    QV_CONTROL(b, eGrams);
    QV_CONTROL(b, eOz);
    QV_CONTROL(b, eOzT);
    QV_CONTROL(b, eRPounds);
    QV_CONTROL(b, eROz);
    QV_CONTROL(b, eStones);
    QV_CONTROL(b, eTolas);
    QV_CONTROL(b, eTonnes);
    QV_CONTROL(b, eTons);
    QV_CONTROL(b, eTonsS);
    QV_CONTROL(b, eTaelsC);
    QV_HANDLER(b, eKGChange);
    QV_HANDLER(b, ePoundsChange);
    QV_HANDLER(b, ePoundsTChange);
    QV_HANDLER(b, eGramsChange);
    QV_HANDLER(b, eOzChange);
    QV_HANDLER(b, eOzTChange);
    QV_HANDLER(b, eRPoundsChange);
    QV_HANDLER(b, eROzChange);
    QV_HANDLER(b, eStonesChange);
    QV_HANDLER(b, eTolasChange);
    QV_HANDLER(b, eTonnesChange);
    QV_HANDLER(b, eTonsChange);
    QV_HANDLER(b, eTonsSChange);
    QV_HANDLER(b, eTaelsCChange);
}

// Goes through the global MassF, so it needs that pointer set to the live window.
void ResetMassFieldColors() {
    MassF->converter().resetColors();
}
