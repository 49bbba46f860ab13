#pragma once

#include <QString>

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// How long trying every password of a length over an alphabet takes at a given speed on a
// number of computers, stated in the largest fitting unit.
class TfPasswordCalc : public ui::Window {
public:
    explicit TfPasswordCalc(QWidget* owner);

    ui::TGroupBox* gbSearch;
    ui::TLabeledEdit* lePassLength;
    ui::TLabeledEdit* lePassPerSec;
    ui::TLabeledEdit* lePCn;
    ui::TGroupBox* gbChars;
    ui::TCheckBox* cbCharsLC;
    ui::TCheckBox* cbCharsUC;
    ui::TCheckBox* cbDigits;
    ui::TCheckBox* cbSymbols;
    ui::TCheckBox* cbAll;
    ui::TLabeledEdit* leNOfChars;
    ui::TButton* bCalcPass;
    ui::TMemo* mResults;

    void bCalcPassClick(QObject* Sender);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Each the last value read from its field; an emptied field shows it again.
    double length_ = 9;
    double speed_ = 1000000;
    double computers_ = 1;
    double chars_ = 0;
    double time_ = 0;
    QString unit_;
};

extern TfPasswordCalc* fPasswordCalc;
