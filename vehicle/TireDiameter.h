#pragma once

#include <QString>

// The arithmetic of the tyre window's diameter button: the diameter of a size code and how a
// new tyre stands against an old one. Every step is worked in checked extended precision from
// the single-precision numbers the window parses, so a diameter of 0 raises the run time's
// division error where the window shows it.

// The overall diameter in inches of a tyre of section width (millimetres), aspect ratio
// (percent) and rim diameter (inches): 2 × width × aspect / 2540 + rim, rounded to three
// decimals.
long double tireDiameterInches(float sectionWidth, float aspectRatio, float rimDiameter);

// A length in inches as the millimetres of a hint, not rounded again: "649.7066 mm".
QString millimetreText(long double inches);

// How much higher or lower a new tyre stands than an old one: half the change of diameter,
// rounded to three decimals.
struct TireHeightChange {
    bool same = false;  // equal diameters: no height and no percentage
    bool higher = false;
    long double inches = 0;
};
TireHeightChange tireHeightChange(float newDiameter, float oldDiameter);

// The result line of a comparison: " Same Height", or the new diameter's text followed by
// " Inches is 0.698 Higher" (or "Lower").
QString tireHeightText(const QString& newDiameterText, const TireHeightChange& change);

// The change between two different diameters in percent of the smaller tyre, rounded to one
// decimal: " + 5.5%" when the new tyre is larger, " - 5.5%" when it is smaller. The window asks
// for it after it has shown the height, as it is the step that divides by a diameter.
QString tirePercentageText(float newDiameter, float oldDiameter);
