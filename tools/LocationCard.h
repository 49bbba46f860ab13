/*
 * Declares the location card window: one labeled edit per location field, a check box for EU
 * membership and an image for the flag, arranged in three group boxes. bindComponents registers
 * each of these controls and the FormShow handler with the binder, and FormShow hands the refill
 * to FillLocationCard.
 */
#pragma once

#include "ui/ExtCtrls.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

// The details of the last IP geolocation, filled from LocationRecord each time it is shown.
class TfLC : public ui::Window {
public:
    explicit TfLC(QWidget* owner);

    ui::TGroupBox* gbMain;
    ui::TGroupBox* gbLocation;
    ui::TGroupBox* gbGraphics;
    ui::TLabeledEdit* eIP;
    ui::TLabeledEdit* eType;
    ui::TLabeledEdit* eContinentCode;
    ui::TLabeledEdit* eContinentName;
    ui::TLabeledEdit* eCountryCode;
    ui::TLabeledEdit* eRegion_Code;
    ui::TLabeledEdit* eCountryName;
    ui::TLabeledEdit* eRegionName;
    ui::TLabeledEdit* eCity;
    ui::TLabeledEdit* eZip;
    ui::TLabeledEdit* eLatitude;
    ui::TLabeledEdit* eLongitude;
    ui::TLabeledEdit* eGeonameID;
    ui::TLabeledEdit* eCapital;
    ui::TLabeledEdit* eLangCode;
    ui::TLabeledEdit* eLangName;
    ui::TLabeledEdit* eLangNative;
    ui::TLabeledEdit* eCallingCode;
    ui::TLabeledEdit* eCountryFlagEmoji;
    ui::TLabeledEdit* eCountryFlagEmojiUnicode;
    ui::TLabeledEdit* eTimeZone;
    ui::TCheckBox* cbIs_Eu;
    ui::TImage* iCountryFlag;

    void FormShow(QObject* Sender);
    void FillLocationCard();

protected:
    void bindComponents(ui::Binder& b) override;
};

extern TfLC* fLC;
