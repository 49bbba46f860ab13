/*
 * Diameter arithmetic of the tyre window, worked in rt::Ext from the floats the window parses.
 * Height and percentage both take diameterChange, an unsigned difference, and carry the direction
 * apart, in the higher flag or in the leading sign.
 */
#include "vehicle/TireDiameter.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Rounding.h"

using rt::Ext;

namespace {

// The larger diameter less the smaller.
Ext diameterChange(float newDiameter, float oldDiameter) {
    return newDiameter > oldDiameter ? Ext(newDiameter) - oldDiameter
                                     : Ext(oldDiameter) - newDiameter;
}

}  // namespace

long double tireDiameterInches(float sectionWidth, float aspectRatio, float rimDiameter) {
    // E.g. 225/60 on 16: 2 × 225 × 60 / 2540 = 10.62992, plus 16 gives 26.630.
    return rt::roundTo((Ext(2) * sectionWidth * aspectRatio / 2540 + rimDiameter).value(), 3);
}

QString millimetreText(long double inches) {
    return rt::floatText((Ext(inches) * 25.4).value()) + " mm";
}

TireHeightChange tireHeightChange(float newDiameter, float oldDiameter) {
    if (newDiameter == oldDiameter) return {true, false, 0};
    const Ext change = diameterChange(newDiameter, oldDiameter);
    return {false, newDiameter > oldDiameter, rt::roundTo((change / 2).value(), 3)};
}

QString tireHeightText(const QString& newDiameterText, const TireHeightChange& change) {
    if (change.same) return QStringLiteral(" Same Height");
    return newDiameterText + " Inches is " + rt::floatText(change.inches) +
           (change.higher ? " Higher" : " Lower");
}

QString tirePercentageText(float newDiameter, float oldDiameter) {
    const bool higher = newDiameter > oldDiameter;
    // Divides by the smaller diameter: new 28, old 24 gives 4 / 24 × 100 = 16.67, rounded and
    // shown as " + 16.7%".
    const Ext percent =
        diameterChange(newDiameter, oldDiameter) / (higher ? oldDiameter : newDiameter) * 100;
    return (higher ? " + " : " - ") + rt::floatText(rt::roundTo(percent.value(), 1)) + "%";
}
