/*
 * Declares a window that compares two engine states, each held as four floats in a State record,
 * plus Celsius, Fahrenheit and Kelvin values and one custom factor per state. Its edits, buttons
 * and grids are attached through bindComponents, and the calculate button, converter edits and
 * grids each have their own handler.
 */
#pragma once

#include "ui/ExtCtrls.h"
#include "ui/Grids.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Two engine states compared by charge temperature and grams of air per cylinder, for the
// charge-temperature factors 2.0 down to 0.0 and for one custom factor per state, with a
// Celsius, Fahrenheit and Kelvin converter.
class TVEF : public ui::Window {
public:
    explicit TVEF(QWidget* owner);

    ui::TPageControl* VEPC;
    ui::TTabSheet* VETab;
    ui::TLabeledEdit* VEVe1;
    ui::TLabeledEdit* MAPe1;
    ui::TLabeledEdit* IATe1;
    ui::TLabeledEdit* ECTe1;
    ui::TButton* CalcB;
    ui::TLabeledEdit* ECTe2;
    ui::TLabeledEdit* IATe2;
    ui::TLabeledEdit* MAPe2;
    ui::TLabeledEdit* VEVe2;
    ui::TStringGrid* VEG1;
    ui::TStringGrid* Diff;
    ui::TStringGrid* VEG2;
    ui::TStaticText* CF1;
    ui::TEdit* CTe1;
    ui::TEdit* CFe;
    ui::TEdit* GCYLe1;
    ui::TEdit* CDiff;
    ui::TEdit* GCYLe2;
    ui::TEdit* CFe2;
    ui::TEdit* CTe2;
    ui::TStaticText* TL;
    ui::TLabeledEdit* Ce1;
    ui::TLabeledEdit* Fe1;
    ui::TLabeledEdit* Ke1;
    ui::TEdit* Warn;

    void InitVEGrids();
    void CalcBClick(QObject* Sender);
    void Ce1Change(QObject* Sender);
    void Fe1Change(QObject* Sender);
    void Ke1Change(QObject* Sender);
    void VEG1KeyDown(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void VEG2KeyDown(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void DiffKeyDown(QObject* Sender, quint16& Key, ui::ShiftState Shift);

    // The number of rows in the charge-temperature factor list, which runs from 2.0 down to 0.0.
    static constexpr int FactorRows = 21;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Holds the four values read for one engine state; state1_ and state2_ keep one each.
    struct State {
        float ve = 0;
        float map = 0;
        float intake = 0;
        float coolant = 0;
    };

    float celsius_ = 0;
    float fahrenheit_ = 0;
    float kelvin_ = 0;
    float customFactor1_ = 0;
    float customFactor2_ = 0;
    // Starts at the top factor of 2.0.
    float rowFactor_ = 2.0f;
    State state1_;
    State state2_;
};

// The shared window instance.
extern TVEF* VEF;
