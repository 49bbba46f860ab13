#include "shell/QuilvaneMain.h"

#include <QCoreApplication>
#include <QDir>

#include "runtime/FloatText.h"
#include "shell/VariousCalculations.h"
#include "ui/VersionInfo.h"
#include "vehicle/AirVolumetric.h"
#include "vehicle/CenterOfGravity.h"
#include "vehicle/TireSize.h"

QString AppVersion;
const QString CopyrightCaption = QStringLiteral("\u00A9 2004-2021 Quilvane Works");
QString ExeFolder;

TMain* Main = nullptr;

void ReadFileVersion(const QString& path) {
    const QString version = ui::readFileVersion(path);
    // An unreadable version leaves AppVersion as it was, so a later failed read does not clear it.
    if (!version.isEmpty()) AppVersion = version;
}

TMain::TMain(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TMain"), QStringLiteral("QuilvaneMain")) {
    loadDefinition();
    ReadFileVersion(QCoreApplication::applicationFilePath());
    setCaption(QStringLiteral("Quilvane v ") + AppVersion + QStringLiteral(" ") + CopyrightCaption);
    // The options row sits below the visible area until the background is double-clicked.
    setHeight(ShortHeight);
    // The database login's file dialog starts in the current folder, as Qt's does by default.
    ExeFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // The separator is appended only when it is missing; a root folder, for example, already ends
    // in one.
    if (!ExeFolder.endsWith(QDir::separator())) ExeFolder += QDir::separator();
}

void TMain::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, TireSizeB);
    QV_CONTROL(b, Carb);
    QV_CONTROL(b, GForce);
    QV_CONTROL(b, bVC);
    QV_CONTROL(b, MW);
    QV_CONTROL(b, DBL);
    QV_HANDLER(b, TireSizeBClick);
    QV_HANDLER(b, CarbClick);
    QV_HANDLER(b, GForceClick);
    QV_HANDLER(b, bVCClick);
    QV_HANDLER(b, FormDblClick);
}

void TMain::showVehicleWindow(ui::Window* target) {
    if (!MW->Checked()) {
        for (ui::Window* w : {static_cast<ui::Window*>(TireSize), static_cast<ui::Window*>(AirVol),
                              static_cast<ui::Window*>(COG)}) {
            // Windows not yet created (null) are skipped, and so is the target, so it is never
            // hidden just before Show.
            if (w && w != target) w->Hide();
        }
    }
    // A null target still hides the other windows but shows nothing.
    if (!target) return;
    target->Show();
    target->BringToFront();
}

void TMain::TireSizeBClick(QObject*) {
    showVehicleWindow(TireSize);
}
void TMain::CarbClick(QObject*) {
    showVehicleWindow(AirVol);
}
void TMain::GForceClick(QObject*) {
    showVehicleWindow(COG);
}

void TMain::bVCClick(QObject*) {
    // Does nothing while the hub window does not exist.
    if (!VCalc) return;
    VCalc->setVisible(!VCalc->Visible());
}

void TMain::FormDblClick(QObject*) {
    // Any height other than ShortHeight counts as tall, so a window of any other height shrinks.
    // Each branch makes 36 setHeight calls, one pixel at a time from 130 to 165 or back.
    if (Height() == ShortHeight) {
        for (int h = ShortHeight; h <= TallHeight; ++h) setHeight(h);
    } else {
        for (int h = TallHeight; h >= ShortHeight; --h) setHeight(h);
    }
    // The hint shows the final height, 165 after growing or 130 after shrinking.
    setHint(rt::intText(Height()));
}
