#pragma once

#include <QString>

#include "ui/StdCtrls.h"
#include "ui/Window.h"

// One IPv4 address in its dotted, integer, hexadecimal and binary forms, with its 6to4 and
// IPv4-mapped IPv6 addresses. The first non-empty of the four source fields is converted.
class TfIPConverter : public ui::Window {
public:
    explicit TfIPConverter(QWidget* owner);

    ui::TLabeledEdit* leIP4;
    ui::TLabeledEdit* leIntIP;
    ui::TLabeledEdit* leHex;
    ui::TLabeledEdit* leBin;
    ui::TLabeledEdit* leIP6S;
    ui::TLabeledEdit* leIP6L;
    ui::TButton* bConvert;

    void bConvertClick(QObject* Sender);
    void ResetIpFieldColors();
    void ComputeIpForms();

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // The window's own message for an address it cannot read.
    static void showIpError();
    // The dotted address of the integer, hexadecimal or binary source; false when the source
    // holds no IPv4 address (the window's message has been shown then).
    bool dottedFromInteger(QString& dotted);
    bool dottedFromHex(QString& dotted);
    bool dottedFromBinary(QString& dotted);

    qint64 octets_[4] = {0, 0, 0, 0};
    qint64 address_ = 0;
    QString addressText_;
    QString hexText_;
};

extern TfIPConverter* fIPConverter;
