/*
 * Creates every window through the shared application's createForm, giving each call the global
 * pointer variable for that window. The calls run one after another in a fixed order. If one
 * throws, the remaining windows are not created and the exception passes to the caller.
 */
#include "shell/WindowTable.h"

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
#include "shell/About.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "tools/GPS.h"
#include "tools/IPConverter.h"
#include "tools/LocationCard.h"
#include "tools/Maritime.h"
#include "tools/PasswordCalc.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "ui/Application.h"
#include "vehicle/AirVolumetric.h"
#include "vehicle/CenterOfGravity.h"
#include "vehicle/FuelInjectorFlowCalculator.h"
#include "vehicle/HeaderDimensions.h"
#include "vehicle/HorsePowerGain.h"
#include "vehicle/IFR.h"
#include "vehicle/IdealShiftPoints.h"
#include "vehicle/PotentialSpeed.h"
#include "vehicle/QuarterMile.h"
#include "vehicle/TireSize.h"
#include "vehicle/VEC.h"
#include "vehicle/offset.h"

void CreateAllWindows() {
    ui::Application& app = ui::application();
    app.createForm(Main);
    // TireSize, AirVol and COG have no row in the hub's table, and neither do Main, AboutF,
    // fSettings and fLC.
    app.createForm(TireSize);
    app.createForm(AirVol);
    app.createForm(COG);
    app.createForm(OC);
    app.createForm(VPS);
    // The hub is created before most of the windows its table names; its handlers read those
    // pointers at each press, so windows made after it are still found.
    app.createForm(VCalc);
    app.createForm(FIFC);
    app.createForm(FIVC);
    app.createForm(HPG);
    app.createForm(TC);
    app.createForm(SP);
    app.createForm(ET);
    app.createForm(PR);
    app.createForm(IFRf);
    app.createForm(VEF);
    // After all windows are created, start-up brings this one to the front if it is already
    // visible.
    app.createForm(AboutF);
    app.createForm(TimeF);
    app.createForm(MassF);
    app.createForm(DistanceF);
    app.createForm(FlowM);
    app.createForm(Vol);
    app.createForm(DimW);
    app.createForm(fHeaderDimensions);
    app.createForm(fPercentage);
    app.createForm(fGPS);
    app.createForm(fRingS);
    app.createForm(fMaritime);
    app.createForm(fPasswordCalc);
    app.createForm(VelocityF);
    app.createForm(fSettings);
    app.createForm(fLC);
    app.createForm(fMPT);
    app.createForm(fIPConverter);
}
