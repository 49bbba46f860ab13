#pragma once

#include <QChar>
#include <QString>

#include "converters/ConverterGroup.h"
#include "converters/TravelCalc.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/RadioGroup.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Time units from the millennium to the second with selectable year, month and day lengths;
// travel time, distance and speed; great-circle flight distance; acceleration; date span.
class TTimeF : public ui::Window {
public:
    explicit TTimeF(QWidget* owner);

    // Time units.
    ui::TShape* Shape1;
    ui::TShape* Shape2;
    ui::TLabeledEdit* MillE;
    ui::TLabeledEdit* CentE;
    ui::TLabeledEdit* DecadeE;
    ui::TLabeledEdit* YearE;
    ui::TLabeledEdit* MonthE;
    ui::TLabeledEdit* WeekE;
    ui::TLabeledEdit* DayE;
    ui::TLabeledEdit* HourE;
    ui::TLabeledEdit* MinuteE;
    ui::TLabeledEdit* SecondsE;
    ui::TRadioGroup* YG;
    ui::TRadioGroup* MG;
    ui::TRadioGroup* DG;
    ui::TStaticText* SText;

    // Time, speed and distance.
    ui::TGroupBox* GroupBox1;
    ui::TLabeledEdit* leDistance;
    ui::TComboBox* cbDUnit;
    ui::TLabeledEdit* leSpeed;
    ui::TComboBox* cbSUnit;
    ui::TLabeledEdit* leHours;
    ui::TLabeledEdit* leMinutes;
    ui::TLabeledEdit* leSeconds;
    ui::TBitBtn* bbCalcTime;
    ui::TBitBtn* bbSpeed;
    ui::TBitBtn* bbCalcDistance;

    // Flight distance.
    ui::TGroupBox* GroupBox2;
    ui::TShape* Shape3;
    ui::TLabeledEdit* leFLat;
    ui::TComboBox* cbFLatDir;
    ui::TLabeledEdit* leFLong;
    ui::TComboBox* cbFLongDir;
    ui::TLabeledEdit* leTLat;
    ui::TComboBox* cbTLatDir;
    ui::TLabeledEdit* leTLong;
    ui::TComboBox* cbTLongDir;
    ui::TLabeledEdit* leDKM;
    ui::TLabeledEdit* leDMile;
    ui::TLabeledEdit* leDNMile;
    ui::TBitBtn* BitBtn1;

    // Acceleration.
    ui::TGroupBox* GroupBox3;
    ui::TLabeledEdit* leStartV;
    ui::TLabeledEdit* leEndV;
    ui::TLabeledEdit* leTimeE;
    ui::TLabeledEdit* leMASS;
    ui::TLabeledEdit* leAltAccel;
    ui::TBitBtn* bbAccelCalc;
    ui::TMemo* AccelResults;

    // Date span.
    ui::TGroupBox* TimeSpan;
    ui::TDateTimePicker* FromThisTime;
    ui::TMaskEdit* meFTime;
    ui::TMaskEdit* meToTime;
    ui::TDateTimePicker* ToThisTime;
    ui::TStaticText* TimeSpanResult;

    void MillEChange(QObject* Sender) { units_.fieldChanged(MillE); }
    void CentEChange(QObject* Sender) { units_.fieldChanged(CentE); }
    void DecadeEChange(QObject* Sender) { units_.fieldChanged(DecadeE); }
    void YearEChange(QObject* Sender) { units_.fieldChanged(YearE); }
    void MonthEChange(QObject* Sender) { units_.fieldChanged(MonthE); }
    void WeekEChange(QObject* Sender) { units_.fieldChanged(WeekE); }
    void DayEChange(QObject* Sender) { units_.fieldChanged(DayE); }
    void HourEChange(QObject* Sender) { units_.fieldChanged(HourE); }
    void MinuteEChange(QObject* Sender) { units_.fieldChanged(MinuteE); }
    void SecondsEChange(QObject* Sender) { units_.fieldChanged(SecondsE); }
    void YGClick(QObject* Sender);
    void MGClick(QObject* Sender);
    void DGClick(QObject* Sender);

    void bbCalcTimeClick(QObject* Sender);
    void bbSpeedClick(QObject* Sender);
    void bbCalcDistanceClick(QObject* Sender);
    void leSecondsKeyUp(QObject* Sender, quint16& Key, ui::ShiftState Shift);
    void cbDUnitSelect(QObject* Sender);
    void cbSUnitSelect(QObject* Sender);
    // OnExit of the unit and direction lists.
    void ListExit(QObject* Sender);

    void cbFLatDirSelect(QObject* Sender);
    void cbFLongDirSelect(QObject* Sender);
    void cbTLatDirSelect(QObject* Sender);
    void cbTLongDirSelect(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void leDKMDblClick(QObject* Sender);
    void leDMileDblClick(QObject* Sender);
    void leDNMileDblClick(QObject* Sender);

    void bbAccelCalcClick(QObject* Sender);
    void FromThisTimeCloseUp(QObject* Sender);

    const conv::ConverterGroup& converter() const { return units_; }

    // Lengths of the time units, as the radio groups chose them.
    double DaysPerYear = 365.25;
    double DaysPerMonth = 30.43684895;
    double HoursPerDay = 24;
    double MinutesPerHour = 60;

    // Metres in one distance unit, metres per second in one speed unit.
    long double DistanceUnitFactor = 1;
    long double SpeedUnitFactor = 1;
    // Last numbers read from the distance and speed fields, and the last total of the hours,
    // minutes and seconds fields.
    long double TravelDistance = 0;
    long double TravelSpeed = 0;
    long double TravelSeconds = 0;

    QChar FLatDir = u'N';
    QChar FLongDir = u'E';
    QChar TLatDir = u'N';
    QChar TLongDir = u'W';

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void handOver(const ui::TLabeledEdit* result, const QString& speed, int distanceUnit,
                  int speedUnit);
    void useDistanceUnit(int index);
    void useSpeedUnit(int index);
    TravelUnits travelUnits() const { return {DistanceUnitFactor, SpeedUnitFactor}; }
    // A unit or direction list whose text is not its item in use shows that item again.
    void showItemsInUse();
    // The distance and speed buttons: TravelSeconds from hours, minutes and seconds when hours
    // and minutes hold text, then the result field by the formula from the given field.
    void resultOfTravelTime(ui::TLabeledEdit* result, ui::TLabeledEdit* given,
                            long double& givenValue, TravelFormula formula);

    conv::ConverterGroup units_;

    // The items of the unit lists whose factors are in use.
    int distanceUnit_ = 1;
    int speedUnit_ = 1;

    double FLat_ = 0;
    double FLong_ = 0;
    double TLat_ = 0;
    double TLong_ = 0;

    double startSpeed_ = 0;
    double endSpeed_ = 0;
    double time_ = 0;
    double mass_ = 0;
};

extern TTimeF* TimeF;

// The time-unit group's colour reset: the ten fields clWindow, in field order.
void ResetTimeUnitFieldColors();
// Distance, speed, hours, minutes and seconds clWindow, in that order.
void ResetTimeSpeedDistanceColors();

// A count of seconds as years of 31556926 seconds, months of 2629744 seconds, days, hours
// and minutes: "0 Year(s) 0 Month(s) 1 Day(s) 2 Hours(s) 15 Minute(s) ".
QString FormatDurationText(qint64 seconds);

// What the time fields show for a travel time, or for hours, minutes or seconds, too large
// to count.
inline const QString TimeOutOfRangeText = QStringLiteral("Out of range");
