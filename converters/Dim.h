#pragma once

#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// Dimensional weight and volume of a shipment in four freight modes.
class TDimW : public ui::Window {
public:
    explicit TDimW(QWidget* owner);

    ui::TLabeledEdit* ePc;
    ui::TLabeledEdit* eLength;
    ui::TLabeledEdit* eWidth;
    ui::TLabeledEdit* eHeight;
    ui::TLabeledEdit* eAWeight;
    ui::TLabeledEdit* eDFactor;
    ui::TLabeledEdit* eDW;
    ui::TLabeledEdit* eCFeet;
    ui::TLabeledEdit* eCMeter;
    ui::TLabeledEdit* eInfo;
    ui::TRadioButton* rbD;
    ui::TRadioButton* rbIAL;
    ui::TRadioButton* rbIOK;
    ui::TRadioButton* rbIAK;
    ui::TBitBtn* bCalc;
    ui::TImage* Package;

    void bCalcClick(QObject* Sender);
    void rbDClick(QObject* Sender);
    void rbIALClick(QObject* Sender);
    void rbIOKClick(QObject* Sender);
    void rbIAKClick(QObject* Sender);
    void eLengthChange(QObject* Sender) { recalculateFrom(eLength); }
    void ePcChange(QObject* Sender) { recalculateFrom(ePc); }
    void eWidthChange(QObject* Sender) { recalculateFrom(eWidth); }
    void eHeightChange(QObject* Sender) { recalculateFrom(eHeight); }
    void eAWeightChange(QObject* Sender) { recalculateFrom(eAWeight); }
    void eDFactorChange(QObject* Sender) { recalculateFrom(eDFactor); }

    // True: centimetres and kilograms, volume in cubic metres; false: inches and pounds,
    // volume in cubic feet.
    bool DimMetric = true;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void recalculateFrom(const ui::TEdit* field);
    void chooseMode(bool metric, const QString& info, const QString& factor);

    // The last good values of the inputs; they live as long as the window.
    double length_ = 0;
    double width_ = 0;
    double height_ = 0;
    double actualWeight_ = 0;
    double dimWeight_ = 0;
    int pieces_ = 0;
    int dimFactor_ = 0;
};

extern TDimW* DimW;
