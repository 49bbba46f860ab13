#include "converters/FuelInjectorConverter.h"

TFIVC* FIVC = nullptr;

TFIVC::TFIVC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFIVC"), QStringLiteral("FuelInjectorConverter")) {
    loadDefinition();
    enum { CCm, LBH, LH, GLH };
    // Rounded figures of a 3.78-litre gallon and 1.5873 lb of fuel to the litre, each pair
    // rounded on its own, so a pair and its reverse are not exact inverses.
    group_ = conv::ConverterGroup({eCCm, eLBH, eLH, eGLH},
                                  {
                                      {{LH, 0.06}, {GLH, 0.015873}, {LBH, 0.0952238}},
                                      {{LH, 0.6301}, {GLH, 0.16669}, {CCm, 10.5021}},
                                      {{CCm, 16.667}, {GLH, 0.26455}, {LBH, 1.5873}},
                                      {{LH, 3.78}, {LBH, 5.9991}, {CCm, 63.0}},
                                  },
                                  &ResetInjectorVolumeFieldColors);
}

void TFIVC::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, Label1);
    QV_CONTROL(b, Label3);
    QV_CONTROL(b, Label2);
    QV_CONTROL(b, Label4);
    QV_CONTROL(b, eCCm);
    QV_CONTROL(b, eLBH);
    QV_CONTROL(b, eLH);
    QV_CONTROL(b, eGLH);
    QV_HANDLER(b, eCCmChange);
    QV_HANDLER(b, eLBHChange);
    QV_HANDLER(b, eLHChange);
    QV_HANDLER(b, eGLHChange);
}

void ResetInjectorVolumeFieldColors() {
    FIVC->converter().resetColors();
}
