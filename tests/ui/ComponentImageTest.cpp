/*
 * Tests the binary component image: ui::componentImage writes a control's stored properties as a
 * signature, a class name, a component name and a run of named entries, and ui::ImageReader reads
 * such an image back into an existing component. Each test gets an ImageProbe loaded from
 * probeJson. It then compares written bytes with bytes built by hand through qvtest::Bytes,
 * decodes them with qvtest::decodeImages, or feeds hand-built images through readInto and checks
 * the message and the resulting properties. Parameterised tables cover integer sizes, text forms,
 * read errors, value ranges and write-read-write stability. The last tests cover whole-file
 * writing and the file error messages.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "ImageBytes.h"
#include "TestSupport.h"
#include "runtime/Errors.h"
#include "ui/ComboBox.h"
#include "ui/ComponentImage.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

using qvtest::Bytes;

class ImageProbe : public qvtest::JsonWindow {
public:
    explicit ImageProbe(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TImageProbe"), QStringLiteral("ImageProbe")) {
        load(json);
    }
    ui::TEdit* eR2 = nullptr;
    ui::TEdit* eX = nullptr;
    ui::TLabeledEdit* eTD = nullptr;
    ui::TComboBox* GRL = nullptr;
    QStringList changes;
    // Records eR2's text each time its change event fires, which lets the reading tests show that
    // loading an image raises no change.
    void eR2Change(QObject*) { changes << eR2->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eR2);
        QV_CONTROL(b, eX);
        QV_CONTROL(b, eTD);
        QV_CONTROL(b, GRL);
        QV_HANDLER(b, eR2Change);
    }
};

// eR2's values are the ones the first byte comparison expects, eX carries only position and size
// so it shows which defaults are left out, and GRL has a TabOrder and a text but no ItemIndex.
const QByteArray probeJson = R"({
  "class": "TImageProbe", "name": "Probe", "ClientWidth": 228, "ClientHeight": 582,
  "BorderStyle": "bsSingle", "Font": {"Name": "MS Sans Serif", "Height": -11},
  "controls": [
    {"class": "TEdit", "name": "eR2", "Left": 64, "Top": 288, "Width": 35, "Height": 21,
     "NumbersOnly": true, "TabOrder": 15, "Text": "7000", "OnChange": "eR2Change"},
    {"class": "TEdit", "name": "eX", "Left": 1, "Top": 2, "Width": 3, "Height": 4},
    {"class": "TLabeledEdit", "name": "eTD", "Left": 110, "Top": 192, "Width": 109, "Height": 21,
     "Hint": "inches", "EditLabel.Caption": "Tire Diameter:",
     "EditLabel.Font": {"Name": "MS Sans Serif", "Height": -11, "Style": ["fsBold"]},
     "Font": {"Name": "MS Sans Serif", "Height": -11, "Style": ["fsBold"]},
     "LabelPosition": "lpLeft", "ShowHint": true, "TabOrder": 36, "Text": "25.5787401574803"},
    {"class": "TComboBox", "name": "GRL", "Left": 8, "Top": 550, "Width": 216, "Height": 21,
     "TabOrder": 45, "Text": "Car Selection",
     "Items": ["M5 e39 2003 - M6", "M5 e60 2006 - SMG III", "M5 e60 2007 - M6 ",
               "Holden Caprice 2003 - A4", "T56 - M6", "T56 - M6 - Mustang Cobra R 2000",
               "Cadillac CTS-V 2009 - Tremec TR6060 M6", "Corvette C6 ZR1 2009 - M6",
               "Chrysler 300C SRT8 2010 -A5", "Lexus IS F 2011 - A8", "Mustang GT 5.0 2011 - M6"]}
  ]
})";

// The same eleven items as GRL in probeJson, including the trailing space in the third; used for
// the expected combo image and to check that the list survives a rejected read.
const QStringList carItems{QStringLiteral("M5 e39 2003 - M6"),
                           QStringLiteral("M5 e60 2006 - SMG III"),
                           QStringLiteral("M5 e60 2007 - M6 "),
                           QStringLiteral("Holden Caprice 2003 - A4"),
                           QStringLiteral("T56 - M6"),
                           QStringLiteral("T56 - M6 - Mustang Cobra R 2000"),
                           QStringLiteral("Cadillac CTS-V 2009 - Tremec TR6060 M6"),
                           QStringLiteral("Corvette C6 ZR1 2009 - M6"),
                           QStringLiteral("Chrysler 300C SRT8 2010 -A5"),
                           QStringLiteral("Lexus IS F 2011 - A8"),
                           QStringLiteral("Mustang GT 5.0 2011 - M6")};

// The bytes of an image of eR2 from the signature up to (not including) its entries.
Bytes eR2Head() {
    return Bytes().raw("TPF0").str("TEdit").str("eR2");
}

// An image of eTD with one entry of a 32-bit value.
QByteArray eTDWith(const char* entry, qint32 value) {
    return Bytes().raw("TPF0").str("TLabeledEdit").str("eTD").str(entry).int32(value).hex({0, 0});
}

// The entry bytes of the value written for one entry name in an image.
QByteArray entryValueBytes(const QByteArray& image, const QString& name) {
    // Searches every decoded image for the first entry with that name and cuts from the start of
    // its value to the entry's end, so the value's type byte is included; an empty array means no
    // entry of that name was written.
    for (const auto& img : qvtest::decodeImages(image)) {
        for (const auto& e : img.entries) {
            if (e.name == name) return image.mid(e.valueStart, e.end - e.valueStart);
        }
    }
    return {};
}

// Reads one image into a component; returns the error's message, empty on success.
QString readInto(const QByteArray& bytes, QObject* target) {
    // The bytes are copied because QBuffer takes a pointer to a non-const QByteArray; only
    // EReadError is caught, so any other exception fails the test.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    try {
        ui::ImageReader(buffer).readComponent(target);
    } catch (const rt::EReadError& e) {
        return e.message();
    }
    return {};
}

class ComponentImageTest : public qvtest::WindowTest {
protected:
    // Google Test builds a fresh fixture for each test, so properties changed in one test never
    // reach another.
    ImageProbe w{probeJson};
};

TEST_F(ComponentImageTest, EditImageMatchesTheWorkedExample) {
    // Each value traces back to probeJson: Left 64 is 0x02 then 0x40; Top 288 does not fit one
    // byte, so it is 0x03 then 0x20 0x01, low byte first (0x0120 = 288); Width 35 is 0x23, Height
    // 21 is 0x15 and TabOrder 15 is 0x0F; NumbersOnly true is the single byte 0x09; the text is
    // 0x06 then 7000; the two closing zeros end the entries and then the children.
    const QByteArray expected = eR2Head()
                                    .str("Left")
                                    .hex({0x02, 0x40})
                                    .str("Top")
                                    .hex({0x03, 0x20, 0x01})
                                    .str("Width")
                                    .hex({0x02, 0x23})
                                    .str("Height")
                                    .hex({0x02, 0x15})
                                    .str("NumbersOnly")
                                    .hex({0x09})
                                    .str("TabOrder")
                                    .hex({0x02, 0x0F})
                                    .str("Text")
                                    .hex({0x06})
                                    .str("7000")
                                    .hex({0x00, 0x00});
    // Compared as spaced hex so that a failure shows where the bytes first differ.
    EXPECT_EQ(ui::componentImage(w.eR2).toHex(' '), expected.toHex(' '));
}

TEST_F(ComponentImageTest, ComboImageMatchesTheWorkedExample) {
    const QByteArray expected = qvtest::carListImage(carItems);
    EXPECT_EQ(ui::componentImage(w.GRL).toHex(' '), expected.toHex(' '));
}

TEST_F(ComponentImageTest, EntriesOfALabelledEditWithItsOwnFont) {
    // eTD has its own bold font, so full font entries are written for both the label and the edit
    // and ParentFont is False; EditLabel.Width and EditLabel.Height appear although the JSON does
    // not give them, and the label's nested entries come before the edit's own font.
    const auto images = qvtest::decodeImages(ui::componentImage(w.eTD));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].className, QStringLiteral("TLabeledEdit"));
    EXPECT_EQ(images[0].entryNames(), QStringList({"Left",
                                                   "Top",
                                                   "Width",
                                                   "Height",
                                                   "Hint",
                                                   "EditLabel.Width",
                                                   "EditLabel.Height",
                                                   "EditLabel.Caption",
                                                   "EditLabel.Font.Charset",
                                                   "EditLabel.Font.Color",
                                                   "EditLabel.Font.Height",
                                                   "EditLabel.Font.Name",
                                                   "EditLabel.Font.Style",
                                                   "EditLabel.ParentFont",
                                                   "Font.Charset",
                                                   "Font.Color",
                                                   "Font.Height",
                                                   "Font.Name",
                                                   "Font.Style",
                                                   "LabelPosition",
                                                   "ParentFont",
                                                   "ParentShowHint",
                                                   "ShowHint",
                                                   "TabOrder",
                                                   "Text"}));
    EXPECT_EQ(images[0].value("Font.Charset"), QStringLiteral("DEFAULT_CHARSET"));
    EXPECT_EQ(images[0].value("Font.Color"), QStringLiteral("clWindowText"));
    EXPECT_EQ(images[0].value("Font.Height"), QStringLiteral("-11"));
    EXPECT_EQ(images[0].value("Font.Name"), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(images[0].value("Font.Style"), QStringLiteral("[fsBold]"));
    EXPECT_EQ(images[0].value("LabelPosition"), QStringLiteral("lpLeft"));
    EXPECT_EQ(images[0].value("ParentFont"), QStringLiteral("False"));
    EXPECT_EQ(images[0].value("EditLabel.Caption"), QStringLiteral("Tire Diameter:"));
}

TEST_F(ComponentImageTest, DefaultsAreLeftOut) {
    // Only position and size: no text, the edit colour, no tab order of its own.
    const auto plain = qvtest::decodeImages(ui::componentImage(w.eX));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].entryNames(), QStringList({"Left", "Top", "Width", "Height"}));
    // Setting the colour away and back leaves no Color entry, so an entry is left out when its
    // value equals the default, not according to whether it was ever set.
    w.eX->setColor(ui::clYellow);
    w.eX->setColor(ui::clWindow);
    EXPECT_FALSE(qvtest::decodeImages(ui::componentImage(w.eX))[0].has(QStringLiteral("Color")));
    w.GRL->itemsClear();
    w.GRL->setText(QString());
    const auto combo = qvtest::decodeImages(ui::componentImage(w.GRL));
    // With no items and no text the combo still writes TabOrder, because the definition gave GRL
    // its own value of 45.
    EXPECT_EQ(combo[0].entryNames(), QStringList({"Left", "Top", "Width", "Height", "TabOrder"}));
}

struct IntegerRow {
    const char* name;
    int value;
    QByteArray bytes;
};

class IntegerSizes : public ComponentImageTest, public ::testing::WithParamInterface<IntegerRow> {};

TEST_P(IntegerSizes, SmallestTypeThatHoldsIt) {
    // Each row sets eX's Tag and looks only at that entry's value bytes: the rows show 0x02 with
    // one byte for -128..127, 0x03 with two bytes for -32768..32767 and 0x04 with four bytes
    // beyond that, each low byte first in two's complement, so -129 becomes 03 7f ff and 32768
    // becomes 04 00 80 00 00.
    w.eX->setTag(GetParam().value);
    EXPECT_EQ(entryValueBytes(ui::componentImage(w.eX), QStringLiteral("Tag")).toHex(' '),
              GetParam().bytes.toHex(' '));
}

// The rows sit in pairs on either side of each size limit, so a boundary that is off by one fails
// one of them.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerSizes,
    ::testing::Values(IntegerRow{"one", 1, QByteArray::fromHex("0201")},
                      IntegerRow{"max8", 127, QByteArray::fromHex("027f")},
                      IntegerRow{"min8", -128, QByteArray::fromHex("0280")},
                      IntegerRow{"above8", 128, QByteArray::fromHex("038000")},
                      IntegerRow{"below8", -129, QByteArray::fromHex("037fff")},
                      IntegerRow{"max16", 32767, QByteArray::fromHex("03ff7f")},
                      IntegerRow{"min16", -32768, QByteArray::fromHex("030080")},
                      IntegerRow{"above16", 32768, QByteArray::fromHex("0400800000")},
                      IntegerRow{"below16", -32769, QByteArray::fromHex("04ff7fffff")},
                      IntegerRow{"max32", 2147483647, QByteArray::fromHex("04ffffff7f")}),
    qvtest::RowName{});

struct TextRow {
    const char* name;
    QString text;
    QByteArray bytes;
};

class TextTypes : public ComponentImageTest, public ::testing::WithParamInterface<TextRow> {};

TEST_P(TextTypes, WrittenAsTheRulesSay) {
    // Written from eX and read into eR2, which starts with other text, so each text form is also
    // shown to read back as the same text.
    w.eX->setText(GetParam().text);
    const QByteArray image = ui::componentImage(w.eX);
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Text")).toHex(' '),
              GetParam().bytes.toHex(' '));
    // And read back to the same text.
    w.eR2->setText(QStringLiteral("other"));
    EXPECT_EQ(readInto(image, w.eR2), QString());
    EXPECT_EQ(w.eR2->Text(), GetParam().text);
}

// Builds a type byte, then count as four bytes with the low byte first, then the payload; the
// count is given apart from the payload so that each row states the length it expects. For
// example, type 12 with count 256 gives 0c 00 01 00 00.
QByteArray lengthPrefixed(int type, const QByteArray& payload, qsizetype count) {
    QByteArray out(1, static_cast<char>(type));
    const auto n = static_cast<quint32>(count);
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((n >> (8 * i)) & 0xFF));
    return out + payload;
}

// 255 letters still fit the one-byte length 0xff, while 256 need type byte 12 with a four-byte
// length. Größe takes 7 bytes as UTF-8 against 10 as UTF-16 and is written as type 20 with 7. é
// takes two bytes either way and is written as wide text, 0x12 with a count of 1. 日本 takes 4 bytes
// as UTF-16 against 6 as UTF-8 and is also written wide.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextTypes,
    ::testing::Values(
        TextRow{"ascii", QStringLiteral("7000"), QByteArray::fromHex("060437303030")},
        TextRow{"ascii255", QString(255, u'a'), QByteArray::fromHex("06ff") + QByteArray(255, 'a')},
        TextRow{"ascii256", QString(256, u'a'), lengthPrefixed(12, QByteArray(256, 'a'), 256)},
        TextRow{"utf8", QStringLiteral("Gr\u00F6\u00DFe"),
                lengthPrefixed(20, QStringLiteral("Gr\u00F6\u00DFe").toUtf8(), 7)},
        TextRow{"twoByteAlone", QStringLiteral("\u00E9"), QByteArray::fromHex("1201000000e900")},
        TextRow{"threeByteChars", QStringLiteral("\u65E5\u672C"),
                QByteArray::fromHex("1202000000e5652c67")}),
    qvtest::RowName{});

// Named values are written as type 7 and a name: clYellow, and charset 238 as EASTEUROPE_CHARSET.
// The style set is type 11 with fsBold before fsItalic, whatever order they were given in, and
// ends with a zero. The changed font makes ParentFont the byte 0x08, while NumbersOnly true is
// 0x09.
TEST_F(ComponentImageTest, IdentifiersSetsAndBooleans) {
    w.eX->setColor(ui::clYellow);
    w.eX->Font()->setStyle({QStringLiteral("fsItalic"), QStringLiteral("fsBold")});
    w.eX->Font()->setCharset(238);
    w.eX->setNumbersOnly(true);
    QByteArray image = ui::componentImage(w.eX);
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Color")),
              Bytes().hex({7}).str("clYellow").data());
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Font.Style")),
              Bytes().hex({11}).str("fsBold").str("fsItalic").hex({0}).data());
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Font.Charset")),
              Bytes().hex({7}).str("EASTEUROPE_CHARSET").data());
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("ParentFont")), QByteArray::fromHex("08"));
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("NumbersOnly")), QByteArray::fromHex("09"));

    // Without a standard name: integers.
    w.eX->setColor(0x123456);
    w.eX->Font()->setCharset(3);
    w.eX->Font()->setStyle({});
    image = ui::componentImage(w.eX);
    // 0x123456 needs four bytes, so it is 0x04 then 56 34 12 00; charset 3 fits one byte as 02 03;
    // an empty style is only the set type and its closing zero.
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Color")), QByteArray::fromHex("0456341200"));
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Font.Charset")), QByteArray::fromHex("0203"));
    EXPECT_EQ(entryValueBytes(image, QStringLiteral("Font.Style")), QByteArray::fromHex("0b00"));
}

TEST_F(ComponentImageTest, EmptyListItemIsAnEmptyWideText) {
    // The empty first item is written as wide text, 0x12 with a count of zero, rather than as a
    // one-byte text, while a is written as 06 01 61; the list opens with 01 and closes with a
    // zero.
    w.GRL->setItems({QString(), QStringLiteral("a")});
    EXPECT_EQ(entryValueBytes(ui::componentImage(w.GRL), QStringLiteral("Items.Strings")),
              QByteArray::fromHex("011200000000060161") + QByteArray(1, '\0'));
}

TEST_F(ComponentImageTest, RoundTripRestoresEveryStoredValue) {
    // Every property set here is written from eX and read into eR2; the Left 1 and Height 4
    // checked below come from eX's definition, so position and size are carried too.
    w.eX->setColor(ui::clYellow);
    w.eX->setText(QStringLiteral("0.83"));
    w.eX->setHint(QStringLiteral("Gear Ratio"));
    w.eX->setShowHint(true);
    w.eX->setNumbersOnly(true);
    w.eX->Font()->setStyle({QStringLiteral("fsBold")});
    w.eX->setTabOrderIndex(47);
    const QByteArray image = ui::componentImage(w.eX);
    ASSERT_EQ(readInto(image, w.eR2), QString());
    EXPECT_EQ(w.eR2->Text(), QStringLiteral("0.83"));
    EXPECT_EQ(w.eR2->Color(), ui::clYellow);
    EXPECT_EQ(w.eR2->Hint(), QStringLiteral("Gear Ratio"));
    EXPECT_TRUE(w.eR2->ShowHint());
    EXPECT_FALSE(w.eR2->ParentShowHint());
    EXPECT_TRUE(w.eR2->Font()->bold());
    EXPECT_FALSE(w.eR2->ParentFont());
    EXPECT_EQ(w.eR2->TabOrder(), 47);
    EXPECT_EQ(w.eR2->Left(), 1);
    EXPECT_EQ(w.eR2->Height(), 4);
    // The component name inside the image is not checked: images go by position.
    EXPECT_EQ(w.eR2->objectName(), QStringLiteral("eR2"));
    // The offsets differ by one because eR2 is one character longer than eX, which lines up the
    // two images past their names.
    EXPECT_EQ(ui::componentImage(w.eR2).mid(17), image.mid(16));
}

TEST_F(ComponentImageTest, ReadingFiresNoChangeAndEndsTheLoadingState) {
    // Text 6600 is applied by the reader and must not reach eR2Change.
    const QByteArray image = eR2Head().str("Text").hex({6}).str("6600").hex({0, 0});
    w.changes.clear();
    ASSERT_EQ(readInto(image, w.eR2), QString());
    EXPECT_EQ(w.eR2->Text(), QStringLiteral("6600"));
    EXPECT_TRUE(w.changes.isEmpty());
    // loading() being false shows that the loading state ended, and the next setText fires the
    // change handler again.
    EXPECT_FALSE(w.eR2->loading());
    w.eR2->setText(QStringLiteral("1"));
    EXPECT_EQ(w.changes, QStringList{QStringLiteral("1")});

    // Also after a fault.
    w.changes.clear();
    // Bogus is no property, so the read fails after Text has already been set to 99; the change
    // handler stays silent and loading still ends.
    EXPECT_NE(readInto(eR2Head().str("Text").hex({6}).str("99").str("Bogus").hex({2, 1}), w.eR2),
              QString());
    EXPECT_EQ(w.eR2->Text(), QStringLiteral("99"));
    EXPECT_TRUE(w.changes.isEmpty());
    EXPECT_FALSE(w.eR2->loading());
    w.eR2->setText(QStringLiteral("2"));
    EXPECT_EQ(w.changes, QStringList{QStringLiteral("2")});
}

// The reader gives the paths of the entries it read, in their order; a property without an
// entry keeps its value.
TEST_F(ComponentImageTest, ReadingGivesTheEntriesReadAndKeepsTheOthers) {
    w.eR2->setText(QStringLiteral("6600"));
    w.eR2->setColor(ui::clYellow);
    // Only Top and Color have entries; Text has none, so 6600 stays rather than falling back to a
    // default.
    QByteArray data =
        eR2Head().str("Top").hex({2, 9}).str("Color").hex({7}).str("clWindow").hex({0, 0});
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    ui::ImageReader reader(buffer);
    EXPECT_EQ(reader.readComponent(w.eR2), QStringList({"Top", "Color"}));
    EXPECT_EQ(w.eR2->Top(), 9);
    EXPECT_EQ(w.eR2->Color(), ui::clWindow);
    EXPECT_EQ(w.eR2->Text(), QStringLiteral("6600"));
}

TEST_F(ComponentImageTest, TextsOfEveryTypeAreRead) {
    struct Case {
        QByteArray value;
        QString text;
    };
    // One case for each text form: a one-byte length, a one-byte length holding UTF-8 bytes read
    // as ö, type 12 with a four-byte length, type 20 UTF-8 with a byte count, and wide text 0x12
    // with a character count of 2, where 41 00 is A followed by the two bytes of 日.
    const Case cases[] = {
        {Bytes().hex({6}).str("abc"), QStringLiteral("abc")},
        {Bytes().hex({6}).str("Gr\xC3\xB6"), QStringLiteral("Gr\u00F6")},
        {lengthPrefixed(12, "long", 4), QStringLiteral("long")},
        {lengthPrefixed(20, "\xE6\x97\xA5", 3), QStringLiteral("\u65E5")},
        {QByteArray::fromHex("12020000004100e565"), QStringLiteral("A\u65E5")},
    };
    for (const Case& c : cases) {
        // The same head and end marks wrap every case, so only the value's form varies.
        const QByteArray image = eR2Head().str("Text").raw(c.value).hex({0, 0});
        EXPECT_EQ(readInto(image, w.eR2), QString());
        EXPECT_EQ(w.eR2->Text(), c.text);
    }
}

TEST_F(ComponentImageTest, PrefixIsSkipped) {
    // Each prefix sits between the signature and the class name and must be stepped over; Text is
    // cleared after each pass, so a 5 left from one prefix cannot make a later one pass.
    for (const QByteArray& prefix : {QByteArray::fromHex("f0"), QByteArray::fromHex("f20203"),
                                     QByteArray::fromHex("f6030001")}) {
        const QByteArray image = Bytes()
                                     .raw("TPF0")
                                     .raw(prefix)
                                     .str("TEdit")
                                     .str("eR2")
                                     .str("Text")
                                     .hex({6})
                                     .str("5")
                                     .hex({0, 0});
        EXPECT_EQ(readInto(image, w.eR2), QString()) << prefix.toHex().constData();
        EXPECT_EQ(w.eR2->Text(), QStringLiteral("5"));
        w.eR2->setText(QString());
    }
}

TEST_F(ComponentImageTest, ComboReadsItsListTextAndSelection) {
    // ItemIndex comes before the list it selects from; it applies at the end of the image.
    const QByteArray image = Bytes()
                                 .raw("TPF0")
                                 .str("TComboBox")
                                 .str("GRL")
                                 .str("ItemIndex")
                                 .hex({2, 1})
                                 .str("Text")
                                 .hex({6})
                                 .str("typed")
                                 .str("Items.Strings")
                                 .hex({1, 6})
                                 .str("A")
                                 .hex({6})
                                 .str("B")
                                 .hex({0})
                                 .hex({0, 0});
    // ItemIndex 1 is applied after the list is read, so item B replaces the typed text.
    ASSERT_EQ(readInto(image, w.GRL), QString());
    EXPECT_EQ(w.GRL->Items(), QStringList({"A", "B"}));
    EXPECT_EQ(w.GRL->ItemIndex(), 1);
    EXPECT_EQ(w.GRL->Text(), QStringLiteral("B"));

    // Without a selection the stored text stands.
    const QByteArray noIndex = Bytes()
                                   .raw("TPF0")
                                   .str("TComboBox")
                                   .str("GRL")
                                   .str("Text")
                                   .hex({6})
                                   .str("Car Selection")
                                   .str("Items.Strings")
                                   .hex({1, 6})
                                   .str("C")
                                   .hex({0})
                                   .hex({0, 0});
    ASSERT_EQ(readInto(noIndex, w.GRL), QString());
    EXPECT_EQ(w.GRL->Items(), QStringList({"C"}));
    // The index 1 from the first image does not survive: with no ItemIndex entry the selection is
    // -1 and the stored text stands.
    EXPECT_EQ(w.GRL->ItemIndex(), -1);
    EXPECT_EQ(w.GRL->Text(), QStringLiteral("Car Selection"));

    // No list and no text: both stay.
    const QByteArray bare =
        Bytes().raw("TPF0").str("TComboBox").str("GRL").str("Left").hex({2, 8}).hex({0, 0});
    ASSERT_EQ(readInto(bare, w.GRL), QString());
    EXPECT_EQ(w.GRL->Items(), QStringList({"C"}));
    EXPECT_EQ(w.GRL->Text(), QStringLiteral("Car Selection"));
}

struct FaultRow {
    const char* name;
    QByteArray bytes;
    const char* message;
};

class ReadFaults : public ComponentImageTest, public ::testing::WithParamInterface<FaultRow> {};

// Whatever the error, the component must leave the loading state.
TEST_P(ReadFaults, EndInThePlatformsMessage) {
    EXPECT_EQ(readInto(GetParam().bytes, w.eR2), QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(w.eR2->loading());
}

// Errors in the header, the signature or the end marks give the bare message. Errors inside an
// entry are prefixed with Error reading, the owner and the entry name, where the owner is eR2 for
// its own entries and TFont for entries under Font. The two length rows claim far more bytes than
// follow and must end as a read error. A component name after the entry end mark is rejected as
// Invalid stream format.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadFaults,
    ::testing::Values(
        FaultRow{"empty", QByteArray(), "Stream read error"},
        FaultRow{"cutSignature", "TP", "Stream read error"},
        FaultRow{"wrongSignature", Bytes().raw("TPF1").str("TEdit").str("eR2").hex({0, 0}),
                 "Invalid stream format"},
        FaultRow{"cutClassName", Bytes().raw("TPF0").hex({5}).raw("TE"), "Stream read error"},
        FaultRow{"cutInEntryName", eR2Head().hex({4}).raw("Te"), "Stream read error"},
        FaultRow{"cutAfterEntryName", eR2Head().str("Text"),
                 "Error reading eR2.Text: Stream read error"},
        FaultRow{"cutInValue", eR2Head().str("Text").hex({6, 4}).raw("70"),
                 "Error reading eR2.Text: Stream read error"},
        FaultRow{"lengthBeyondEnd",
                 eR2Head().str("Text").hex({12, 0xFF, 0xFF, 0xFF, 0x7F}).raw("ab"),
                 "Error reading eR2.Text: Stream read error"},
        FaultRow{"wideCountBeyondEnd", eR2Head().str("Text").hex({18, 0xFF, 0xFF, 0xFF, 0xFF}),
                 "Error reading eR2.Text: Stream read error"},
        FaultRow{"cutBeforeEndMark", eR2Head().str("Left").hex({2, 1}), "Stream read error"},
        FaultRow{"cutBeforeChildrenMark", eR2Head().hex({0}), "Stream read error"},
        FaultRow{"child", eR2Head().hex({0}).str("TEdit"), "Invalid stream format"},
        FaultRow{"unknownProperty", eR2Head().str("Bogus").hex({2, 1, 0, 0}),
                 "Error reading eR2.Bogus: Property Bogus does not exist"},
        FaultRow{"unknownFontProperty", eR2Head().str("Font.Bogus").hex({2, 1, 0, 0}),
                 "Error reading TFont.Font.Bogus: Property Font.Bogus does not exist"},
        FaultRow{"pathThroughPlainProperty", eR2Head().str("Left.X").hex({2, 1, 0, 0}),
                 "Error reading eR2.Left.X: Property Left.X does not exist"},
        FaultRow{"objectAsValue", eR2Head().str("Font").hex({2, 1, 0, 0}),
                 "Error reading eR2.Font: Invalid property value"},
        FaultRow{"textForInteger", eR2Head().str("Left").hex({6}).str("x").hex({0, 0}),
                 "Error reading eR2.Left: Invalid property value"},
        FaultRow{"integerForText", eR2Head().str("Text").hex({2, 5, 0, 0}),
                 "Error reading eR2.Text: Invalid property value"},
        FaultRow{"identifierForBoolean",
                 eR2Head().str("NumbersOnly").hex({7}).str("True").hex({0, 0}),
                 "Error reading eR2.NumbersOnly: Invalid property value"},
        FaultRow{"unknownEnumeration",
                 eR2Head().str("Alignment").hex({7}).str("taNowhere").hex({0, 0}),
                 "Error reading eR2.Alignment: Invalid property value"},
        FaultRow{"unknownColour", eR2Head().str("Color").hex({7}).str("clNoSuch").hex({0, 0}),
                 "Error reading eR2.Color: Invalid property value"},
        FaultRow{"unknownCharset",
                 eR2Head().str("Font.Charset").hex({7}).str("NO_CHARSET").hex({0, 0}),
                 "Error reading TFont.Font.Charset: Invalid property value"},
        FaultRow{"unknownSetMember",
                 eR2Head().str("Font.Style").hex({11}).str("fsHuge").hex({0, 0, 0}),
                 "Error reading TFont.Font.Style: Invalid property value"},
        FaultRow{"cutInFontEntry", eR2Head().str("Font.Height").hex({3, 0xF5}),
                 "Error reading TFont.Font.Height: Stream read error"},
        FaultRow{"unknownValueType", eR2Head().str("Left").hex({0x33, 0, 0}),
                 "Error reading eR2.Left: Invalid property value"},
        FaultRow{"badChildPosition", Bytes().raw("TPF0").hex({0xF2, 6}).str("x"),
                 "Invalid property value"}),
    qvtest::RowName{});

struct RangeRow {
    const char* name;
    const char* entry;
    qint32 value;
    bool read;  // within its range: read and applied
    // Reads the property under test from the probe, so the same test body can check any of the
    // listed entries.
    std::function<int(ImageProbe&)> current;
};

QVTEST_PRINTS_NAME(RangeRow);

class IntegerRanges : public ComponentImageTest, public ::testing::WithParamInterface<RangeRow> {};

// Positions and spacing stay within ±32767, sizes within 0..32767, font heights within ±32767;
// a value beyond is invalid and changes nothing.
TEST_P(IntegerRanges, ValuesBeyondTheRangeAreInvalid) {
    const RangeRow& row = GetParam();
    // The value before the read is kept so that a rejected entry can be shown to change nothing.
    const int before = row.current(w);
    const QByteArray image = eTDWith(row.entry, row.value);
    // Entries under a font name TFont as owner, as in the error rows; EditLabel.Font.Height
    // contains Font. as well, while EditLabel.Width stays with eTD.
    const QString owner = QString::fromLatin1(row.entry).contains(QStringLiteral("Font."))
                              ? QStringLiteral("TFont")
                              : QStringLiteral("eTD");
    EXPECT_EQ(readInto(image, w.eTD),
              row.read ? QString()
                       : QStringLiteral("Error reading %1.%2: Invalid property value")
                             .arg(owner, QString::fromLatin1(row.entry)));
    EXPECT_EQ(row.current(w), row.read ? row.value : before);
    EXPECT_FALSE(w.eTD->loading());
}

auto left = [](ImageProbe& w) { return w.eTD->Left(); };
auto top = [](ImageProbe& w) { return w.eTD->Top(); };
auto width = [](ImageProbe& w) { return w.eTD->Width(); };
auto height = [](ImageProbe& w) { return w.eTD->Height(); };
auto spacing = [](ImageProbe& w) { return w.eTD->LabelSpacing(); };
auto fontHeight = [](ImageProbe& w) { return w.eTD->Font()->Height(); };
auto labelFontHeight = [](ImageProbe& w) { return w.eTD->EditLabel()->Font()->Height(); };
auto labelWidth = [](ImageProbe& w) { return w.eTD->EditLabel()->Width(); };

// Positions accept -32767 but not -32768, so the range is symmetric; width 0 is allowed and -1 is
// not; INT_MIN, INT_MAX, 0x3FFFFFFF and 8000000 show that extreme 32-bit values are rejected as
// well.
INSTANTIATE_TEST_SUITE_P(
    Rows, IntegerRanges,
    ::testing::Values(RangeRow{"leftLowest", "Left", -32767, true, left},
                      RangeRow{"leftBelow", "Left", -32768, false, left},
                      RangeRow{"leftHighest", "Left", 32767, true, left},
                      RangeRow{"leftAbove", "Left", 32768, false, left},
                      RangeRow{"leftMin", "Left", INT_MIN, false, left},
                      RangeRow{"topAbove", "Top", 0x3FFFFFFF, false, top},
                      RangeRow{"topBelow", "Top", -40000, false, top},
                      RangeRow{"widthZero", "Width", 0, true, width},
                      RangeRow{"widthNegative", "Width", -1, false, width},
                      RangeRow{"widthMax", "Width", INT_MAX, false, width},
                      RangeRow{"heightHighest", "Height", 32767, true, height},
                      RangeRow{"heightHuge", "Height", 8000000, false, height},
                      RangeRow{"heightAbove", "Height", 32768, false, height},
                      RangeRow{"labelWidthAbove", "EditLabel.Width", 32768, false, labelWidth},
                      RangeRow{"spacingLowest", "LabelSpacing", -32767, true, spacing},
                      RangeRow{"spacingMin", "LabelSpacing", INT_MIN, false, spacing},
                      RangeRow{"spacingAbove", "LabelSpacing", 32768, false, spacing},
                      RangeRow{"fontHeightLowest", "Font.Height", -32767, true, fontHeight},
                      RangeRow{"fontHeightBelow", "Font.Height", -32768, false, fontHeight},
                      RangeRow{"fontHeightAbove", "Font.Height", 32768, false, fontHeight},
                      RangeRow{"labelFontHeightMin", "EditLabel.Font.Height", INT_MIN, false,
                               labelFontHeight}),
    qvtest::RowName{});

struct ReadBackRow {
    const char* name;
    const char* entry;
    qint32 value;
    const char* heightEntry;  // the font height the image then carries
    int height;
};

QVTEST_PRINTS_NAME(ReadBackRow);

class ReadBack : public ComponentImageTest, public ::testing::WithParamInterface<ReadBackRow> {};

// A font value that reading accepts is written back in a form that reading accepts again, and
// that form stays as it is: write, read and write give the same image. A size gives the height
// it stands for, the tallest being ±32767; a label sized to its caption stays within 32767.
TEST_P(ReadBack, WhatIsReadIsWrittenAsItIsReadAgain) {
    const ReadBackRow& row = GetParam();
    // Reads a crafted value, writes the image, checks the height that stands for it, reads that
    // image back and writes again; the two writes must match byte for byte.
    const QByteArray crafted = eTDWith(row.entry, row.value);
    ASSERT_EQ(readInto(crafted, w.eTD), QString());
    const QByteArray first = ui::componentImage(w.eTD);
    const auto decoded = qvtest::decodeImages(first);
    ASSERT_EQ(decoded.size(), 1u);
    EXPECT_EQ(decoded[0].value(QString::fromLatin1(row.heightEntry)), QString::number(row.height));
    // These bounds matter because a width or height above 32767 would be rejected by the next
    // read, as the range rows show.
    EXPECT_LE(decoded[0].value(QStringLiteral("EditLabel.Width")).toInt(), 32767);
    EXPECT_LE(decoded[0].value(QStringLiteral("EditLabel.Height")).toInt(), 32767);
    ASSERT_EQ(readInto(first, w.eTD), QString());
    EXPECT_EQ(ui::componentImage(w.eTD), first);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadBack,
    ::testing::Values(ReadBackRow{"size8", "Font.Size", 8, "Font.Height", -11},
                      ReadBackRow{"size24574", "Font.Size", 24574, "Font.Height", -32765},
                      ReadBackRow{"size24575", "Font.Size", 24575, "Font.Height", -32767},
                      ReadBackRow{"size24576", "Font.Size", 24576, "Font.Height", -32767},
                      ReadBackRow{"size30000", "Font.Size", 30000, "Font.Height", -32767},
                      ReadBackRow{"size32767", "Font.Size", 32767, "Font.Height", -32767},
                      ReadBackRow{"sizeMinus24576", "Font.Size", -24576, "Font.Height", 32767},
                      ReadBackRow{"sizeMinus32767", "Font.Size", -32767, "Font.Height", 32767},
                      ReadBackRow{"labelSize30000", "EditLabel.Font.Size", 30000,
                                  "EditLabel.Font.Height", -32767},
                      ReadBackRow{"labelHeight5000", "EditLabel.Font.Height", 5000,
                                  "EditLabel.Font.Height", 5000},
                      ReadBackRow{"labelHeight32767", "EditLabel.Font.Height", 32767,
                                  "EditLabel.Font.Height", 32767},
                      ReadBackRow{"labelHeightMinus5000", "EditLabel.Font.Height", -5000,
                                  "EditLabel.Font.Height", -5000},
                      ReadBackRow{"labelHeightMinus32767", "EditLabel.Font.Height", -32767,
                                  "EditLabel.Font.Height", -32767}),
    qvtest::RowName{});

TEST_F(ComponentImageTest, EntriesBeforeAFaultStayApplied) {
    // Left and Text are applied before Top's text value is rejected; Top keeps 288 from probeJson,
    // so a failed read does not undo what came before it.
    const QByteArray image = eR2Head()
                                 .str("Left")
                                 .hex({2, 9})
                                 .str("Text")
                                 .hex({6})
                                 .str("123")
                                 .str("Top")
                                 .hex({6})
                                 .str("x")
                                 .hex({0, 0});
    EXPECT_EQ(readInto(image, w.eR2),
              QStringLiteral("Error reading eR2.Top: Invalid property value"));
    EXPECT_EQ(w.eR2->Left(), 9);
    EXPECT_EQ(w.eR2->Text(), QStringLiteral("123"));
    EXPECT_EQ(w.eR2->Top(), 288);
}

TEST_F(ComponentImageTest, ListOfNonTextsIsInvalid) {
    // The list holds the integer 02 05 where texts are expected; the whole list is rejected, and
    // GRL keeps its car items.
    const QByteArray image = Bytes()
                                 .raw("TPF0")
                                 .str("TComboBox")
                                 .str("GRL")
                                 .str("Items.Strings")
                                 .hex({1, 2, 5, 0})
                                 .hex({0, 0});
    EXPECT_EQ(readInto(image, w.GRL),
              QStringLiteral("Error reading GRL.Items.Strings: Invalid property value"));
    EXPECT_EQ(w.GRL->Items(), carItems);
}

TEST_F(ComponentImageTest, FileOpenErrorNamesThePathAndTheReason) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing.csp"));
    QFile file(path);
    try {
        // openForReading throws EFOpenError with the quoted path followed by the system's reason.
        ui::openForReading(file);
        ADD_FAILURE() << "no error";
    } catch (const rt::EFOpenError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
    }
}

TEST_F(ComponentImageTest, WholeFileIsReplacedWithoutLeftovers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("car.csp"));
    // The second, shorter content must leave no tail of the first, and no other file may remain
    // beside car.csp.
    ui::writeWholeFile(path, QByteArray("first, longer content"));
    ui::writeWholeFile(path, QByteArray("second"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("second"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("car.csp")});
}

TEST_F(ComponentImageTest, FileCreateErrorNamesThePathAndTheReason) {
    QTemporaryDir dir;
    // The folder does not exist, so creation fails; only the start of the message is fixed, and
    // the size check shows that some reason text follows it.
    const QString path = dir.filePath(QStringLiteral("no folder/car.csp"));
    try {
        ui::writeWholeFile(path, QByteArray("x"));
        ADD_FAILURE() << "no error";
    } catch (const rt::EFCreateError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(path)))
            << e.message().toStdString();
        EXPECT_GT(e.message().size(),
                  QStringLiteral("Cannot create file \"%1\". ").arg(path).size());
    }
}

}  // namespace
