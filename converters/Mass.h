/*
 * Declares the mass window: fourteen labelled edits, two shapes and one Change handler per edit
 * that forwards its own field to the shared ConverterGroup. It also gives read-only access to that
 * group for the colour-reset function.
 */
#pragma once

#include "converters/ConverterGroup.h"
#include "ui/ExtCtrls.h"
#include "ui/Window.h"

// One mass in metric, avoirdupois, troy and Roman units, tolas and taels.
class TMassF : public ui::Window {
public:
    explicit TMassF(QWidget* owner);

    ui::TShape* Shape1;
    ui::TShape* Shape2;
    // Declared in the same order as the constructor's field list.
    ui::TLabeledEdit* eKG;
    ui::TLabeledEdit* ePounds;
    ui::TLabeledEdit* ePoundsT;
    ui::TLabeledEdit* eGrams;
    ui::TLabeledEdit* eOz;
    ui::TLabeledEdit* eOzT;
    ui::TLabeledEdit* eRPounds;
    ui::TLabeledEdit* eROz;
    ui::TLabeledEdit* eStones;
    ui::TLabeledEdit* eTolas;
    ui::TLabeledEdit* eTonnes;
    ui::TLabeledEdit* eTons;
    ui::TLabeledEdit* eTonsS;
    ui::TLabeledEdit* eTaelsC;

    // Each handler ignores Sender and passes its named field, so a handler bound to the wrong
    // control still converts from the field it names.
    void eKGChange(QObject* Sender) { group_.fieldChanged(eKG); }
    void ePoundsChange(QObject* Sender) { group_.fieldChanged(ePounds); }
    void ePoundsTChange(QObject* Sender) { group_.fieldChanged(ePoundsT); }
    void eGramsChange(QObject* Sender) { group_.fieldChanged(eGrams); }
    void eOzChange(QObject* Sender) { group_.fieldChanged(eOz); }
    void eOzTChange(QObject* Sender) { group_.fieldChanged(eOzT); }
    void eRPoundsChange(QObject* Sender) { group_.fieldChanged(eRPounds); }
    void eROzChange(QObject* Sender) { group_.fieldChanged(eROz); }
    void eStonesChange(QObject* Sender) { group_.fieldChanged(eStones); }
    void eTolasChange(QObject* Sender) { group_.fieldChanged(eTolas); }
    void eTonnesChange(QObject* Sender) { group_.fieldChanged(eTonnes); }
    void eTonsChange(QObject* Sender) { group_.fieldChanged(eTons); }
    void eTonsSChange(QObject* Sender) { group_.fieldChanged(eTonsS); }
    void eTaelsCChange(QObject* Sender) { group_.fieldChanged(eTaelsC); }

    // Const access only; resetColors is called through it.
    const conv::ConverterGroup& converter() const { return group_; }

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Default-constructed, then replaced in the constructor once the form is loaded.
    conv::ConverterGroup group_;
};

extern TMassF* MassF;

// The group's colour reset: all 14 fields clWindow, in field order.
void ResetMassFieldColors();
