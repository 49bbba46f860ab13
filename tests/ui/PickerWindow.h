#pragma once

#include <QByteArray>
#include <QStringList>

#include "TestSupport.h"
#include "ui/ComCtrls.h"
#include "ui/StdCtrls.h"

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
