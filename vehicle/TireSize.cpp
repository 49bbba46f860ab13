/*
 * Handlers of the tyre window. The calculating ones read their fields' text, parse it into the
 * float or qint16 members the window keeps, and write results into TDResult, ERResult, TDResult2,
 * stPercentage or hints. ResetTireFieldColors first clears earlier marks, then any empty required
 * field turns yellow with a prompt. The diameter button can copy its result into OldTireD or
 * NewTireD, which the ratio and speed buttons read in turn. The lookups index the tables of
 * TireCodes.h by the selected item or by the typed load number.
 */
#include "vehicle/TireSize.h"

#include <array>

#include "runtime/DateTime.h"
#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "shell/QuilvaneMain.h"
#include "vehicle/TireCodes.h"
#include "vehicle/TireDiameter.h"
#include "vehicle/offset.h"

TTireSize* TireSize = nullptr;

namespace {

using rt::Ext;

// Indexed by the month number 0 to 11 that CalcDateClick derives from a week.
const std::array<const char*, 12> MonthNames = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};

// By weekday number 1 (Sunday) to 7.
const std::array<const char*, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday", "Saturday"};

// The prompt shared by the diameter and ratio checks whenever a required field is empty.
const QString FillYellow = QStringLiteral("Fill the Yellow field(s)");
const QString NotValid = QStringLiteral(" NOT A VALID CHOICE!");

// Kilometres in one mile, the window's own rounded factor (a mile is 1.609344 km).
constexpr double KmPerMile = 1.60934;

}  // namespace

TTireSize::TTireSize(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTireSize"), QStringLiteral("TireSize")) {
    loadDefinition();
}

void TTireSize::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, SectionW);
    QV_CONTROL(b, cbSectionWidth);
    QV_CONTROL(b, AspectR);
    QV_CONTROL(b, cbAspectRatio);
    QV_CONTROL(b, RimD);
    QV_CONTROL(b, cbRimDiameter);
    QV_CONTROL(b, bTDCalc);
    QV_CONTROL(b, TDResult);
    QV_CONTROL(b, None);
    QV_CONTROL(b, OT);
    QV_CONTROL(b, NT);
    QV_CONTROL(b, stPercentage);
    QV_CONTROL(b, OldTD);
    QV_CONTROL(b, OldTireD);
    QV_CONTROL(b, NewTD);
    QV_CONTROL(b, NewTireD);
    QV_CONTROL(b, OriginalR);
    QV_CONTROL(b, cbOriginalRatio);
    QV_CONTROL(b, AcualM);
    QV_CONTROL(b, ActualMPH);
    QV_CONTROL(b, IMPH);
    QV_CONTROL(b, IndicatedMPH);
    QV_CONTROL(b, ERResult);
    QV_CONTROL(b, AMCalc);
    QV_CONTROL(b, EQR);
    QV_CONTROL(b, IMCalc);
    QV_CONTROL(b, ERCalc);
    QV_CONTROL(b, Label1);
    QV_CONTROL(b, Date);
    QV_CONTROL(b, CalcDate);
    QV_CONTROL(b, Offset);
    QV_CONTROL(b, WhichDay);
    QV_CONTROL(b, TDResult2);
    QV_CONTROL(b, LIb);
    QV_CONTROL(b, SRb);
    QV_CONTROL(b, Warn);

    QV_HANDLER(b, bTDCalcClick);
    QV_HANDLER(b, ERCalcClick);
    QV_HANDLER(b, EQRClick);
    QV_HANDLER(b, AMCalcClick);
    QV_HANDLER(b, IMCalcClick);
    QV_HANDLER(b, CalcDateClick);
    QV_HANDLER(b, WhichDayClick);
    QV_HANDLER(b, ActualMPHDblClick);
    QV_HANDLER(b, IndicatedMPHDblClick);
    QV_HANDLER(b, cbSectionWidthChange);
    QV_HANDLER(b, cbAspectRatioChange);
    QV_HANDLER(b, cbRimDiameterChange);
    QV_HANDLER(b, OffsetClick);
    QV_HANDLER(b, WarnMouseMove);
    QV_HANDLER(b, SRbSelect);
    QV_HANDLER(b, LIbSelect);
    QV_HANDLER(b, cbOriginalRatioKeyDown);
}

// Returns all nine input fields, the date field included, to the window colour, so a yellow mark
// left by any earlier check goes before the next check marks its own.
void TTireSize::ResetTireFieldColors() {
    for (ui::TControl* field : std::initializer_list<ui::TControl*>{
             cbSectionWidth, cbAspectRatio, cbRimDiameter, OldTireD, NewTireD, ActualMPH,
             IndicatedMPH, cbOriginalRatio, Date}) {
        field->setColor(ui::clWindow);
    }
}

// ---- Tyre diameter ----------------------------------------------------------------------

void TTireSize::bTDCalcClick(QObject*) {
    TDResult->setText(QString());
    stPercentage->setCaption(QStringLiteral(" "));
    // With the None option the two comparison diameters are emptied before the new size is worked
    // out.
    if (None->Checked()) {
        NewTireD->setText(QString());
        OldTireD->setText(QString());
    }
    ResetTireFieldColors();
    if (cbSectionWidth->Text().isEmpty() || cbAspectRatio->Text().isEmpty() ||
        cbRimDiameter->Text().isEmpty()) {
        TDResult->setText(FillYellow);
        for (ui::TComboBox* box : {cbSectionWidth, cbAspectRatio, cbRimDiameter})
            box->setColor(ui::clYellow);
        return;
    }
    OldTireD->setHint(QStringLiteral("The old tire diameter in inches. e.g. 27.90"));
    NewTireD->setHint(QStringLiteral("The new tire diameter in inches. e.g. 27.1"));
    TDResult->setHint(QStringLiteral("e.g. 25.579 Inches"));

    rt::tryParseFloat(cbSectionWidth->Text(), SectionWidthValue);
    rt::tryParseFloat(cbAspectRatio->Text(), AspectRatioValue);
    rt::tryParseFloat(cbRimDiameter->Text(), RimDiameterValue);

    const long double d = tireDiameterInches(SectionWidthValue, AspectRatioValue, RimDiameterValue);
    TDResult->setText(rt::floatText(d));
    TDResult->setHint(millimetreText(d));
    // The bare number is copied before " Inches" is appended, so the diameter fields receive text
    // that parses as a number later.
    if (OT->Checked()) {
        OldTireD->setText(TDResult->Text());
        OldTireD->setHint(TDResult->Hint());
    }
    if (NT->Checked()) {
        NewTireD->setText(TDResult->Text());
        NewTireD->setHint(TDResult->Hint());
    }
    TDResult->setText(TDResult->Text() + " Inches");
    if (NewTireD->Text().isEmpty() || OldTireD->Text().isEmpty()) return;

    rt::tryParseFloat(NewTireD->Text(), NewDiameterValue);
    rt::tryParseFloat(OldTireD->Text(), OldDiameterValue);
    const float n = NewDiameterValue;
    const float o = OldDiameterValue;
    OldTireD->setHint(millimetreText(rt::roundTo(o, 3)));
    NewTireD->setHint(millimetreText(rt::roundTo(n, 3)));

    const TireHeightChange change = tireHeightChange(n, o);
    // E.g. new 28, old 26.5: "28 Inches is 0.75 Higher", using the new field's text as typed.
    TDResult->setText(tireHeightText(NewTireD->Text(), change));
    // Equal diameters end here, leaving no percentage and the millimetre hint of the worked-out
    // diameter.
    if (change.same) return;
    TDResult->setHint(millimetreText(change.inches));
    // Kept last, after the height line is already set.
    stPercentage->setCaption(tirePercentageText(n, o));
}

// Only the focused box, and only with text, clicks the diameter button; the other two boxes may
// still be empty and get marked yellow by that click.
void TTireSize::recalculateWhileTyping(ui::TComboBox* box) {
    if (box->Focused() && !box->Text().isEmpty()) bTDCalc->Click();
}

void TTireSize::cbSectionWidthChange(QObject*) {
    recalculateWhileTyping(cbSectionWidth);
}
void TTireSize::cbAspectRatioChange(QObject*) {
    recalculateWhileTyping(cbAspectRatio);
}
void TTireSize::cbRimDiameterChange(QObject*) {
    recalculateWhileTyping(cbRimDiameter);
}

// ---- Ratios and speeds ------------------------------------------------------------------

void TTireSize::ratioResult(ui::TControl* third, const QString& thirdText, float& thirdValue,
                            bool oldOverNew) {
    // Shared by four buttons: ERCalc and EQR multiply the original ratio by old/new and new/old,
    // AMCalc the indicated speed by new/old, IMCalc the actual speed by old/new.
    ResetTireFieldColors();
    if (OldTireD->Text().isEmpty() || NewTireD->Text().isEmpty() || thirdText.isEmpty()) {
        ERResult->setText(FillYellow);
        for (ui::TControl* field :
             {static_cast<ui::TControl*>(OldTireD), static_cast<ui::TControl*>(NewTireD), third})
            field->setColor(ui::clYellow);
        return;
    }
    rt::tryParseFloat(OldTireD->Text(), OldDiameterValue);
    rt::tryParseFloat(NewTireD->Text(), NewDiameterValue);
    // The third value lands in the member the caller passes, so ERCalc and EQR share
    // OriginalRatioValue.
    rt::tryParseFloat(thirdText, thirdValue);
    // E.g. old 30, new 25, ratio 3: ERCalc gives 3.6 and EQR 2.5; old 24, new 28, indicated 60:
    // AMCalc gives 70, and IMCalc turns actual 70 back into 60.
    const Ext quotient = oldOverNew ? Ext(OldDiameterValue) / NewDiameterValue
                                    : Ext(NewDiameterValue) / OldDiameterValue;
    ERResult->setText(rt::floatText((quotient * thirdValue).toDouble()));
}

void TTireSize::ERCalcClick(QObject*) {
    ratioResult(cbOriginalRatio, cbOriginalRatio->Text(), OriginalRatioValue, true);
}

void TTireSize::EQRClick(QObject*) {
    ratioResult(cbOriginalRatio, cbOriginalRatio->Text(), OriginalRatioValue, false);
}

void TTireSize::AMCalcClick(QObject*) {
    ratioResult(IndicatedMPH, IndicatedMPH->Text(), IndicatedSpeedValue, false);
}

void TTireSize::IMCalcClick(QObject*) {
    ratioResult(ActualMPH, ActualMPH->Text(), ActualSpeedValue, true);
}

void TTireSize::convertMphToKmh(ui::TEdit* field) {
    // Converts only when the main window exists and its DBL control is checked; an empty field is
    // left alone.
    if (field->Text().isEmpty() || !Main || !Main->DBL->Checked()) return;
    const double mph = rt::variantToDouble(field->Text());
    // E.g. 60 becomes 96.5604; no unit is added to the text.
    field->setText(rt::floatText((Ext(mph) * KmPerMile).toDouble()));
}

void TTireSize::ActualMPHDblClick(QObject*) {
    convertMphToKmh(ActualMPH);
}
void TTireSize::IndicatedMPHDblClick(QObject*) {
    convertMphToKmh(IndicatedMPH);
}

// ---- Dates ------------------------------------------------------------------------------

void TTireSize::markDateField(const QString& message) {
    TDResult2->setText(message);
    Date->setColor(ui::clYellow);
}

void TTireSize::CalcDateClick(QObject*) {
    ResetTireFieldColors();
    const QString code = Date->Text();
    const QString wrongCode = QStringLiteral("Fill the Yellow field(s) e.g. 5004");
    // The code is four characters, week then year: "5004" is week 50 of year 04.
    if (code.size() != 4) {
        markDateField(wrongCode);
        return;
    }
    const int week = rt::parseInt(code.left(2));
    // A signed week or year part names no week of any year.
    if (week < 0 || week > 52) {
        markDateField(wrongCode);
        return;
    }
    const int year = rt::parseInt(code.right(2));
    if (year < 0) {
        markDateField(wrongCode);
        return;
    }
    DateCodeWeek = static_cast<qint16>(week);
    DateCodeYear = static_cast<qint16>(year);
    // DateCodeWeek now becomes a month index: 50 / 4.4444444 = 11.25, truncated to 11, December;
    // week 52 gives 11.7, so the index never passes 11, and week 0 gives January.
    DateCodeWeek = static_cast<qint16>(rt::truncToInt((Ext(DateCodeWeek) / 4.4444444).value()));
    QString century = QStringLiteral("  20");
    // Years 90 to 99 read as 19xx, 10 to 89 as 20xx, and 0 to 9 get "200" before the single digit:
    // "5004" shows "December  2004".
    if (DateCodeYear >= 90)
        century = QStringLiteral("  19");
    else if (DateCodeYear < 10)
        century = QStringLiteral("  200");
    TDResult2->setText(QString::fromLatin1(MonthNames[DateCodeWeek]) + century +
                       rt::intText(DateCodeYear));
}

void TTireSize::WhichDayClick(QObject*) {
    ResetTireFieldColors();
    const QString text = Date->Text();
    // A date text of 8 to 10 characters, such as "1-1-1966" or "10-11-1966", is required before
    // parsing.
    if (text.size() < 8 || text.size() > 10) {
        markDateField(QStringLiteral("Fill the Yellow field(s) e.g. 10-11-1966"));
        return;
    }
    const rt::TDateTime date = rt::parseDate(text);
    TDResult2->setText(text + " = " + QString::fromLatin1(DayNames[rt::dayOfWeek(date) - 1]));
}

// ---- Other windows and the notice -------------------------------------------------------

void TTireSize::OffsetClick(QObject*) {
    if (OC->Visible())
        OC->BringToFront();
    else
        OC->Show();
}

void TTireSize::WarnMouseMove(QObject*, ui::ShiftState, int, int) {
    if (Warn->Caption() != CopyrightCaption) Warn->setCaption(CopyrightCaption);
}

// ---- Code lookups -----------------------------------------------------------------------

void TTireSize::SRbSelect(QObject*) {
    ShowSpeedAndLoadRating();
}
void TTireSize::LIbSelect(QObject*) {
    ShowSpeedAndLoadRating();
}

// Both boxes end here. A speed rating must be chosen for anything to show: a load index alone
// leaves TDResult2 empty, and an invalid load index replaces the speed text with its own message.
void TTireSize::ShowSpeedAndLoadRating() {
    TDResult2->setText(QString());
    const QString rating = SRb->Text();
    if (rating.isEmpty() || rating == QStringLiteral("Tire Speed Rating")) return;
    const int ratingIndex = SRb->ItemIndex();
    if (ratingIndex < 0 || ratingIndex >= SpeedRatingCount) {
        TDResult2->setText(rating + NotValid);
        return;
    }
    TDResult2->setText(QString::fromLatin1(SpeedRatingTexts[ratingIndex]));

    const QString load = LIb->Text();
    if (load.isEmpty() || load == QStringLiteral("Tire Load Index")) return;
    // Unlike the speed rating, the load index is read from the text as a number: "91" gives row 91
    // − 71 = 20.
    const int loadIndex = rt::parseInt(load);
    if (loadIndex < FirstLoadIndex || loadIndex > LastLoadIndex) {
        TDResult2->setText(load + NotValid);
        return;
    }
    TDResult2->setText(TDResult2->Text() +
                       QString::fromLatin1(LoadIndexTexts[loadIndex - FirstLoadIndex]));
}

void TTireSize::cbOriginalRatioKeyDown(QObject*, quint16& Key, ui::ShiftState) {
    if (Key != ui::vk::Return || cbOriginalRatio->Text().isEmpty()) return;
    cbOriginalRatio->setHint(QString());
    // Matched by position: the row is whichever item the box has selected.
    const int item = cbOriginalRatio->ItemIndex();
    // Item 0 is the heading or the ratio of the last lookup, so indices below 1 are refused, as is
    // anything past item 179.
    if (item < 1 || item > RpoAxleCodeCount) {
        cbOriginalRatio->setHint(cbOriginalRatio->Text() + " Is NOT A VALID CHOICE!");
        return;
    }
    const RpoAxleCode& row = RpoAxleCodes[item - 1];
    // The looked-up ratio replaces item 0 and is selected, so the box's text becomes the ratio
    // that ERCalc and EQR parse, and the box's hint becomes the row's hint text.
    cbOriginalRatio->itemsDelete(0);
    cbOriginalRatio->itemsInsert(0, rt::localDecimals(row.ratioText()));
    cbOriginalRatio->setHint(row.hintText());
    cbOriginalRatio->setItemIndex(0);
}
