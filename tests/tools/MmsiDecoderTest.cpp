/*
 * Tests of the MMSI decoder and its two lookup tables. identifyMmsi turns a nine-character number
 * into text lines, a lookup kind (none, country or manufacturer) and the code to look up. A
 * non-digit anywhere in the number raises rt::EConvertError, whose message names the first such
 * character. findMidRow and findCirmRow return a pointer into the table they are given, or
 * nullptr. midCountryLines and cirmManufacturerLines build the text blocks from a found row, and
 * midCountryLines also builds the not-found block. Most cases are table rows fed to parameterized
 * tests, each carrying a name field.
 */
#include <gtest/gtest.h>

#include "TableRows.h"
#include "runtime/Errors.h"
#include "tools/MmsiDecoder.h"

namespace {

using Lookup = MmsiIdentity::Lookup;

// Shared first line of every row whose MMSI starts with a digit from 2 to 7; the second line names
// the region.
const QString Ships = QStringLiteral("Type: MMSI's used by individual ships");
const QString FreeForm = QStringLiteral("Type: Devices using a free-form number identity:");
// Eleven blanks go before the kind that follows the FreeForm line, for example "Search and Rescue
// Transponders" for 970.
const QString Indent(11, u' ');
// Fifty dashes: the separator line that follows each entry in the country and manufacturer blocks.
const QString Rule(50, u'-');

// ---- The leading digits -----------------------------------------------------------------

struct IdentityRow {
    const char* name;
    const char* mmsi;
    QStringList lines;
    Lookup lookup;
    const char* code;
};
QVTEST_PRINTS_NAME(IdentityRow);

// The digits choose the case, for example "970011234": 97 marks a free-form device, the third
// digit 0 names the transponder kind, and characters 4 and 5 ("01") are the manufacturer code. A
// leading 2 to 7 instead takes the first three digits as the country code.
const IdentityRow identityRows[] = {
    {"coast station",
     "011234567",
     {"Type: Ship group, coast station, or group of coast stations"},
     Lookup::None,
     ""},
    {"SAR aircraft", "111234567", {"Type: SAR aircraft"}, Lookup::None, ""},
    {"ship in Europe", "211123456", {Ships, "Region: Europe"}, Lookup::Country, "211"},
    {"ship in the Americas",
     "366123456",
     {Ships, "Region: North and Central America and Caribbean"},
     Lookup::Country,
     "366"},
    {"ship in Asia", "412123456", {Ships, "Region: Asia"}, Lookup::Country, "412"},
    {"ship in Oceania", "503123456", {Ships, "Region: Oceana"}, Lookup::Country, "503"},
    {"ship in Africa", "630123456", {Ships, "Region: Africa"}, Lookup::Country, "630"},
    {"ship in South America",
     "710123456",
     {Ships, "Region: South America"},
     Lookup::Country,
     "710"},
    {"handheld",
     "812345678",
     {"Type: Handheld VHF transceiver with DSC and GNSS"},
     Lookup::None,
     ""},
    {"search and rescue transponder",
     "970011234",
     {FreeForm, Indent + "Search and Rescue Transponders"},
     Lookup::Manufacturer,
     "01"},
    {"man overboard device",
     "972461234",
     {FreeForm, Indent + "Man overboard DSC and/or AIS devices"},
     Lookup::Manufacturer,
     "46"},
    {"EPIRB with AIS",
     "974981234",
     {FreeForm, Indent + "406 MHz EPIRBs fitted with an AIS transmitter"},
     Lookup::Manufacturer,
     "98"},
    {"another 97x names no kind", "971011234", {FreeForm}, Lookup::Manufacturer, "01"},
    {"craft of a parent ship",
     "981234567",
     {FreeForm, Indent + "craft associated with a parent ship"},
     Lookup::None,
     ""},
    {"navigational aid", "991234567", {FreeForm, Indent + "navigational aids"}, Lookup::None, ""},
    {"another free-form digit", "951234567", {FreeForm, "ID: Unknown or Wrong"}, Lookup::None, ""},
};

class MmsiLeadingDigits : public testing::TestWithParam<IdentityRow> {};

TEST_P(MmsiLeadingDigits, TellTheKindAndTheLookup) {
    const IdentityRow& row = GetParam();
    // The MMSI goes in as Latin-1 text; the test passes no separate length or digit check.
    const MmsiIdentity id = identifyMmsi(QString::fromLatin1(row.mmsi));
    EXPECT_EQ(id.lines, row.lines);
    EXPECT_EQ(id.lookup, row.lookup);
    // The code is empty whenever the lookup kind is None.
    EXPECT_EQ(id.code, QString::fromLatin1(row.code));
}

INSTANTIATE_TEST_SUITE_P(Rows, MmsiLeadingDigits, testing::ValuesIn(identityRows),
                         qvtest::RowName{});

struct NonDigitRow {
    const char* name;
    const char* mmsi;
    const char* message;
};
QVTEST_PRINTS_NAME(NonDigitRow);

// Each message names the first offending character, even when a second one follows ("2A111234B"
// names 'A') and even inside the manufacturer-code digits.
const NonDigitRow nonDigitRows[] = {
    {"last character", "21112345A", "'A' is not a valid integer value"},
    {"the first non-digit is named", "2A111234B", "'A' is not a valid integer value"},
    {"in the manufacturer code", "9701x1234", "'x' is not a valid integer value"},
    {"a sign", "+11123456", "'+' is not a valid integer value"},
    {"a blank inside", "2111 3456", "' ' is not a valid integer value"},
};

class MmsiNonDigit : public testing::TestWithParam<NonDigitRow> {};

TEST_P(MmsiNonDigit, IsTheConversionError) {
    const NonDigitRow& row = GetParam();
    // Only rt::EConvertError is caught, so any other exception type fails the test through gtest.
    // A call that returns normally is reported by ADD_FAILURE.
    try {
        identifyMmsi(QString::fromLatin1(row.mmsi));
        ADD_FAILURE() << "no error";
    } catch (const rt::EConvertError& e) {
        EXPECT_EQ(e.message(), QString::fromLatin1(row.message));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, MmsiNonDigit, testing::ValuesIn(nonDigitRows), qvtest::RowName{});

// ---- The tables -------------------------------------------------------------------------

const std::vector<MidRow> mids = {
    {"Adelie Land ", " France ", " 501"},
    {"Germany (Federal Republic of) ", "", " 211,218"},
    {"Bonaire; Sint Eustatius and Saba ", " Netherlands (Kingdom of the) ", " 306"},
    {"Curaçao ", " Netherlands (Kingdom of the) ", " 306"},
};

// row indexes mids; -1 means the lookup must return nullptr.
struct MidRowCase {
    const char* name;
    const char* mid;
    int row;  // -1: none
};
QVTEST_PRINTS_NAME(MidRowCase);

// One case a line, kept as laid out.
// clang-format off
const MidRowCase midCases[] = {
    {"the first row", "501", 0},
    {"the first of a row's codes", "211", 1},
    {"a later code of a row", "218", 1},
    {"the first of the rows that list a code", "306", 2},
    {"a code no row lists", "200", -1},
};
// clang-format on

class MidLookup : public testing::TestWithParam<MidRowCase> {};

TEST_P(MidLookup, FindsTheFirstRowListingTheCode) {
    const MidRowCase& c = GetParam();
    // The result is compared as a pointer, so the lookup must return the element of mids itself
    // and not a copy of it. Code 306 is listed in rows 2 and 3, and only the first of them counts.
    const MidRow* found = findMidRow(mids, QString::fromLatin1(c.mid));
    EXPECT_EQ(found, c.row < 0 ? nullptr : &mids[c.row]);
}

INSTANTIATE_TEST_SUITE_P(Rows, MidLookup, testing::ValuesIn(midCases), qvtest::RowName{});

// The blocks as the memo shows them, one line a line.
// clang-format off
TEST(MmsiBlocks, CountryOfARowFound) {
    // The stored leading blank of " 211,218" gives two blanks after "Code:". The trailing blank of
    // the country name stays, and an empty sovereignty leaves just "Sovereignty: ".
    EXPECT_EQ(midCountryLines(&mids[1]), (QStringList{
        "",
        "-------------Country ID Info--------------------",
        "MMSI Country Code:  211,218",
        Rule,
        "Country Name: Germany (Federal Republic of) ",
        Rule,
        "Sovereignty: ",
        Rule}));
    // mid(2) skips the blank and header lines already checked for the row above.
    EXPECT_EQ(midCountryLines(&mids[0]).mid(2), (QStringList{
        "MMSI Country Code:  501",
        Rule,
        "Country Name: Adelie Land ",
        Rule,
        "Sovereignty:  France ",
        Rule}));
}
// clang-format on

TEST(MmsiBlocks, CountryNotFound) {
    // The not-found block stops after the code line, with no Rule lines.
    EXPECT_EQ(midCountryLines(nullptr),
              (QStringList{"", "-------------Country ID Info--------------------",
                           "MMSI Country Code: Not Found! or the code is incorrect"}));
}

// Manufacturer codes are two-character strings, matched as text.
const std::vector<CirmRow> makers = {
    {"00", "Not used reserved for approvals and trials", " ", ""},
    {"01", "Jotron AS", "Jotron address", "28 April 2009"},
    {"80", "Tian Jin 712 Communications & broadcasting Co Ltd", " \tTianjin", " \t10 October 2012"},
};

TEST(MmsiBlocks, ManufacturerLookup) {
    EXPECT_EQ(findCirmRow(makers, QStringLiteral("01")), &makers[1]);
    EXPECT_EQ(findCirmRow(makers, QStringLiteral("80")), &makers[2]);
    // A code that no row lists gives nullptr.
    EXPECT_EQ(findCirmRow(makers, QStringLiteral("02")), nullptr);
}

// clang-format off
TEST(MmsiBlocks, ManufacturerFoundKeepsItsTextsAsStored) {
    // The address and date keep their leading blank and tab exactly as stored in the row.
    EXPECT_EQ(cirmManufacturerLines(makers[2]), (QStringList{
        "",
        "-----------------CIRM ID Info---------------------",
        "Manufacturer Code: 80",
        Rule,
        "Manufacturer Name: Tian Jin 712 Communications & broadcasting Co Ltd",
        Rule,
        "Manufacturer Address:  \tTianjin",
        Rule,
        "Date Issued:  \t10 October 2012",
        Rule}));
}
// clang-format on

}  // namespace
