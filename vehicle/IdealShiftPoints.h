#pragma once

#include <QString>
#include <vector>

#include "ui/ComboBox.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// A car the combo box offers from the start: its gear ratios (the last one repeats the top
// gear, so that the top gear's row shows its road speed), the engine speeds at which each
// gear is left, the rear gear ratio and the tyre diameter, all as the texts written.
struct BuiltInCar {
    std::vector<const char*> ratios;
    std::vector<const char*> rpms;
    const char* rearGear;
    const char* tireDiameter;
};

// The shift-points window: a single-shift calculator, a table of up to ten gears with the
// engine speed after each up shift, the drop and the road speed, eleven built-in cars, and
// cars saved as files in the Data folder beside the program.
class TSP : public ui::Window {
public:
    explicit TSP(QWidget* owner);

    static constexpr int Rows = 10;
    static const std::vector<BuiltInCar>& builtInCars();

    ui::TLabeledEdit* eGRSI;
    ui::TLabeledEdit* eGRSF;
    ui::TLabeledEdit* eRBS;
    ui::TLabeledEdit* eRAS;
    ui::TLabeledEdit* eRADS;
    ui::TButton* bSPC;
    // Rows 1 to 10 of the table (index 0 unused): eG[3] is eG3.
    ui::TLabeledEdit* eG[Rows + 1];
    ui::TEdit* eR[Rows + 1];
    ui::TEdit* eRR[Rows + 1];
    ui::TEdit* eD[Rows + 1];
    ui::TEdit* eS[Rows + 1];
    ui::TLabeledEdit* eTD;
    ui::TLabeledEdit* eRG;
    ui::TEdit* eF;
    ui::TBitBtn* bCalc;
    ui::TComboBox* GRL;
    ui::TBitBtn* bbSave;
    ui::TBitBtn* bbLoad;
    ui::TBitBtn* bbDelete;

    void bSPCClick(QObject* Sender);
    void bCalcClick(QObject* Sender);
    void GRLSelect(QObject* Sender);
    void bbSaveClick(QObject* Sender);
    void bbLoadClick(QObject* Sender);
    void bbDeleteClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, ui::CloseAction& Action);

    void ResetShiftTable();
    void ApplyBuiltInCarPreset(int index);
    void LoadShiftPreset(const QString& name);
    // Reads the car file at path into the edits, an edit whose image holds no text emptied; a
    // fault ends in the error dialog and gives false (the entries read before it stay applied).
    bool ReadShiftPreset(const QString& path);

    // The folder of the car files and the list file: ExeFolder + "Data/".
    static QString dataFolder();
    // Whether a name can serve as a plain file name of a car inside the Data folder (not the
    // list file's).
    static bool isPlainFileName(const QString& name);
    // The edits a car file holds, in file order.
    std::vector<ui::TEdit*> presetEdits() const;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // The single-shift calculator's inputs and result; they keep their last values.
    double shiftInto_ = 0;
    double shiftFrom_ = 0;
    int rpmBeforeShift_ = 0;
    int rpmAfterShift_ = 0;
};

extern TSP* SP;
