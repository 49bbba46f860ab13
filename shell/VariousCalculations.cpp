/*
 * Builds the hub from its definition and binds one control and one click handler per row of a
 * static table. Each row pairs a button name with a function that returns the global pointer of
 * the window to toggle. The binder fills buttons_ by name, and button() reads that map afterwards.
 */
#include "shell/VariousCalculations.h"

#include "converters/Dim.h"
#include "converters/Distance.h"
#include "converters/FlowMass.h"
#include "converters/FuelInjectorConverter.h"
#include "converters/Mass.h"
#include "converters/Percentage.h"
#include "converters/Pressure.h"
#include "converters/RingS.h"
#include "converters/Speed.h"
#include "converters/TemperatureConversion.h"
#include "converters/Time.h"
#include "converters/Volume.h"
#include "tools/GPS.h"
#include "tools/IPConverter.h"
#include "tools/Maritime.h"
#include "tools/PasswordCalc.h"
#include "tools/PrayerTimes.h"
#include "vehicle/FuelInjectorFlowCalculator.h"
#include "vehicle/HeaderDimensions.h"
#include "vehicle/HorsePowerGain.h"
#include "vehicle/IFR.h"
#include "vehicle/IdealShiftPoints.h"
#include "vehicle/PotentialSpeed.h"
#include "vehicle/QuarterMile.h"
#include "vehicle/VEC.h"
#include "vehicle/offset.h"

// Global pointer to the hub; start-up hands this variable to createForm.
TVCalc* VCalc = nullptr;

// A capture-less lambda converts to a plain function pointer, so the static table can name globals
// that are still null when it is first built.
#define QV_TARGET(pointer) []() -> ui::Window* { return pointer; }

const std::vector<TVCalc::Entry>& TVCalc::entries() {
    // Window pointers are read at the moment of the press.
    static const std::vector<Entry> table = {
        {"bPS", QV_TARGET(VPS)},
        {"bFIC", QV_TARGET(FIFC)},
        {"bHPG", QV_TARGET(HPG)},
        {"bFIV", QV_TARGET(FIVC)},
        {"bSP", QV_TARGET(SP)},
        {"bFIFC", QV_TARGET(IFRf)},
        {"bET", QV_TARGET(ET)},
        {"bPR", QV_TARGET(PR)},
        {"bVEC", QV_TARGET(VEF)},
        {"bTC", QV_TARGET(TC)},
        {"bTime", QV_TARGET(TimeF)},
        {"bMass", QV_TARGET(MassF)},
        {"bVelocity", QV_TARGET(VelocityF)},
        {"bDistance", QV_TARGET(DistanceF)},
        {"bFM", QV_TARGET(FlowM)},
        {"bWO", QV_TARGET(OC)},
        {"bVol", QV_TARGET(Vol)},
        {"bDim", QV_TARGET(DimW)},
        {"bHeaderD", QV_TARGET(fHeaderDimensions)},
        {"bPercentage", QV_TARGET(fPercentage)},
        {"bRingS", QV_TARGET(fRingS)},
        {"bGPSCoord", QV_TARGET(fGPS)},
        {"bPassCalc", QV_TARGET(fPasswordCalc)},
        {"bMaritime", QV_TARGET(fMaritime)},
        {"bPrayerTimes", QV_TARGET(fMPT)},
        {"bIPConverter", QV_TARGET(fIPConverter)},
    };
    return table;
}

TVCalc::TVCalc(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVCalc"), QStringLiteral("VariousCalculations")) {
    loadDefinition();
}

void TVCalc::bindComponents(ui::Binder& b) {
    for (const Entry& e : entries()) {
        const QString name = QString::fromLatin1(e.button);
        // operator[] adds the name as a key before the binder receives that slot.
        b.control(name, buttons_[name]);
        ui::Window* (*target)() = e.target;
        // The handler name appends "Click", so "bPS" binds "bPSClick"; the lambda keeps the
        // function, not the window pointer.
        b.handler(name + QStringLiteral("Click"), [target](QObject*) { toggle(target()); });
    }
}

ui::TButton* TVCalc::button(const QString& name) const {
    const auto it = buttons_.find(name);
    // An unknown name yields nullptr without adding a key to the map.
    return it == buttons_.end() ? nullptr : it->second;
}

void TVCalc::toggle(ui::Window* target) {
    // No bringing to front: a covered window is hidden by the press.
    if (target) target->setVisible(!target->Visible());
}
