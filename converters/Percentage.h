#pragma once

#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Relates a lower and a higher number by percentages; each button writes one sentence.
class TfPercentage : public ui::Window {
public:
    explicit TfPercentage(QWidget* owner);

    ui::TLabeledEdit* leLow;
    ui::TLabeledEdit* leHigh;
    ui::TEdit* ePercentage;
    ui::TBitBtn* BitBtn1;
    ui::TBitBtn* BitBtn2;
    ui::TBitBtn* BitBtn3;
    ui::TBitBtn* BitBtn4;

    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void BitBtn4Click(QObject* Sender);

    // What one button computes and how its sentence reads.
    struct Rule {
        bool ofHigher;    // the higher number is the divisor and ends the sentence
        bool difference;  // the dividend is higher minus lower instead of the other number
        const char* relation;
    };

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void run(const Rule& rule);

    float Lower = 0;
    float Higher = 0;
    float Difference = 0;
    float Percentage = 0;
};

extern TfPercentage* fPercentage;
