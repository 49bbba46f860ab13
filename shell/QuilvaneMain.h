#pragma once

#include "ui/StdCtrls.h"
#include "ui/Window.h"

// Globals the calculators share.
extern QString AppVersion;  // "1.5.3.61", empty when the version block cannot be read
extern const QString CopyrightCaption;
extern QString ExeFolder;  // the program's folder, ending in "/"

// Fills AppVersion from the version block of the program file at path.
void ReadFileVersion(const QString& path);

// The launcher: the version in its caption, three vehicle windows and the hub behind picture
// buttons, and the two options MW and DBL below the visible area until a double click on the
// background grows the window.
class TMain : public ui::Window {
public:
    explicit TMain(QWidget* owner);

    ui::TSpeedButton* TireSizeB;
    ui::TSpeedButton* Carb;
    ui::TSpeedButton* GForce;
    ui::TSpeedButton* bVC;
    ui::TCheckBox* MW;
    ui::TCheckBox* DBL;

    void TireSizeBClick(QObject* Sender);
    void CarbClick(QObject* Sender);
    void GForceClick(QObject* Sender);
    void bVCClick(QObject* Sender);
    void FormDblClick(QObject* Sender);

    static constexpr int ShortHeight = 130;
    static constexpr int TallHeight = 165;

protected:
    void bindComponents(ui::Binder& b) override;

private:
    void showVehicleWindow(ui::Window* target);
};

extern TMain* Main;
