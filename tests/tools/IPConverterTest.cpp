/*
 * Drives the IP converter window through its four source fields and the Convert button, then reads
 * all six fields and their colours. The fixture retypes every source, empty or not, and clicks
 * Convert. Parameterised suites cover conversion from the dotted form, from the integer, hex and
 * binary forms, inputs the window rejects with its own message, and inputs whose runtime
 * conversion error reaches the error dialog. The last test converts a spread of addresses each way
 * and pipes one JSON line per address to Python's ipaddress module for an independent check.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include "TestSupport.h"
#include "tools/IPConverter.h"

namespace {

using qvtest::joined;
using ui::TLabeledEdit;

// The whole text is compared, line breaks included, against the window's message for a rejected
// source.
const QString IpError =
    QStringLiteral("IP Error (0)\nMake sure your IP is valid!\ne.g 23.206.124.235");

class IPConverterTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        w = create(fIPConverter);
        // The window is shown and active so that focus changes and Tab presses in the tab-order
        // test reach it.
        qvtest::showAndActivate(w);
    }

    // Fills the four source fields as typed (an empty text empties the field) and converts.
    void convert(const QString& ip4, const QString& integer = {}, const QString& hex = {},
                 const QString& binary = {}) {
        // Every source is retyped, even with an empty text. This way a value left by an earlier
        // convert cannot decide which field the window reads.
        qvtest::retype(w->leIP4, ip4);
        qvtest::retype(w->leIntIP, integer);
        qvtest::retype(w->leHex, hex);
        qvtest::retype(w->leBin, binary);
        qvtest::click(w->bConvert);
    }
    void convertFrom(TLabeledEdit* source, const QString& text) {
        // Only the chosen field gets the text and the other three are emptied, which leaves it as
        // the one source the window can read.
        convert(source == w->leIP4 ? text : QString(), source == w->leIntIP ? text : QString(),
                source == w->leHex ? text : QString(), source == w->leBin ? text : QString());
    }

    QList<TLabeledEdit*> edits() const {
        // The order matters. texts and painted join in this order, and the rejection test indexes
        // the first four entries as the sources.
        return {w->leIP4, w->leIntIP, w->leHex, w->leBin, w->leIP6S, w->leIP6L};
    }
    std::string texts() const {
        QStringList t;
        for (TLabeledEdit* e : edits()) t << e->Text();
        // The parts are joined with " | ", as the colour lists compared below and the split in the
        // rejection test show.
        return joined(t);
    }
    // The names of the fields in the given colour.
    std::string painted(ui::TColor color) const {
        QStringList names;
        // The tests expect clYellow on the field that was read and clWindow on every other field.
        for (TLabeledEdit* e : edits())
            if (e->Color() == color) names << e->Name();
        return joined(names);
    }

    TfIPConverter* w = nullptr;
};

TEST_F(IPConverterTest, StartTextsAndHints) {
    EXPECT_EQ(w->Caption(), QStringLiteral("IP Converter"));
    EXPECT_EQ(w->ClientWidth(), 212);
    EXPECT_EQ(w->ClientHeight(), 203);
    // At start only the dotted field holds a sample address. The other five stay empty until the
    // first Convert.
    EXPECT_EQ(texts(), joined({"195.226.228.72", "", "", "", "", ""}));
    QStringList hints, textHints, labels;
    for (TLabeledEdit* e : edits()) {
        hints << e->Hint();
        textHints << e->TextHint();
        labels << e->EditLabel()->Caption();
    }
    EXPECT_EQ(joined(labels),
              joined({"IPv4:", "Integer:", "Hex:", "Binary:", "IPv6 6in4:", "IPv6:"}));
    EXPECT_EQ(joined(hints), joined({"IP4", "Integer IP", "Hex IP", "Binary IP", "6in4 Address",
                                     "IPv4-mapped Address"}));
    EXPECT_EQ(joined(textHints), joined({"IPv4 Address", "Integer IP", "Hex IP", "Binary IP",
                                         "6in4 Address", "IPv4-mapped Address"}));
}

TEST_F(IPConverterTest, TabOrderAndEditableFields) {
    EXPECT_EQ(w->bConvert->Caption(), QStringLiteral("Convert"));
    for (TLabeledEdit* e : edits()) {
        EXPECT_FALSE(e->ReadOnly()) << e->Name().toStdString();
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft) << e->Name().toStdString();
        EXPECT_TRUE(e->EditLabel()->Font()->Style().contains(QStringLiteral("fsBold")))
            << e->Name().toStdString();
    }
    QList<QWidget*> order;
    for (TLabeledEdit* e : edits()) order << e;
    order << w->bConvert;
    qvtest::focus(order.front());
    // Starting from the first field, each Tab must land on the next widget in the list. ASSERT
    // stops at the first wrong step, because every later step would start from the wrong widget.
    for (qsizetype i = 1; i < order.size(); ++i) {
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
}

// ---------------------------------------------------------------- from the dotted form

struct DottedRow {
    const char* name;
    QString dotted;
    QStringList forms;  // integer, hex, binary, 6to4, mapped
};

QVTEST_PRINTS_NAME(DottedRow);

class IPFromDotted : public IPConverterTest, public ::testing::WithParamInterface<DottedRow> {};

TEST_P(IPFromDotted, WritesEveryOtherForm) {
    const DottedRow& row = GetParam();
    convertFrom(w->leIP4, row.dotted);
    EXPECT_TRUE(dialogs.calls.empty());
    // The dotted text stays exactly as typed, blanks and leading zeros included, and the five
    // outputs follow from it.
    EXPECT_EQ(texts(), joined(QStringList{row.dotted} + row.forms));
    // Only the field read from turns yellow. The outputs written this time stay clWindow.
    EXPECT_EQ(painted(ui::clYellow), "leIP4");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, IPFromDotted,
    ::testing::Values(
        DottedRow{"Default", "195.226.228.72",
                  {"3286426696", "C3E2E448", "11000011.11100010.11100100.01001000",
                   "2002:C3E2:E448:0:0:0:0:0", "0:0:0:0:0:ffff:C3E2:E448"}},
        DottedRow{"SevenHexDigits", "10.0.0.1",
                  {"167772161", "A000001", "00001010.00000000.00000000.00000001",
                   "2002:A00:0001:0:0:0:0:0", "0:0:0:0:0:ffff:A00:0001"}},
        DottedRow{"EightsEverywhere", "8.8.8.8",
                  {"134744072", "8080808", "00001000.00001000.00001000.00001000",
                   "2002:808:0808:0:0:0:0:0", "0:0:0:0:0:ffff:808:0808"}},
        DottedRow{"LeadingZerosAndBlanksStayAsTyped", " 010.000.000.001 ",
                  {"167772161", "A000001", "00001010.00000000.00000000.00000001",
                   "2002:A00:0001:0:0:0:0:0", "0:0:0:0:0:ffff:A00:0001"}},
        DottedRow{"FirstOctetZero", "0.1.2.3",
                  {"66051", "10203", "00000000.00000001.00000010.00000011",
                   "2002:1:0203:0:0:0:0:0", "0:0:0:0:0:ffff:1:0203"}},
        DottedRow{"AllZero", "0.0.0.0",
                  {"0", "0", "00000000.00000000.00000000.00000000", "2002:0:0000:0:0:0:0:0",
                   "0:0:0:0:0:ffff:0:0000"}},
        DottedRow{"AllOnes", "255.255.255.255",
                  {"4294967295", "FFFFFFFF", "11111111.11111111.11111111.11111111",
                   "2002:FFFF:FFFF:0:0:0:0:0", "0:0:0:0:0:ffff:FFFF:FFFF"}},
        DottedRow{"HexOctet", "$C3.226.228.72",
                  {"3286426696", "C3E2E448", "11000011.11100010.11100100.01001000",
                   "2002:C3E2:E448:0:0:0:0:0", "0:0:0:0:0:ffff:C3E2:E448"}}),
    qvtest::RowName{});
// clang-format on

// ---------------------------------------------------------------- from the other sources

struct SourceRow {
    const char* name;
    const char* source;  // field name
    QString text;
    QStringList forms;  // dotted, integer, hex, binary
};

QVTEST_PRINTS_NAME(SourceRow);

class IPFromSource : public IPConverterTest, public ::testing::WithParamInterface<SourceRow> {};

// The rows show several accepted inputs: an integer with leading zeros is read as decimal, a $
// prefix is read as hex, and lower-case hex is rewritten in upper case. Binary is accepted with
// groups shorter than eight digits or with no dots at all.
TEST_P(IPFromSource, WritesTheDottedFormFirst) {
    const SourceRow& row = GetParam();
    // Rows name the source by object name, and the ASSERT catches a row that names no existing
    // field.
    auto* source = w->findChild<TLabeledEdit*>(QString::fromLatin1(row.source));
    ASSERT_NE(source, nullptr);
    convertFrom(source, row.text);
    EXPECT_TRUE(dialogs.calls.empty());
    // Only the four sources are compared here. The IPv6 forms are covered by the dotted suite.
    EXPECT_EQ(joined({w->leIP4->Text(), w->leIntIP->Text(), w->leHex->Text(), w->leBin->Text()}),
              joined(row.forms));
    // The field typed into is the one painted yellow, even though the dotted field is written as
    // well.
    EXPECT_EQ(painted(ui::clYellow), row.source);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, IPFromSource,
    ::testing::Values(
        SourceRow{"IntegerMax", "leIntIP", "4294967295",
                  {"255.255.255.255", "4294967295", "FFFFFFFF", "11111111.11111111.11111111.11111111"}},
        SourceRow{"IntegerZero", "leIntIP", "0",
                  {"0.0.0.0", "0", "0", "00000000.00000000.00000000.00000000"}},
        SourceRow{"IntegerLeadingZerosAreDecimal", "leIntIP", "0167772161",
                  {"10.0.0.1", "167772161", "A000001", "00001010.00000000.00000000.00000001"}},
        SourceRow{"IntegerInHexNotation", "leIntIP", "$A000001",
                  {"10.0.0.1", "167772161", "A000001", "00001010.00000000.00000000.00000001"}},
        SourceRow{"HexSevenDigits", "leHex", "A000001",
                  {"10.0.0.1", "167772161", "A000001", "00001010.00000000.00000000.00000001"}},
        SourceRow{"HexLowerCaseIsRewritten", "leHex", "c3e2e448",
                  {"195.226.228.72", "3286426696", "C3E2E448", "11000011.11100010.11100100.01001000"}},
        SourceRow{"BinaryDotted", "leBin", "11000011.11100010.11100100.01001000",
                  {"195.226.228.72", "3286426696", "C3E2E448", "11000011.11100010.11100100.01001000"}},
        SourceRow{"BinaryShortGroups", "leBin", " 1010.0.0.1 ",
                  {"10.0.0.1", "167772161", "A000001", "00001010.00000000.00000000.00000001"}},
        SourceRow{"BinaryOneRun", "leBin", "1010000000000000000000000001",
                  {"10.0.0.1", "167772161", "A000001", "00001010.00000000.00000000.00000001"}}),
    qvtest::RowName{});
// clang-format on

// ---------------------------------------------------------------- the window's message

struct RejectRow {
    const char* name;
    const char* source;
    QString text;
};

QVTEST_PRINTS_NAME(RejectRow);

class IPRejects : public IPConverterTest, public ::testing::WithParamInterface<RejectRow> {};

TEST_P(IPRejects, ShowTheMessageAndKeepTheOutputs) {
    const RejectRow& row = GetParam();
    // A valid conversion first fills all six fields, giving the IPv6 outputs a known text that the
    // rejection must leave alone.
    convert(QStringLiteral("8.8.8.8"));
    const std::string before = texts();
    auto* source = w->findChild<TLabeledEdit*>(QString::fromLatin1(row.source));
    ASSERT_NE(source, nullptr);
    // Clearing here makes the count below see only what the rejected input produced.
    dialogs.clear();
    convertFrom(source, row.text);

    // Exactly one ShowMessage call is expected, so a rejection appears as a message rather than in
    // the error dialog.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, ui::DialogCall::Kind::ShowMessage);
    EXPECT_EQ(dialogs.calls[0].text.toStdString(), IpError.toStdString());
    EXPECT_EQ(painted(ui::clYellow), row.source);
    QStringList others;
    for (TLabeledEdit* e : edits())
        if (e != source) others << e->Name();
    EXPECT_EQ(painted(ui::clWindow), joined(others));
    // Only the sources the conversion emptied differ from before.
    QStringList expected = QString::fromStdString(before).split(QStringLiteral(" | "));
    for (int i = 0; i < 4; ++i) expected[i] = edits()[i] == source ? row.text : QString();
    EXPECT_EQ(texts(), joined(expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, IPRejects,
    ::testing::Values(
        RejectRow{"ThreeParts", "leIP4", "195.226.228"},
        RejectRow{"FiveParts", "leIP4", "195.226.228.72.1"},
        RejectRow{"EmptyPart", "leIP4", "195..228.72"},
        RejectRow{"NotANumber", "leIP4", "195.226.x.72"},
        RejectRow{"BlankBeforePoint", "leIP4", "195 .226.228.72"},
        RejectRow{"OctetAbove255", "leIP4", "195.226.228.256"},
        RejectRow{"NegativeOctet", "leIP4", "-1.226.228.72"},
        RejectRow{"IntegerAboveRange", "leIntIP", "4294967296"},
        RejectRow{"NegativeInteger", "leIntIP", "-1"},
        RejectRow{"HexNineDigits", "leHex", "C3E2E448F"},
        RejectRow{"HexTenDigits", "leHex", "C3E2E448FF"},
        RejectRow{"BinaryOnlyFilled", "leBin", "2"},
        RejectRow{"BinaryThreeGroups", "leBin", "1.1.1"},
        RejectRow{"BinaryNineDigitGroup", "leBin", "100000000.0.0.1"},
        RejectRow{"BinaryThirtyThreeDigits", "leBin", "100000000000000000000000000000000"}),
    qvtest::RowName{});
// clang-format on

// ---------------------------------------------------------------- the run time's errors

struct ErrorRow {
    const char* name;
    const char* source;
    QString text;
    QString error;
};

QVTEST_PRINTS_NAME(ErrorRow);

class IPErrors : public IPConverterTest, public ::testing::WithParamInterface<ErrorRow> {};

// These inputs pass the window's own checks and fail in the integer conversion, so the text comes
// from the runtime rather than from IpError. The rows show hex reported with a $ prefix, such as
// '$G2' for C3G2E448, and a six-character hex reported as just '$'.
TEST_P(IPErrors, ReachTheErrorDialog) {
    const ErrorRow& row = GetParam();
    convert(QStringLiteral("8.8.8.8"));
    const std::string outputs = joined({w->leIP6S->Text(), w->leIP6L->Text()});
    auto* source = w->findChild<TLabeledEdit*>(QString::fromLatin1(row.source));
    ASSERT_NE(source, nullptr);
    dialogs.clear();
    convertFrom(source, row.text);
    // errors() holds the error-dialog texts. The size check after it confirms that no other dialog
    // call was made.
    EXPECT_EQ(joined(dialogs.errors()), joined({row.error}));
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(painted(ui::clYellow), row.source);
    // The dotted field, emptied by convertFrom, stays empty. The IPv6 outputs from the setup
    // conversion survive.
    EXPECT_EQ(w->leIP4->Text(), QString());
    EXPECT_EQ(joined({w->leIP6S->Text(), w->leIP6L->Text()}), outputs);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, IPErrors,
    ::testing::Values(
        ErrorRow{"HexSixCharacters", "leHex", "C3E2E4", "'$' is not a valid integer value."},
        ErrorRow{"HexNotHex", "leHex", "C3G2E448", "'$G2' is not a valid integer value."},
        ErrorRow{"IntegerNotANumber", "leIntIP", "12a", "'12a' is not a valid integer value."},
        ErrorRow{"IntegerTrailingBlank", "leIntIP", "12 ", "'12 ' is not a valid integer value."}),
    qvtest::RowName{});
// clang-format on

TEST_F(IPConverterTest, AllSourcesEmptyResetsTheColoursOnly) {
    convert(QStringLiteral("8.8.8.8"));
    ASSERT_EQ(painted(ui::clYellow), "leIP4");
    const std::string outputs = joined({w->leIP6S->Text(), w->leIP6L->Text()});
    // The dotted field holds only blanks and the other three sources are empty. Convert then shows
    // nothing, paints every field clWindow and leaves the outputs as they were.
    convert(QStringLiteral("  "));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(painted(ui::clWindow), "leIP4 | leIntIP | leHex | leBin | leIP6S | leIP6L");
    EXPECT_EQ(joined({w->leIP6S->Text(), w->leIP6L->Text()}), outputs);
}

TEST_F(IPConverterTest, DottedFieldWinsWhileItHoldsText) {
    convert(QStringLiteral("10.0.0.1"), QStringLiteral("134744072"), QStringLiteral("8080808"));
    EXPECT_EQ(w->leIntIP->Text(), QStringLiteral("167772161"));
    EXPECT_EQ(painted(ui::clYellow), "leIP4");
}

// ---------------------------------------------------------------- outside check

// Addresses at the edges of the forms (leading zero digits, seven hexadecimal digits) and a
// spread of others from a fixed sequence.
QStringList checkAddresses() {
    QStringList list{"0.0.0.0",   "0.0.0.1",         "0.1.2.3",        "0.255.255.255",
                     "1.0.0.0",   "10.0.0.1",        "15.255.255.255", "16.0.0.0",
                     "127.0.0.1", "172.16.254.1",    "192.168.0.255",  "195.226.228.72",
                     "8.8.8.8",   "255.255.255.255", "224.0.0.251",    "100.64.0.0"};
    // A fixed start value for an xorshift sequence, so the 48 extra addresses are the same on
    // every run and a failure can be reproduced.
    quint32 x = 2463534242u;
    for (int i = 0; i < 48; ++i) {
        // The shifts 13, 17 and 5 form one xorshift step, and quint32 makes the left shifts wrap
        // at 32 bits.
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Each state is split into four bytes, most significant first, which become the dotted
        // octets.
        list << QStringLiteral("%1.%2.%3.%4")
                    .arg(x >> 24)
                    .arg((x >> 16) & 0xFF)
                    .arg((x >> 8) & 0xFF)
                    .arg(x & 0xFF);
    }
    return list;
}

// The script reads one JSON object per line and prints the address followed by ok or by the names
// of the failed checks. The IPv6 forms must be written out in eight groups with no ::, and each
// reverse conversion must give back the dotted text. A null fromHex is accepted only for addresses
// below 1 << 24.
const char* checkScript = R"PY(
import ipaddress, json, sys
for line in sys.stdin:
    r = json.loads(line)
    ip = ipaddress.IPv4Address(r["dotted"])
    n = int(ip)
    bad = []
    if r["int"] != str(n): bad.append("int")
    if r["hex"] != format(n, "X"): bad.append("hex")
    if r["binary"] != ".".join(format(b, "08b") for b in ip.packed): bad.append("binary")
    for key in ("sixtofour", "mapped"):
        if "::" in r[key] or len(r[key].split(":")) != 8: bad.append(key + " not in full")
    try:
        six = ipaddress.IPv6Address(r["sixtofour"])
        if six != ipaddress.IPv6Address((0x2002 << 112) | (n << 80)) or six.sixtofour != ip:
            bad.append("sixtofour")
    except ValueError:
        bad.append("sixtofour unreadable")
    try:
        mapped = ipaddress.IPv6Address(r["mapped"])
        if mapped != ipaddress.IPv6Address("::ffff:" + str(ip)) or mapped.ipv4_mapped != ip:
            bad.append("mapped")
    except ValueError:
        bad.append("mapped unreadable")
    # Fewer than seven hexadecimal digits (first octet 0) do not convert back.
    if r["fromHex"] is None:
        if n >= 1 << 24: bad.append("fromHex missing")
    elif r["fromHex"] != str(ip): bad.append("fromHex")
    for key in ("fromInt", "fromBinary"):
        if r[key] != str(ip): bad.append(key)
    print(r["dotted"], " ".join(bad) if bad else "ok")
)PY";

TEST_F(IPConverterTest, FormsAgreeWithPythonsIpaddress) {
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The test fails, rather than skips, when python3 cannot be found.
    ASSERT_FALSE(python.isEmpty()) << "python3 is not on PATH (scripts/setup.sh installs it)";

    QByteArray rows;
    QStringList expected;
    for (const QString& dotted : checkAddresses()) {
        // The forward conversion from the dotted form comes first, and its outputs feed each
        // reverse conversion.
        convertFrom(w->leIP4, dotted);
        QJsonObject r{{"dotted", dotted},
                      {"int", w->leIntIP->Text()},
                      {"hex", w->leHex->Text()},
                      {"binary", w->leBin->Text()},
                      {"sixtofour", w->leIP6S->Text()},
                      {"mapped", w->leIP6L->Text()}};
        // These texts are copied now because the reverse conversions below overwrite the fields.
        const QString integer = w->leIntIP->Text(), hex = w->leHex->Text(),
                      binary = w->leBin->Text();
        convertFrom(w->leIntIP, integer);
        r.insert(QStringLiteral("fromInt"), w->leIP4->Text());
        // Clearing here makes the error check below see only the hex conversion.
        dialogs.clear();
        convertFrom(w->leHex, hex);
        if (hex.size() < 7) {
            EXPECT_EQ(joined(dialogs.errors()), "'$' is not a valid integer value.")
                << hex.toStdString();
            r.insert(QStringLiteral("fromHex"), QJsonValue::Null);
        } else {
            r.insert(QStringLiteral("fromHex"), w->leIP4->Text());
        }
        convertFrom(w->leBin, binary);
        r.insert(QStringLiteral("fromBinary"), w->leIP4->Text());
        // Compact JSON with one object per line matches the script's line-by-line reading of
        // stdin.
        rows += QJsonDocument(r).toJson(QJsonDocument::Compact) + '\n';
        expected << dotted + QStringLiteral(" ok");
    }
    QProcess py;
    py.start(python, {QStringLiteral("-c"), QString::fromUtf8(checkScript)});
    ASSERT_TRUE(py.waitForStarted());
    py.write(rows);
    // Closing stdin ends the script's loop over sys.stdin. Without it, the wait below would run
    // out its 60 s.
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(60000));
    // stderr is printed on failure so that a Python traceback shows up.
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    QStringList lines =
        QString::fromUtf8(py.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

}  // namespace
