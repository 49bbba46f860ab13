#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "ui/ComboBox.h"
#include "ui/ExtCtrls.h"
#include "ui/Grids.h"
#include "ui/StdCtrls.h"
#include "ui/Window.h"

class QNetworkAccessManager;

// The slots of LocationRecord, in the order the geolocation service writes its reply.
namespace LocationField {
enum : int {
    IP,
    Type,
    ContinentCode,
    ContinentName,
    CountryCode,
    CountryName,
    RegionCode,
    RegionName,
    City,
    Zip,
    Latitude,
    Longitude,
    GeonameID,
    Capital,
    LangCode,
    LangName,
    LangNative,
    CountryFlag,
    CountryFlagEmoji,
    CountryFlagEmojiUnicode,
    CallingCode,
    IsEu,
    TimeZone,  // computed from the longitude
    Count
};
}

// The texts of the last geolocation reply with status 200.
extern std::array<QString, LocationField::Count> LocationRecord;

// Everything the prayer times take besides the date: methods, custom-method values,
// location and time zone, with the city database and IP geolocation to fill the location.
class TfSettings : public ui::Window {
public:
    explicit TfSettings(QWidget* owner);
    ~TfSettings() override;

    ui::TPageControl* pcSettings;
    ui::TTabSheet* tsPrayerSettings;
    ui::TGroupBox* GroupBox1;
    ui::TLabeledEdit* eDM;
    ui::TLabeledEdit* eMM;
    ui::TLabeledEdit* eIM;
    ui::TLabeledEdit* eFA;
    ui::TLabeledEdit* eMA;
    ui::TLabeledEdit* eIA;
    ui::TLabeledEdit* eTimeZone;
    ui::TCheckBox* cbRoundTZ;
    ui::TComboBox* cbCalcMethod;
    ui::TComboBox* cbAsrJuristicMethod;
    ui::TComboBox* cbHighLatsMethod;
    ui::TEdit* eLatitude;
    ui::TSpeedButton* sbManCalc;
    ui::TEdit* eLongitude;
    ui::TComboBox* cbCountry;
    ui::TComboBox* cbCity;
    ui::TButton* bDetect;
    ui::TSpeedButton* sbLC;
    ui::TButton* bLoadCity;
    ui::TStringGrid* sgCity;

    void bLoadCityClick(QObject* Sender);
    void sgCityDblClick(QObject* Sender);
    void sbManCalcClick(QObject* Sender);
    void cbCalcMethodChange(QObject* Sender);
    void cbAsrJuristicMethodChange(QObject* Sender);
    void cbHighLatsMethodChange(QObject* Sender);
    void bDetectClick(QObject* Sender);
    void sbLCClick(QObject* Sender);

    void QueryCitiesOfCountry(const QString& country);
    void QueryCityOfCountry(const QString& country, const QString& city);
    // The time zone of a longitude text; reports a bad text and gives "0".
    QString TimeZoneFromLongitude(const QString& longitude);
    // Handles the geolocation reply: its status code and body, UTF-8 JSON as received.
    void NHTTPReqRequestCompleted(int statusCode, const QByteArray& body);
    static void ResetLocationRecord();

    // The selected item of a combo box, empty when none is selected.
    static QString selectedItem(const ui::TComboBox* box);

    // The database file the connection opens, and whether opening it asks for a login first.
    const QString& databasePath() const { return databasePath_; }
    bool loginPrompt() const { return loginPrompt_; }
    const QString& connectionName() const { return connectionName_; }
    bool detecting() const { return detecting_; }

    // How long the whole geolocation exchange may take from the request, in milliseconds.
    int geolocationTimeoutMs = 15000;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    // Load Location with these texts: the cities of the country, or the one city of it.
    void loadLocation(const QString& country, const QString& city);
    // The geolocation request and its reply; errors of the exchange are thrown.
    void detectLocation();
    void runCityQuery(const QString& statement, const QStringList& values);
    // Makes the connection to the city database when first needed and opens it unless open.
    bool openConnection();
    void showCityRows(const QList<QStringList>& rows);
    void sizeCityColumns();

    QString connectionName_;
    QString databasePath_;
    bool loginPrompt_ = false;
    bool detecting_ = false;
    // The texts of a Load Location pressed while Detect waits, run when the request has ended.
    struct CityLoad {
        QString country;
        QString city;
    };
    std::optional<CityLoad> loadAfterDetect_;
    QNetworkAccessManager* network_ = nullptr;
};

extern TfSettings* fSettings;
