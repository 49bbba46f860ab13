#pragma once

#include "ui/Grids.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// An injector's rated flow rescaled across manifold pressures of 0 to 80 kPa, in grams per
// second, pounds per hour and pounds per minute.
class TIFRf : public ui::Window {
public:
    explicit TIFRf(QWidget* owner);

    ui::TLabeledEdit* eIRFP;
    ui::TLabeledEdit* eFRP;
    ui::TLabeledEdit* eIRFR;
    ui::TButton* Button1;
    ui::TStringGrid* IFRc;

    void Button1Click(QObject* Sender);
    void IFRcKeyDown(QObject* Sender, quint16& Key, ui::ShiftState Shift);

    static constexpr int PressureRows = 17;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    float ratedPressure_ = 0;
    float railPressure_ = 0;
    float ratedFlow_ = 0;
    float gramsPerSecond_ = 0;
    float poundsPerHour_ = 0;
    float poundsPerMinute_ = 0;
};

extern TIFRf* IFRf;

// The cells of a grid's rectangle as text: a tab between the cells of a row, CR LF between
// rows, nothing after the last cell.
QString GridSelectionText(const ui::TStringGrid* grid, const ui::GridRect& rect);
// Replaces the clipboard's text by GridSelectionText of the rectangle.
void CopyGridSelectionToClipboard(const ui::TStringGrid* grid, const ui::GridRect& rect);
// Whether a key press is the grids' copy key: C with Ctrl, whatever else is held.
bool isGridCopyKey(quint16 key, ui::ShiftState shift);
