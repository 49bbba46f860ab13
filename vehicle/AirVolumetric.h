#pragma once

#include <utility>
#include <vector>

#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Classic four-stroke engine formulas in imperial units: air flow and volumetric efficiency,
// carburettor sizes, horsepower and torque, bore, stroke and displacement, compression and
// chamber volumes, piston speed and the power lost at altitude. Each button runs one row of a
// table of calculations; most rows also write their number into the field of that quantity,
// so one result can feed the next calculation.
class TAirVol : public ui::Window {
public:
    explicit TAirVol(QWidget* owner);

    ui::TEdit* RPM;
    ui::TEdit* DispF;
    ui::TEdit* ACFM;
    ui::TEdit* TCFM;
    ui::TEdit* AResult;
    ui::TEdit* MEP;
    ui::TEdit* HP;
    ui::TEdit* Torque;
    ui::TEdit* Bore;
    ui::TEdit* Cylinders;
    ui::TEdit* Stroke;
    ui::TEdit* CylVol;
    ui::TEdit* ChamVol;
    ui::TEdit* CompR;
    ui::TEdit* DispR;
    ui::TEdit* NewDispR;
    ui::TEdit* OldDispR;
    ui::TEdit* PSpeed;
    ui::TEdit* ElevF;
    ui::TLabeledEdit* leHGThick;
    ui::TLabeledEdit* leHGBore;
    ui::TLabeledEdit* leDHieghtC;
    ui::TLabeledEdit* leDomeV;
    ui::TLabel* Warn;

    // Paints every edit of the window but the result field the window colour. Other windows
    // call it as well.
    void ResetAirVolFieldColors();

    void NewDispRDblClick(QObject* Sender);
    void OldDispRDblClick(QObject* Sender);
    void WarnMouseMove(QObject* Sender, ui::ShiftState Shift, int X, int Y);

    // The numbers kept between clicks, all single precision and 0 at start. Each input field
    // parses into its own variable; text that does not parse leaves the last good value.
    struct Vars {
        float RPM = 0, DispF = 0, ACFM = 0, TCFM = 0, MEP = 0, HP = 0, Torque = 0;
        float Bore = 0, Cylinders = 0, Stroke = 0, CylVol = 0, ChamVol = 0, CompR = 0;
        float NewDispR = 0, OldDispR = 0, PSpeed = 0, ElevF = 0;
        float HGThick = 0, HGBore = 0, DHieghtC = 0, DomeV = 0;
        float Displacement = 0;                 // Displacement button
        float Deck = 0, Gasket = 0, Ratio = 0;  // Compression Ratio button
        float Chamber = 0, Total = 0;           // Chamber Volume button
        float Millimetres = 0;                  // Amount To Mill button
        // What the deck clearance and the head gasket add to the chamber, less the dome:
        // set by Compression Ratio, read by Chamber Volume.
        float ExtraChamberVolume = 0;
    };

    // One button: required fields, formula, target field and result text.
    struct Calculation;
    // One metric field converted in place by a double click.
    struct Conversion;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void calculate(const Calculation& c);
    void convert(const Conversion& c);
    ui::TEdit* inputField(float Vars::*variable) const;

    Vars v_;
    std::vector<std::pair<ui::TEdit*, float Vars::*>> inputs_;
};

extern TAirVol* AirVol;
