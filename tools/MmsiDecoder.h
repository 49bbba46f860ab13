#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The decoding of maritime radio identities (MMSI): what the leading digits tell, and the
// lines of the country and manufacturer blocks found in the ITU's table of MIDs and the CIRM
// list of manufacturer IDs. The tables are those the maritime window parses from its lists.

// Column indices of a MID row.
struct MidColumn {
    static constexpr int Country = 0;
    static constexpr int Sovereignty = 1;
    static constexpr int Codes = 2;
};
using MidRow = std::array<QString, 3>;

// One manufacturer of the CIRM list of manufacturer IDs.
struct CirmRow {
    QString code;
    QString name;
    QString address;
    QString date;
};

// Reads one character of an identity number as a decimal digit; anything else raises the run
// time's conversion error naming the character.
int digitAt(const QString& text, int index);

// What the leading digits of a nine-character MMSI tell: the type line, the region or device
// kind lines, and the table to look a part of the number up in.
struct MmsiIdentity {
    enum class Lookup { None, Country, Manufacturer };
    QStringList lines;
    Lookup lookup = Lookup::None;
    QString code;  // the three MID digits, or the two digits of the manufacturer code
};

// Reads the nine characters of an MMSI (trimmed, nine long) as digits, from the first to the
// last; the first that is not a digit raises the run time's conversion error naming it.
MmsiIdentity identifyMmsi(const QString& mmsi);

// The first row whose codes text contains the MID, or nullptr.
const MidRow* findMidRow(const std::vector<MidRow>& table, const QString& mid);
// The first row whose code text contains the code, or nullptr.
const CirmRow* findCirmRow(const std::vector<CirmRow>& table, const QString& code);

// The country block of a row found, or the not-found block for nullptr.
QStringList midCountryLines(const MidRow* row);
// The manufacturer block of a row found.
QStringList cirmManufacturerLines(const CirmRow& row);
