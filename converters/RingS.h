/*
 * Declares the ring-size window: ten lists, one per scale, each with a Select handler; a lists()
 * accessor; a private chosen helper that takes a list; and the current row in RingSizeRow.
 */
#pragma once

#include <array>

#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Finger-ring sizes on ten scales; a choice in any list shows the same size in all ten.
class TfRingS : public ui::Window {
public:
    explicit TfRingS(QWidget* owner);

    // Shape1 and the ten labels have no handlers declared here.
    ui::TShape* Shape1;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    ui::TLabel* Label5;
    ui::TLabel* Label6;
    ui::TLabel* Label7;
    ui::TLabel* Label8;
    ui::TLabel* Label9;
    ui::TLabel* Label10;
    ui::TComboBox* American;
    ui::TComboBox* British;
    ui::TComboBox* French;
    ui::TComboBox* German;
    ui::TComboBox* Japanese;
    ui::TComboBox* Swiss;
    ui::TComboBox* DiameterMM;
    ui::TComboBox* DiameterInches;
    ui::TComboBox* Circumference;
    ui::TComboBox* CircumferenceInches;

    // One handler per list, declared in the same order as the lists above.
    void AmericanSelect(QObject* Sender);
    void BritishSelect(QObject* Sender);
    void FrenchSelect(QObject* Sender);
    void GermanSelect(QObject* Sender);
    void JapaneseSelect(QObject* Sender);
    void SwissSelect(QObject* Sender);
    void DiameterMMSelect(QObject* Sender);
    void DiameterInchesSelect(QObject* Sender);
    void CircumferenceSelect(QObject* Sender);
    void CircumferenceInchesSelect(QObject* Sender);

    void SyncRingSizeRows();

    // The lists in the order of the size table's columns.
    std::array<ui::TComboBox*, 10> lists() const;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void chosen(ui::TComboBox* list);

    // Starts at 0 until something sets it.
    int RingSizeRow = 0;
};

extern TfRingS* fRingS;
