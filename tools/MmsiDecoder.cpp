/*
 * Turns a nine-digit MMSI into display lines. identifyMmsi reads the digits, picks the type and
 * region or device-kind lines from the first one or two, and names the table and code to look up.
 * findMidRow and findCirmRow search the parsed tables by substring, taking the first match in list
 * order. midCountryLines and cirmManufacturerLines build the blocks that follow. No state is
 * shared; the caller takes the lookup kind and code from identifyMmsi before searching.
 */
#include "tools/MmsiDecoder.h"

#include "runtime/Parse.h"

namespace {

const QString Rule(50, u'-');
// Eleven blanks indent the device kinds under the free-form line.
const QString Indent(11, u' ');
const QString CountryHeading = QStringLiteral("-------------Country ID Info--------------------");

const char* const Regions[] = {
    "Region: Europe", "Region: North and Central America and Caribbean",
    "Region: Asia",   "Region: Oceana",
    "Region: Africa", "Region: South America",
};

}  // namespace

int digitAt(const QString& text, int index) {
    return rt::parseInt(text.mid(index, 1));
}

MmsiIdentity identifyMmsi(const QString& mmsi) {
    int digits[9] = {};
    // All nine digits are read before any branching, so a non-digit anywhere raises the conversion
    // error even when the first digit alone decides the result.
    for (int i = 0; i < 9; ++i) digits[i] = digitAt(mmsi, i);
    const QString mid = mmsi.left(3);

    MmsiIdentity id;
    switch (digits[0]) {
        case 0:
            id.lines << QStringLiteral(
                "Type: Ship group, coast station, or group of coast stations");
            return id;
        case 1:
            id.lines << QStringLiteral("Type: SAR aircraft");
            return id;
        case 8:
            id.lines << QStringLiteral("Type: Handheld VHF transceiver with DSC and GNSS");
            return id;
        case 9:
            break;
        default:
            id.lines << QStringLiteral("Type: MMSI's used by individual ships")
                     << QString::fromLatin1(Regions[digits[0] - 2]);
            id.lookup = MmsiIdentity::Lookup::Country;
            id.code = mid;
            return id;
    }

    id.lines << QStringLiteral("Type: Devices using a free-form number identity:");
    switch (digits[1]) {
        // Any 97x number gets the manufacturer lookup, but only 970, 972 and 974 add a device-kind
        // line. For "974123456" the code is "12", the characters at indices 3 and 4.
        case 7:
            if (mid == QStringLiteral("970"))
                id.lines << Indent + QStringLiteral("Search and Rescue Transponders");
            else if (mid == QStringLiteral("972"))
                id.lines << Indent + QStringLiteral("Man overboard DSC and/or AIS devices");
            else if (mid == QStringLiteral("974"))
                id.lines << Indent +
                                QStringLiteral("406 MHz EPIRBs fitted with an AIS transmitter");
            id.lookup = MmsiIdentity::Lookup::Manufacturer;
            id.code = mmsi.mid(3, 2);
            break;
        case 8:
            id.lines << Indent + QStringLiteral("craft associated with a parent ship");
            break;
        case 9:
            id.lines << Indent + QStringLiteral("navigational aids");
            break;
        default:
            id.lines << QStringLiteral("ID: Unknown or Wrong");
            break;
    }
    return id;
}

const MidRow* findMidRow(const std::vector<MidRow>& table, const QString& mid) {
    for (const MidRow& row : table)
        if (row[MidColumn::Codes].contains(mid)) return &row;
    return nullptr;
}

const CirmRow* findCirmRow(const std::vector<CirmRow>& table, const QString& code) {
    for (const CirmRow& row : table)
        if (row.code.contains(code)) return &row;
    return nullptr;
}

QStringList midCountryLines(const MidRow* row) {
    // Each block opens with an empty line that separates it from the lines before it.
    if (!row)
        return {QString(), CountryHeading,
                QStringLiteral("MMSI Country Code: Not Found! or the code is incorrect")};
    return {QString(),
            CountryHeading,
            QStringLiteral("MMSI Country Code: ") + (*row)[MidColumn::Codes],
            Rule,
            QStringLiteral("Country Name: ") + (*row)[MidColumn::Country],
            Rule,
            QStringLiteral("Sovereignty: ") + (*row)[MidColumn::Sovereignty],
            Rule};
}

QStringList cirmManufacturerLines(const CirmRow& row) {
    return {QString(),
            QStringLiteral("-----------------CIRM ID Info---------------------"),
            QStringLiteral("Manufacturer Code: ") + row.code,
            Rule,
            QStringLiteral("Manufacturer Name: ") + row.name,
            Rule,
            QStringLiteral("Manufacturer Address: ") + row.address,
            Rule,
            QStringLiteral("Date Issued: ") + row.date,
            Rule};
}
