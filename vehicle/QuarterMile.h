#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Quarter-mile elapsed time and trap speed from weight and power, and the reverse: the power
// or weight a desired time or a trap speed implies, for rear- or front-wheel drive.
class TET : public ui::Window {
public:
    explicit TET(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TShape* Shape3;
    ui::TLabeledEdit* eCW;
    ui::TLabeledEdit* eEHP;
    ui::TEdit* ePowerLF;
    ui::TEdit* eET;
    ui::TRadioButton* rFWD;
    ui::TRadioButton* rRWD;
    ui::TButton* bCQA;
    ui::TLabeledEdit* eDT;
    ui::TButton* bDT;
    ui::TButton* bCWN;
    ui::TLabeledEdit* eSPD;
    ui::TButton* bCHPS;
    ui::TButton* bCWS;

    void bCQAClick(QObject* Sender);
    void bDTClick(QObject* Sender);
    void bCWNClick(QObject* Sender);
    void bCHPSClick(QObject* Sender);
    void bCWSClick(QObject* Sender);
    void eCWDblClick(QObject* Sender);
    void eEHPDblClick(QObject* Sender);
    void eSPDDblClick(QObject* Sender);

    // The numbers last parsed from the fields, each in its field's own unit (0 until the
    // first good parse); intermediate pounds and miles per hour never land here.
    double PowerLossFactor = 0.85;
    double CarWeight = 0;  // kilograms
    double EngineHp = 0;
    double DesiredTime = 0;  // seconds
    double TrapSpeed = 0;    // kilometres per hour
    // Follows the power-loss factor: (1 - factor) * 2 + factor.
    double BrakeHpFactor = 1.15;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Paints the inputs the window colour; false (with both fields yellow and the message)
    // when either required field is empty or "0".
    bool requireFilled(ui::TEdit* first, ui::TEdit* second);
    void powerLossStep();
    void showResult(const QString& text, const QString& hint);
};

extern TET* ET;
