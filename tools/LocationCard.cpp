/*
 * Copies the current entries of LocationRecord into the location card's controls. FormShow calls
 * FillLocationCard, which writes every text box from its LocationField slot and then sets the EU
 * box and the time zone. Nothing is written back to the record, and the flag image is not touched
 * here.
 */
#include "tools/LocationCard.h"

#include "runtime/Parse.h"
#include "tools/PrayerTimesSettings.h"

TfLC* fLC = nullptr;

TfLC::TfLC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfLC"), QStringLiteral("LocationCard")) {
    loadDefinition();
}

void TfLC::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, gbMain);
    QV_CONTROL(b, gbLocation);
    QV_CONTROL(b, gbGraphics);
    QV_CONTROL(b, eIP);
    QV_CONTROL(b, eType);
    QV_CONTROL(b, eContinentCode);
    QV_CONTROL(b, eContinentName);
    QV_CONTROL(b, eCountryCode);
    QV_CONTROL(b, eRegion_Code);
    QV_CONTROL(b, eCountryName);
    QV_CONTROL(b, eRegionName);
    QV_CONTROL(b, eCity);
    QV_CONTROL(b, eZip);
    QV_CONTROL(b, eLatitude);
    QV_CONTROL(b, eLongitude);
    QV_CONTROL(b, eGeonameID);
    QV_CONTROL(b, eCapital);
    QV_CONTROL(b, eLangCode);
    QV_CONTROL(b, eLangName);
    QV_CONTROL(b, eLangNative);
    QV_CONTROL(b, eCallingCode);
    QV_CONTROL(b, eCountryFlagEmoji);
    QV_CONTROL(b, eCountryFlagEmojiUnicode);
    QV_CONTROL(b, eTimeZone);
    QV_CONTROL(b, cbIs_Eu);
    QV_CONTROL(b, iCountryFlag);
    QV_HANDLER(b, FormShow);
}

void TfLC::FormShow(QObject*) {
    FillLocationCard();
}

void TfLC::FillLocationCard() {
    using namespace LocationField;
    // Each box is paired with its LocationField slot; a new field needs a control, its binding and
    // a row in this list.
    const std::pair<ui::TLabeledEdit*, int> boxes[] = {
        {eIP, IP},
        {eType, Type},
        {eContinentCode, ContinentCode},
        {eContinentName, ContinentName},
        {eCountryCode, CountryCode},
        {eRegion_Code, RegionCode},
        {eCountryName, CountryName},
        {eRegionName, RegionName},
        {eCity, City},
        {eZip, Zip},
        {eLatitude, Latitude},
        {eLongitude, Longitude},
        {eGeonameID, GeonameID},
        {eCapital, Capital},
        {eLangCode, LangCode},
        {eLangName, LangName},
        {eLangNative, LangNative},
        {eCallingCode, CallingCode},
        {eCountryFlagEmoji, CountryFlagEmoji},
        {eCountryFlagEmojiUnicode, CountryFlagEmojiUnicode},
    };
    // Every box is rewritten on each call, so the card shows the record as it stands at that
    // moment.
    for (const auto& [box, slot] : boxes) box->setText(LocationRecord[slot]);
    // A null "is_eu" says nothing about Europe: the box stays clear.
    const QString isEu = LocationRecord[IsEu];
    // The box is checked only when the text is not the "(empty)" marker and also parses as true.
    cbIs_Eu->setChecked(isEu != QStringLiteral("(empty)") && rt::parseBool(isEu));
    eTimeZone->setText(LocationRecord[TimeZone]);
}
