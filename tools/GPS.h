#pragma once

#include <QChar>
#include <QString>

#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// One coordinate in three written forms: decimal degrees, degrees with decimal minutes, and
// degrees, minutes and seconds. Each group's button converts that group into the other two.
class TfGPS : public ui::Window {
public:
    explicit TfGPS(QWidget* owner);

    ui::TGroupBox* gbDeg;
    ui::TLabeledEdit* leDegDD;
    ui::TLabeledEdit* leDegDDDD;
    ui::TLabeledEdit* leDD_DDDD;
    ui::TBitBtn* BitBtn3;

    ui::TGroupBox* gbGPS;
    ui::TLabeledEdit* leGPSDD;
    ui::TLabeledEdit* leGPSMM;
    ui::TLabeledEdit* leGPSMMMM;
    ui::TComboBox* cbGPSDir;
    ui::TLabeledEdit* leDD_MM_MMMM;
    ui::TBitBtn* BitBtn2;

    ui::TGroupBox* gbDMS;
    ui::TLabeledEdit* leDMSDD;
    ui::TLabeledEdit* leDMSMM;
    ui::TLabeledEdit* leDMSSS;
    ui::TComboBox* cbDMSDir;
    ui::TLabeledEdit* leDD_MM_SS;
    ui::TBitBtn* BitBtn1;

    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void BitBtn3Click(QObject* Sender);
    void cbDMSDirSelect(QObject* Sender);
    void cbGPSDirSelect(QObject* Sender);

    // Returns the signed decimal degrees and writes them into the Degree group.
    double DmsToDecimal(double degrees, double minutes, double seconds, QChar direction);
    // Writes the minute form, selects the direction as its letter and builds its summary text
    // (gpsSummary_).
    void DecimalToGps(double decimalDegrees, QChar direction);
    // Writes the second form with its summary and selects the direction as its letter.
    void GpsToDms(double degrees, double minutes, double minuteDecimals, QChar direction);

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // The letters the two groups convert with: the user's pick in the group's box, or the
    // letter a conversion last selected there, so that a box always shows what its group uses.
    QChar DmsDirection = u'N';
    QChar GpsDirection = u'N';
    double DecimalDegrees = 0;
    // One number per field position, shared by the three groups: a text that does not parse
    // leaves the last good number of that position.
    double degrees_ = 0;
    double minutes_ = 0;
    double minuteDecimals_ = 0;
    double seconds_ = 0;
    QString gpsSummary_;
};

extern TfGPS* fGPS;
