/*
 * Builds the temperature window's converter group from five edits and, for each source field,
 * explicit formulas to the other four. It then binds the edits and their Change handlers. The
 * colour reset goes through the global TC.
 */
#include "converters/TemperatureConversion.h"

TTC* TC = nullptr;

TTC::TTC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTC"), QStringLiteral("TemperatureConversion")) {
    loadDefinition();
    using conv::Conversion;
    using F = Conversion::Formula;
    // Indexes into the field list below: C is eTC, Fa is eTF, K is eTK, Re is eTR and Ra is eTRk.
    enum { C, Fa, K, Re, Ra };
    // Each formula runs left to right as written, in extended precision: nothing is
    // simplified, so (v + 459.67) / 1.8 * 1.8 is worked out step by step.
    group_ = conv::ConverterGroup(
        {eTC, eTF, eTK, eTR, eTRk},
        {
            {{Fa, F([](rt::Ext v) { return v * 1.8 + 32; })},
             {K, F([](rt::Ext v) { return v + 273.15; })},
             {Re, F([](rt::Ext v) { return v * 0.8; })},
             {Ra, F([](rt::Ext v) { return v * 1.8 + 491.67; })}},
            {{C, F([](rt::Ext v) { return (v - 32) / 1.8; })},
             {K, F([](rt::Ext v) { return (v + 459.67) / 1.8; })},
             {Re, F([](rt::Ext v) { return (v - 32) / 1.8 * 0.8; })},
             {Ra, F([](rt::Ext v) { return (v + 459.67) / 1.8 * 1.8; })}},
            {{C, F([](rt::Ext v) { return v - 273.15; })},
             {Fa, F([](rt::Ext v) { return v * 1.8 - 459.67; })},
             {Re, F([](rt::Ext v) { return (v - 273.15) * 0.8; })},
             {Ra, F([](rt::Ext v) { return v * 1.8; })}},
            // Reaumur and Rankine go through kelvins, and write Kelvin first.
            {{K, F([](rt::Ext v) { return v * 1.25 + 273.15; })},
             {C, F([](rt::Ext v) { return (v * 1.25 + 273.15) - 273.15; })},
             {Fa, F([](rt::Ext v) { return (v * 1.25 + 273.15) * 1.8 - 459.67; })},
             {Ra, F([](rt::Ext v) { return (v * 1.25 + 273.15) * 1.8; })}},
            {{K, F([](rt::Ext v) { return v / 1.8; })},
             {C, F([](rt::Ext v) { return v / 1.8 - 273.15; })},
             {Fa, F([](rt::Ext v) { return v / 1.8 * 1.8 - 459.67; })},
             {Re, F([](rt::Ext v) { return (v / 1.8 - 273.15) * 0.8; })}},
        },
        &ResetTemperatureFieldColors);
}

// Binds Shape1, the five edits and their five Change handlers.
void TTC::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, eTC);
    QV_CONTROL(b, eTF);
    QV_CONTROL(b, eTK);
    QV_CONTROL(b, eTR);
    QV_CONTROL(b, eTRk);
    QV_HANDLER(b, eTCChange);
    QV_HANDLER(b, eTFChange);
    QV_HANDLER(b, eTKChange);
    QV_HANDLER(b, eTRChange);
    QV_HANDLER(b, eTRkChange);
}

// Must run only once TC points at the window; TC starts null.
void ResetTemperatureFieldColors() {
    TC->converter().resetColors();
}
