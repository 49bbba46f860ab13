#pragma once

#include "ui/ComboBox.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Tyre sizes and their effect: the diameter from a size code with the height and percentage
// change between an old and a new tyre, effective and equivalent axle ratios, speedometer
// corrections, tyre date codes and weekdays, and the speed-rating, load-index and axle-code
// lookups.
class TTireSize : public ui::Window {
public:
    explicit TTireSize(QWidget* owner);

    ui::TLabel* SectionW;
    ui::TComboBox* cbSectionWidth;
    ui::TLabel* AspectR;
    ui::TComboBox* cbAspectRatio;
    ui::TLabel* RimD;
    ui::TComboBox* cbRimDiameter;
    ui::TButton* bTDCalc;
    ui::TEdit* TDResult;
    ui::TRadioButton* None;
    ui::TRadioButton* OT;
    ui::TRadioButton* NT;
    ui::TStaticText* stPercentage;

    ui::TLabel* OldTD;
    ui::TEdit* OldTireD;
    ui::TLabel* NewTD;
    ui::TEdit* NewTireD;
    ui::TLabel* OriginalR;
    ui::TComboBox* cbOriginalRatio;
    ui::TLabel* AcualM;
    ui::TEdit* ActualMPH;
    ui::TLabel* IMPH;
    ui::TEdit* IndicatedMPH;
    ui::TEdit* ERResult;
    ui::TButton* AMCalc;
    ui::TButton* EQR;
    ui::TButton* IMCalc;
    ui::TButton* ERCalc;

    ui::TLabel* Label1;
    ui::TEdit* Date;
    ui::TButton* CalcDate;
    ui::TButton* Offset;
    ui::TButton* WhichDay;
    ui::TEdit* TDResult2;
    ui::TComboBox* LIb;
    ui::TComboBox* SRb;
    ui::TLabel* Warn;

    void bTDCalcClick(QObject* Sender);
    void ERCalcClick(QObject* Sender);
    void EQRClick(QObject* Sender);
    void AMCalcClick(QObject* Sender);
    void IMCalcClick(QObject* Sender);
    void CalcDateClick(QObject* Sender);
    void WhichDayClick(QObject* Sender);
    void ActualMPHDblClick(QObject* Sender);
    void IndicatedMPHDblClick(QObject* Sender);
    void cbSectionWidthChange(QObject* Sender);
    void cbAspectRatioChange(QObject* Sender);
    void cbRimDiameterChange(QObject* Sender);
    void OffsetClick(QObject* Sender);
    void WarnMouseMove(QObject* Sender, ui::ShiftState Shift, int X, int Y);

    void SRbSelect(QObject* Sender);
    void LIbSelect(QObject* Sender);
    void ShowSpeedAndLoadRating();
    void cbOriginalRatioKeyDown(QObject* Sender, quint16& Key, ui::ShiftState Shift);

    // The inputs as last parsed; they live as long as the window.
    float SectionWidthValue = 0;
    float AspectRatioValue = 0;
    float RimDiameterValue = 0;
    float OldDiameterValue = 0;
    float NewDiameterValue = 0;
    float OriginalRatioValue = 0;
    float ActualSpeedValue = 0;
    float IndicatedSpeedValue = 0;
    qint16 DateCodeWeek = 0;
    qint16 DateCodeYear = 0;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void ResetTireFieldColors();
    // The ratio and speed buttons: both diameters and a third field, one quotient of the
    // diameters times the third value, into ERResult.
    void ratioResult(ui::TControl* third, const QString& thirdText, float& thirdValue,
                     bool oldOverNew);
    void recalculateWhileTyping(ui::TComboBox* box);
    void convertMphToKmh(ui::TEdit* field);
    void markDateField(const QString& message);
};

extern TTireSize* TireSize;
