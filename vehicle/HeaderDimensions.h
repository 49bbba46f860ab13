#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Exhaust header pipe and collector sizes from stroke, bore, valve opening and peak-power
// speed. Stroke and bore convert from millimetres on a double click.
class TfHeaderDimensions : public ui::Window {
public:
    explicit TfHeaderDimensions(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabeledEdit* eStroke;
    ui::TLabeledEdit* eBore;
    ui::TLabeledEdit* eEVO;
    ui::TLabeledEdit* ePeakPRPM;
    ui::TLabeledEdit* eHeaderPD;
    ui::TLabeledEdit* eHeaderPL;
    ui::TLabeledEdit* eCollectorD;
    ui::TLabeledEdit* eCollectorL;
    ui::TBitBtn* bbCalcHeaderD;

    void bbCalcHeaderDClick(QObject* Sender);
    void eStrokeDblClick(QObject* Sender);
    void eBoreDblClick(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void millimetresToInches(ui::TLabeledEdit* field);

    float stroke_ = 0;
    float bore_ = 0;
    float evo_ = 0;
    float peakRpm_ = 0;
    float e_ = 0;
    float sweptVolume_ = 0;
    float pipeLength_ = 0;
    float pipeDiameter_ = 0;
    float collectorDiameter_ = 0;
    float collectorLength_ = 0;
};

extern TfHeaderDimensions* fHeaderDimensions;
