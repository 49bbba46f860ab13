#pragma once

#include <QByteArray>
#include <QStringList>

#include "TestSupport.h"
#include "ui/ComCtrls.h"
#include "ui/StdCtrls.h"

// Pickers in the forms the windows use: a pattern of their own, the locale's short date
// ("M/d/yyyy" in the tests), the time ("h:nn:ss AMPM"); and one with the day last, one with
// literals at both ends; all showing the given date and time.
inline QByteArray pickersAt(const QString& isoDateTime) {
    QByteArray json = R"({
      "class": "TPickerProbe", "name": "PickerProbe", "ClientWidth": 300,
      "ClientHeight": 150,
      "controls": [
        {"class": "TEdit", "name": "eOther", "Left": 5, "Top": 5, "Width": 100,
         "Height": 21, "TabOrder": 0},
        {"class": "TDateTimePicker", "name": "dtpDate", "Left": 5, "Top": 30, "Width": 140,
         "Height": 21, "DateTime": "@", "Format": "dd-MM-yyyy", "TabOrder": 1,
         "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpShort", "Left": 5, "Top": 55, "Width": 140,
         "Height": 21, "DateTime": "@", "TabOrder": 2, "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpTime", "Left": 5, "Top": 80, "Width": 140,
         "Height": 21, "DateTime": "@", "Kind": "dtkTime", "TabOrder": 3,
         "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpDayLast", "Left": 5, "Top": 105,
         "Width": 140, "Height": 21, "DateTime": "@", "Format": "yyyy-MM-dd",
         "TabOrder": 4, "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpFramed", "Left": 150, "Top": 30,
         "Width": 140, "Height": 21, "DateTime": "@", "Format": "[dd-MM-yyyy]",
         "TabOrder": 5, "OnChange": "dtpChange"}
      ]})";
    return json.replace('@', isoDateTime.toLatin1());
}

// A window of date pickers for the picker tests, from a definition of class "TPickerProbe"
// named "PickerProbe": another field to leave the pickers for (eOther), the pickers dtpDate,
// dtpTime and dtpFramed (more may be found by name), and the texts their OnChange saw.
class PickerWindow : public qvtest::JsonWindow {
public:
    explicit PickerWindow(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TPickerProbe"), QStringLiteral("PickerProbe")) {
        load(json);
    }
    ui::TEdit* eOther = nullptr;
    ui::TDateTimePicker* dtpDate = nullptr;
    ui::TDateTimePicker* dtpTime = nullptr;
    ui::TDateTimePicker* dtpFramed = nullptr;
    // The picker's text each time its OnChange fires.
    QStringList changes;
    void dtpChange(QObject* sender) {
        changes << static_cast<ui::TDateTimePicker*>(sender)->Text();
    }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eOther);
        QV_CONTROL(b, dtpDate);
        QV_CONTROL(b, dtpTime);
        QV_CONTROL(b, dtpFramed);
        QV_HANDLER(b, dtpChange);
    }
};
