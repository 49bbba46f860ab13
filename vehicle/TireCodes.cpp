/*
 * Holds fixed text tables for tyres and axles: a description for each speed-rating letter, a
 * load-capacity ending for each load index from FirstLoadIndex to LastLoadIndex, and a list of
 * axle codes with their ratios. Each load text begins with " and loads", so it reads as the tail
 * of a longer sentence. The text for index n sits at element n - FirstLoadIndex; the trailing
 * comments give 71 for the first entry and 110 for the last, so index 90 is element 19. Each axle
 * entry carries an item text and may carry its own ratio and hint; when those are null, ratioText
 * and hintText derive both from the item text.
 */
#include "vehicle/TireCodes.h"

// The element order follows the letters in the trailing comments, which run by rising speed rather
// than alphabetically: H comes after U, and the last entry, "(Y)", has no letter of its own. There
// may be no more initializers than SpeedRatingCount; any element beyond them is a null pointer.
const std::array<const char*, SpeedRatingCount> SpeedRatingTexts = {
    "Max Speed 81 mph 130 km/h",                            // M
    "87 mph 140km/h Temporary Spare Tires",                 // N
    "Max Speed 93 mph 150 km/h",                            // P
    "99 mph 160 km/h Studless & Studdable Winter Tires",    // Q
    "106 mph 170 km/h H.D. Light Truck Tires",              // R
    "112 mph 180 km/h Family Sedans & Vans",                // S
    "118 mph 190 km/h Family Sedans & Vans",                // T
    "Max Speed 124 mph 200 km/h",                           // U
    "130 mph 210 km/h Sport Sedans & Coupes",               // H
    "149 mph 240 km/h Sport Sedans, Coupes & Sports Cars",  // V
    "168 mph 270 km/h Exotic Sports Cars",                  // W
    "186 mph 300 km/h Exotic Sports Cars",                  // Y
    "Max Speed in excess of 186 mph,300 km/h",              // (Y)
};

// Load capacities of the standard tyre load-index table, in pounds and kilograms.
const std::array<const char*, LastLoadIndex - FirstLoadIndex + 1> LoadIndexTexts = {
    " and loads 761 Lbs, 345 KG",   // 71
    " and loads 783 Lbs, 355 KG",   // 72
    " and loads 805 Lbs, 365 KG",   // 73
    " and loads 827 Lbs, 375 KG",   // 74
    " and loads 853 Lbs, 387 KG",   // 75
    " and loads 882 Lbs, 400 KG",   // 76
    " and loads 908 Lbs, 412 KG",   // 77
    " and loads 937 Lbs, 425 KG",   // 78
    " and loads 963 Lbs, 437 KG",   // 79
    " and loads 992 Lbs, 450 KG",   // 80
    " and loads 1019 Lbs, 462 KG",  // 81
    " and loads 1047 Lbs, 475 KG",  // 82
    " and loads 1074 Lbs, 487 KG",  // 83
    " and loads 1102 Lbs, 500 KG",  // 84
    " and loads 1135 Lbs, 515 KG",  // 85
    " and loads 1168 Lbs, 530 KG",  // 86
    " and loads 1201 Lbs, 545 KG",  // 87
    " and loads 1235 Lbs, 560 KG",  // 88
    " and loads 1279 Lbs, 580 KG",  // 89
    " and loads 1323 Lbs, 600 KG",  // 90
    " and loads 1356 Lbs, 615 KG",  // 91
    " and loads 1389 Lbs, 630 KG",  // 92
    " and loads 1433 Lbs, 650 KG",  // 93
    " and loads 1477 Lbs, 670 KG",  // 94
    " and loads 1521 Lbs, 690 KG",  // 95
    " and loads 1565 Lbs, 710 KG",  // 96
    " and loads 1609 Lbs, 730 KG",  // 97
    " and loads 1653 Lbs, 750 KG",  // 98
    " and loads 1709 Lbs, 775 KG",  // 99
    " and loads 1764 Lbs, 800 KG",  // 100
    " and loads 1819 Lbs, 825 KG",  // 101
    " and loads 1874 Lbs, 850 KG",  // 102
    " and loads 1929 Lbs, 875 KG",  // 103
    " and loads 1984 Lbs, 900 KG",  // 104
    " and loads 2039 Lbs, 925 KG",  // 105
    " and loads 2094 Lbs, 950 KG",  // 106
    " and loads 2149 Lbs, 975 KG",  // 107
    " and loads 2205 Lbs,1000 KG",  // 108
    " and loads 2271 Lbs,1030 KG",  // 109
    " and loads 2337 Lbs,1060 KG",  // 110
};

// Returns the explicit ratio when one is given, otherwise a ratio cut from the item text.
// Two-speed axles such as FA1 carry "4.88 6.94", so both ratios survive. Codes repeat with
// different ratios (FH4 appears three times, GH4 four times), so a code alone does not pick out
// one entry.
QString RpoAxleCode::ratioText() const {
    if (ratio) return QString::fromLatin1(ratio);
    // Takes four characters from position 4, which is where the ratio sits in a text shaped like
    // "F16 2.53 Front"; that gives "2.53". This assumes a three-character code, one space and a
    // four-character ratio.
    return itemText().mid(4, 4);
}

QString RpoAxleCode::hintText() const {
    // Entries such as "FH6 3.64  Front" and "GN9 4.11Rear" carry their own hint, which spaces the
    // text normally.
    if (hint) return QString::fromLatin1(hint);
    QString text = itemText();
    // Example: "F17 2.84 Trans axle" becomes "F17 2.84 Trans Axle". Texts without that phrase come
    // back unchanged, as "HJ3 4.75" does.
    text.replace(QStringLiteral("Trans axle"), QStringLiteral("Trans Axle"));
    return text;
}

// "HO4" and "HO6" are written with the letter O.
const std::array<RpoAxleCode, RpoAxleCodeCount> RpoAxleCodes = {{
    {"F16 2.53 Front"},
    {"F17 2.84 Trans axle"},
    {"F18 2.65 Front"},
    {"F25 3.32 Front"},
    {"F29 2.41 Front"},
    {"F36 2.19 Front"},
    {"F45 2.93 Front"},
    {"F47 2.73 Front"},
    {"F57 3.15 Front"},
    {"F62 2.39 Trans axle"},  // 10
    {"F67 3.19 Front"},
    {"F68 3.45 Trans axle"},
    {"F75 3.18 Trans axle"},
    {"F77 3.73 Trans axle"},
    {"F79 2.97 Trans axle"},
    {"F82 3.23 Trans axle"},
    {"F83 3.05 Trans axle"},
    {"F90 2.73 Front"},
    {"FA0 5.77 Rear"},
    {"FA1 4.88/6.94 Rear 2-speed", "4.88 6.94", "FA1 4.88/6.94 Rear Speed, Pick one"},  // 20
    {"FA2 4.88/6.94 Rear 2-speed", "4.88 6.94", "FA2 4.88/6.94 Rear Speed, Pick one"},  // 21
    {"FH4 3.94 Front"},
    {"FH4 4.29 Front"},
    {"FH4 3.03 Front"},
    {"FH5 2.81 Trans axle"},
    {"FH6 3.64  Front", "3.64", "FH6 3.64 Front"},  // 26
    {"FH7 4.12 Trans axle"},
    {"FH8 2.40 Front"},
    {"FH9 2.60 Trans axle"},
    {"FJ1 4.18 Front"},  // 30
    {"FJ2 3.74 Front"},
    {"FJ3 3.35 Trans axle"},
    {"FJ4 4.53 Front"},
    {"FJ5 4.19 Front"},
    {"FJ7 4.56 Front"},
    {"FP0 3.62 Front"},
    {"FP0 2.55 Trans axle"},
    {"FP1 2.26  Front", "2.26", "FP1 2.26 Front"},  // 38
    {"FP1 2.72 Trans axle"},
    {"FP2 3.58 Trans axle"},  // 40
    {"FP3 2.73 Trans axle"},
    {"FP4 2.69 Trans axle"},
    {"FP7 3.73 Trans axle"},
    {"FP8 3.29 Front"},
    {"FP8 3.54 Trans axle"},
    {"FP9 3.55 Trans axle"},
    {"FQ2 3.48 Trans axle"},
    {"FQ3 2.86 Trans axle"},
    {"FQ4 3.57 Trans axle"},
    {"FQ8 2.96 Trans axle"},  // 50
    {"FQ9 3.21 Trans axle"},
    {"FR2 2.93 Trans axle"},
    {"FR3 3.69 Trans axle"},
    {"FR6 3.84 Trans axle"},
    {"FR7 3.95 Trans axle"},
    {"FR8 4.17 Front"},
    {"FR9 3.29 Trans axle"},
    {"FV0 3.67 Trans axle"},
    {"FV1 3.72 Trans axle"},
    {"FV2 4.18 Trans axle"},  // 60
    {"FV3 3.11 Trans axle"},
    {"FV4 3.71 Trans axle"},
    {"FV5 4.19 Trans axle"},
    {"FV6 4.24 Trans axle"},
    {"FV7 4.29 Trans axle"},
    {"FV8 4.31 Trans axle"},
    {"FV9 4.53 Trans axle"},
    {"FW2 3.06 Trans axle"},
    {"FW3 2.33 Front"},
    {"FW3 4.02 Trans axle", "4.02", "FW3 4.02 Trans Axle "},  // 70
    {"FW4 3.36 Front"},
    {"FW4 3.89 Trans axle"},
    {"FW5 4.10 Trans axle"},
    {"FW6 2.14 Front"},
    {"FW6 3.42 Trans axle"},
    {"FW7 3.83 Trans axle"},
    {"FW8 1.99 Front"},
    {"FW8 4.28 Trans axle"},
    {"FW9 3.43 Trans axle"},
    {"FX1 3.94 Trans axle"},  // 80
    {"FX2 2.66 Front 1984-1985"},
    {"FX2 3.91 Front 1995-2002"},
    {"FX4 3.65 Trans axle"},
    {"FX8 3.61 Trans axle"},
    {"FY1 3.63 Trans axle"},
    {"FY3 3.79 Trans axle"},
    {"FY5 3.52 Trans axle"},
    {"G44 3.07 Rear"},
    {"G72 2.14 Rear"},
    {"G75 3.62 Rear"},  // 90
    {"G84 3.70 Rear"},
    {"G90 3.15 Rear"},
    {"G91 6.83 Rear"},
    {"GH0 3.54 Rear"},
    {"GH4 3.55 Rear"},
    {"GH4 2.29 Rear"},
    {"GH4 2.77 Rear"},
    {"GH4 2.28 Rear"},
    {"GH7 2.73 Rear"},
    {"GJ1 5.38 Rear"},  // 100
    {"GJ2 5.13 Rear"},
    {"GK7 4.78 Rear"},
    {"GK8 4.33 Rear"},
    {"GK9 4.63 Rear"},
    {"GL0 5.13 Rear"},
    {"GL3 6.17 Rear"},
    {"GM1 2.59 Rear"},
    {"GM2 3.44 Rear"},
    {"GM3 3.45 Rear"},
    {"GM4 3.67 Rear"},  // 110
    {"GM5 3.89 Rear"},
    {"GM6 4.22 Rear"},
    {"GM7 3.68 Rear"},
    {"GM8 2.56 Rear"},
    {"GN9 4.11Rear", "4.11", "GN9 4.11 Rear"},  // 115
    {"GS4 2.70 Rear"},
    {"GS8 3.94 Trans axle"},
    {"GT4 3.73 Rear"},
    {"GT5 4.10 Rear"},
    {"GT6 4.19 Trans axle"},  // 120
    {"GT7 3.33 Rear"},
    {"GT8 4.10 Rear"},
    {"GU1 2.41 Rear"},
    {"GU2 2.73 Rear"},
    {"GU3 2.93 Rear"},
    {"GU4 3.08 Rear"},
    {"GU5 3.23 Rear"},
    {"GU6 3.42 Rear"},
    {"GU7 2.77 Rear"},
    {"GU8 3.90 Rear"},  // 130
    {"GU9 3.91 Rear"},
    {"GV0 3.55 Rear"},
    {"GV2 5.83 Rear"},
    {"GV3 3.57 Rear"},
    {"GV4 3.36 Rear"},
    {"GV5 3.82 Rear"},
    {"GV7 4.05 Rear"},
    {"GV8 2.72 Rear"},
    {"GV9 4.25 Rear"},
    {"GW4 3.31 Rear"},  // 140
    {"GW6 3.27 Rear"},
    {"GW9 2.93 Rear"},
    {"GX3 3.33 Trans axle"},
    {"GX4 3.75 Rear"},
    {"GX5 4.09 Rear"},
    {"GX6 3.53 Rear"},
    {"GX8 3.74 Trans axle"},
    {"GY2 4.30 Rear"},
    {"GY3 4.29 Trans axle"},
    {"GY4 4.53 Rear"},  // 150
    {"GY5 3.65 Front"},
    {"GY7 4.18 Trans axle"},
    {"GY9 4.31 Rear"},
    {"H42 6.17 Rear"},
    {"H43 5.43 Rear"},
    {"HA3 5.29 Rear"},
    {"HA5 4.63 Rear"},
    {"HC2 4.27 Rear"},
    {"HC4 4.56 Rear"},
    {"HC7 5.13 Rear"},  // 160
    {"HC8 3.21 Rear"},
    {"HC9 5.13 Rear"},
    {"HD1 5.53 Rear"},
    {"HE3 3.07 Rear"},
    {"HE4 3.40 Rear"},
    {"HF7 4.56 Rear"},
    {"HF8 4.88 Rear"},
    {"HJ1 4.55 Rear"},
    {"HJ2 5.86 Rear"},
    {"HJ3 4.75"},  // 170
    {"HJ4 6.50 Rear"},
    {"HJ5 5.57 Rear"},
    {"HJ6 4.78 Rear"},
    {"HJ7 4.88 Rear"},
    {"HK1 2.87 Rear"},
    {"HK3 6.14 Rear"},
    {"HK9 5.86 Rear"},
    {"HO4 4.11 Rear"},
    {"HO6 4.63 Rear"},
}};
