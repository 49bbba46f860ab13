/*
 * Converts one coordinate between decimal degrees, degrees with decimal minutes, and degrees,
 * minutes and seconds, each shown in its own group of fields. Each button handler checks its
 * group, parses the fields into the shared number members, and then chains the conversion methods.
 * The seconds group runs DmsToDecimal, then DecimalToGps. The minutes group runs GpsToDms, then
 * DmsToDecimal on the fields it just wrote. The degree group runs DecimalToGps, then GpsToDms on
 * the fields it wrote. gpsSummary_ is set only by DecimalToGps, so each handler reads it after
 * that call.
 */
#include "tools/GPS.h"

#include <cmath>

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TfGPS* fGPS = nullptr;

namespace {

// The letter of the picked item; nothing picked counts as north.
QChar pickedDirection(const ui::TComboBox* box) {
    // No selection (index -1) and an empty item both fall back to 'N'; otherwise only the first
    // character of the item counts.
    const int index = box->ItemIndex();
    if (index < 0) return u'N';
    const QString item = box->item(index);
    return item.isEmpty() ? QChar(u'N') : item.at(0);
}

void selectDirection(ui::TComboBox* box, QChar direction) {
    box->setItemIndex(box->itemsIndexOf(QString(direction)));
}

// A fraction as a whole number of ten-thousandths. 10000 means the fraction rounded up to a
// whole unit, which the caller carries.
qint64 tenThousandths(long double fraction) {
    // Rounding comes first so the product is exact: e.g. 0.25 gives 2500, while 0.99996 rounds to
    // 1 and gives 10000.
    return rt::roundToInt64(rt::roundTo(fraction, 4) * 10000);
}

bool isSouthOrWest(QChar direction) {
    return direction == u'S' || direction == u'W';
}

}  // namespace

TfGPS::TfGPS(QWidget* owner) : ui::Window(owner, QStringLiteral("TfGPS"), QStringLiteral("GPS")) {
    loadDefinition();
}

void TfGPS::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, gbDeg);
    QV_CONTROL(b, leDegDD);
    QV_CONTROL(b, leDegDDDD);
    QV_CONTROL(b, leDD_DDDD);
    QV_CONTROL(b, BitBtn3);
    QV_CONTROL(b, gbGPS);
    QV_CONTROL(b, leGPSDD);
    QV_CONTROL(b, leGPSMM);
    QV_CONTROL(b, leGPSMMMM);
    QV_CONTROL(b, cbGPSDir);
    QV_CONTROL(b, leDD_MM_MMMM);
    QV_CONTROL(b, BitBtn2);
    QV_CONTROL(b, gbDMS);
    QV_CONTROL(b, leDMSDD);
    QV_CONTROL(b, leDMSMM);
    QV_CONTROL(b, leDMSSS);
    QV_CONTROL(b, cbDMSDir);
    QV_CONTROL(b, leDD_MM_SS);
    QV_CONTROL(b, BitBtn1);
    QV_HANDLER(b, BitBtn1Click);
    QV_HANDLER(b, BitBtn2Click);
    QV_HANDLER(b, BitBtn3Click);
    QV_HANDLER(b, cbDMSDirSelect);
    QV_HANDLER(b, cbGPSDirSelect);
}

void TfGPS::cbDMSDirSelect(QObject*) {
    DmsDirection = pickedDirection(cbDMSDir);
}

void TfGPS::cbGPSDirSelect(QObject*) {
    GpsDirection = pickedDirection(cbGPSDir);
}

double TfGPS::DmsToDecimal(double degrees, double minutes, double seconds, QChar direction) {
    // The sum is taken in the run time's extended type before narrowing to double; e.g. 10, 30 and
    // 0 give 10.5.
    double d = (rt::Ext(degrees) + rt::Ext(minutes) / 60 + rt::Ext(seconds) / 3600).toDouble();
    if (isSouthOrWest(direction)) d = -d;
    // All-zero input is forced back to +0 after the sign step, so a zero coordinate with S or W
    // does not come out as -0.
    if (degrees == 0 && minutes == 0 && seconds == 0) d = 0;
    DecimalDegrees = d;

    // The sign goes with the value itself, so the two fields read back as d ("-0" included).
    long double whole = std::floor(std::fabs(static_cast<long double>(d)));
    // Splits |d| into whole degrees and four fraction digits; a fraction that rounds to 10000 is
    // carried, e.g. 4.99996 becomes 5 and 0000.
    qint64 decimals = tenThousandths(std::fabs(static_cast<long double>(d)) - whole);
    if (decimals == 10000) {
        whole += 1;
        decimals = 0;
    }
    // The minus sign is shown only when the rounded parts are not both zero; e.g. -10.5 shows -10
    // and 5000, and -0.25 shows -0 and 2500.
    const bool negative = d < 0 && (whole != 0 || decimals != 0);
    leDegDD->setText((negative ? QStringLiteral("-") : QString()) + rt::floatText(whole));
    leDegDDDD->setText(rt::intText(decimals).rightJustified(4, u'0'));
    return d;
}

void TfGPS::DecimalToGps(double decimalDegrees, QChar direction) {
    const long double a = std::fabs(static_cast<long double>(decimalDegrees));
    const long double degrees = std::floor(a);
    const double minutes = ((rt::Ext(a) - rt::Ext(degrees)) * 60).toDouble();

    long double shownDegrees = degrees;
    long double shownMinutes = std::floor(static_cast<long double>(minutes));
    // A carry can ripple from minutes into degrees: 10.9999999 gives 59.999994 minutes, whose
    // fraction rounds to 10000, so the fields show 11, 0 and 0.
    qint64 decimals = tenThousandths(minutes - shownMinutes);
    if (decimals == 10000) {
        decimals = 0;
        shownMinutes += 1;
        if (shownMinutes == 60) {
            shownMinutes = 0;
            shownDegrees += 1;
        }
    }
    leGPSDD->setText(rt::floatText(shownDegrees));
    leGPSMM->setText(rt::floatText(shownMinutes));
    leGPSMMMM->setText(rt::intText(decimals));
    selectDirection(cbGPSDir, direction);
    GpsDirection = direction;
    // The summary is built from the unrounded degrees and minutes, not from the carried field
    // values, and starts with the direction letter.
    gpsSummary_ =
        QString(direction) + rt::floatText(degrees) + QStringLiteral(".") + rt::floatText(minutes);
}

void TfGPS::GpsToDms(double degrees, double minutes, double minuteDecimals, QChar direction) {
    leDMSDD->setText(rt::floatText(degrees));
    leDMSMM->setText(rt::floatText(minutes));
    // With four minute decimals, X * 60 is the seconds times 10000.
    const rt::Ext seconds = rt::Ext(minuteDecimals) * 60;
    const rt::Ext wholeSeconds = rt::intPart(rt::Ext(rt::roundTo(seconds.value(), -2)) / 10000);
    leDMSSS->setText(rt::floatText(wholeSeconds.value()));
    selectDirection(cbDMSDir, direction);
    DmsDirection = direction;
    leDD_MM_SS->setText(leDMSDD->Text() + QStringLiteral(" ") + leDMSMM->Text() +
                        rt::locale().decimalSeparator + rt::floatText(seconds.value()));
}

void TfGPS::BitBtn1Click(QObject*) {
    // All three fields must hold text before anything is parsed; red marks the group as rejected
    // and yellow as accepted.
    if (leDMSDD->Text().isEmpty() || leDMSMM->Text().isEmpty() || leDMSSS->Text().isEmpty()) {
        gbDMS->setColor(ui::clRed);
        leDD_MM_SS->setText(QStringLiteral("Fill in all fields!"));
        return;
    }
    gbDMS->setColor(ui::clYellow);
    rt::tryParseFloat(leDMSDD->Text(), degrees_);
    rt::tryParseFloat(leDMSMM->Text(), minutes_);
    rt::tryParseFloat(leDMSSS->Text(), seconds_);
    if (degrees_ > 180 || minutes_ > 60 || seconds_ > 60) {
        gbDMS->setColor(ui::clRed);
        leDD_MM_SS->setText(QStringLiteral("DD = 0-180, MM SS = 0-60"));
        return;
    }
    // DmsToDecimal runs first because it also stores DecimalDegrees and fills the degree group;
    // DecimalToGps then builds gpsSummary_, which is read only after it.
    const double d = DmsToDecimal(degrees_, minutes_, seconds_, DmsDirection);
    leDD_DDDD->setText(rt::floatText(rt::roundTo(d, 10)));
    DecimalToGps(d, DmsDirection);
    leDD_MM_MMMM->setText(gpsSummary_);
}

void TfGPS::BitBtn2Click(QObject*) {
    if (leGPSDD->Text().isEmpty() || leGPSMM->Text().isEmpty() || leGPSMMMM->Text().isEmpty()) {
        gbGPS->setColor(ui::clRed);
        leDD_MM_MMMM->setText(QStringLiteral("Fill in all fields!"));
        return;
    }
    gbGPS->setColor(ui::clYellow);
    rt::tryParseFloat(leGPSDD->Text(), degrees_);
    rt::tryParseFloat(leGPSMM->Text(), minutes_);
    rt::tryParseFloat(leGPSMMMM->Text(), minuteDecimals_);
    if (degrees_ > 180 || minutes_ > 59) {
        gbGPS->setColor(ui::clRed);
        leDD_MM_MMMM->setText(QStringLiteral("DD = 0-180, MM= 0-59"));
        return;
    }
    // GpsDirection serves both the seconds group and the decimal result, and GpsToDms copies it
    // into DmsDirection.
    GpsToDms(degrees_, minutes_, minuteDecimals_, GpsDirection);
    // The second form now holds whole seconds; the decimal degrees follow from it.
    rt::tryParseFloat(leDMSDD->Text(), degrees_);
    rt::tryParseFloat(leDMSMM->Text(), minutes_);
    rt::tryParseFloat(leDMSSS->Text(), seconds_);
    const double d = DmsToDecimal(degrees_, minutes_, seconds_, GpsDirection);
    leDD_DDDD->setText(rt::floatText(rt::roundTo(d, 10)));
}

void TfGPS::BitBtn3Click(QObject*) {
    gbDeg->setColor(ui::clYellow);
    // The whole and fraction fields are joined with the locale's decimal separator, e.g. -10 and
    // 5000 read as -10.5.
    const QString joined = leDegDD->Text() + rt::locale().decimalSeparator + leDegDDDD->Text();
    DecimalDegrees = rt::Ext(rt::parseFloat(joined)).toDouble();
    if (DecimalDegrees > 180 || DecimalDegrees < -180) {
        gbDeg->setColor(ui::clRed);
        leDD_DDDD->setText(QStringLiteral("0 to 180 or -1 to -180 "));
        return;
    }
    // The letter follows the value's range: above 90 is E, below -90 is W, other negatives are S,
    // and 0 to 90 is N; e.g. 120 gives E and -45 gives S.
    QChar direction = u'N';
    if (DecimalDegrees > 90)
        direction = u'E';
    else if (DecimalDegrees < -90)
        direction = u'W';
    else if (DecimalDegrees < 0)
        direction = u'S';
    DecimalToGps(DecimalDegrees, direction);
    leDD_MM_MMMM->setText(gpsSummary_);
    // The seconds group is derived from the minute fields just written, so any carry made by
    // DecimalToGps reaches it too.
    rt::tryParseFloat(leGPSDD->Text(), degrees_);
    rt::tryParseFloat(leGPSMM->Text(), minutes_);
    rt::tryParseFloat(leGPSMMMM->Text(), minuteDecimals_);
    GpsToDms(degrees_, minutes_, minuteDecimals_, direction);
}
