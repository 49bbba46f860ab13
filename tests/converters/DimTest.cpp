/*
 * Checks the dimensional-weight window DimW from the user's side. A parameterised suite runs each
 * DimRow's steps on the window, then compares the named fields' texts, which of eAWeight and eDW
 * is aqua, and the exact list of error messages the dialogs collected. Rows are built from box,
 * which types the three dimensions in order, and then, which joins step lists so that a row can
 * set pieces or mode before or after the dimensions. Separate fixed tests check the start state,
 * the layout and tab order, how a mode click reaches bCalc's handler, and the JPEG support the
 * package picture needs.
 */
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "GroupChecks.h"
#include "converters/Dim.h"

namespace {

using namespace convtest;

// Expected text of a field that is left showing no result.
const QString kNone;

// Type steps append to whatever the field already holds, so box enters the plain numbers only into
// fields that are still empty; rows that change a dimension afterwards use retype or backspace.
std::vector<Step> box(const QString& length, const QString& width, const QString& height) {
    return {type("eLength", length), type("eWidth", width), type("eHeight", height)};
}

// Takes the first list by value and returns it with more appended, so the steps run in the order
// the two lists are written.
std::vector<Step> then(std::vector<Step> steps, const std::vector<Step>& more) {
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

// One case of the window: the steps to run, the expected texts of the named fields and the
// expected highlighted weight field; fields not listed in expected are not checked.
struct DimRow {
    const char* name;
    std::vector<Step> steps;
    Texts expected;
    const char* aqua;  // the highlighted field, or nullptr
    // Messages the dialogs must have shown, in order; the default empty list means the row expects
    // no error at all.
    QStringList errors = {};
};
QVTEST_PRINTS_NAME(DimRow);

class DimCalculation : public qvtest::WindowTest, public testing::WithParamInterface<DimRow> {};

TEST_P(DimCalculation, ShowsWeightAndVolume) {
    const DimRow& row = GetParam();
    create(DimW);
    run(DimW, row.steps);
    expectTexts(DimW, row.expected);
    // A null aqua becomes a string that matches neither name, so both weight fields are then
    // expected at their plain colours: clWindow for eAWeight and cl3DLight for eDW.
    const QString aqua = row.aqua ? QString::fromLatin1(row.aqua) : QString();
    EXPECT_EQ(DimW->eAWeight->Color(),
              aqua == QStringLiteral("eAWeight") ? ui::clAqua : ui::clWindow);
    EXPECT_EQ(DimW->eDW->Color(), aqua == QStringLiteral("eDW") ? ui::clAqua : ui::cl3DLight);
    // Compares the whole list, so one extra or repeated message fails the row.
    EXPECT_EQ(dialogs.errors(), row.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DimCalculation,
    testing::Values(
        DimRow{"air KG one piece of 100 cm cubed",
               box("100", "100", "100"),
               {{"eDW", "166.667"}, {"eCMeter", "1"}, {"eCFeet", kNone}},
               nullptr},
        DimRow{"two pieces of 50 x 40 x 30",
               then({retype("ePc", "2")}, box("50", "40", "30")),
               {{"eDW", "20"}, {"eCMeter", "0.12"}, {"eCFeet", kNone}},
               nullptr},
        DimRow{"domestic trucking recalculates 12 inches cubed",
               then(box("12", "12", "12"), {clickOn("rbD")}),
               {{"eDFactor", "194"},
                {"eInfo", "Inches/Pound"},
                {"eDW", "8.907"},
                {"eCFeet", "1"},
                {"eCMeter", kNone}},
               nullptr},
        DimRow{"international air lbs",
               then(box("12", "12", "12"), {clickOn("rbIAL")}),
               {{"eDFactor", "166"}, {"eInfo", "Inches/Pound"}, {"eDW", "10.41"}, {"eCFeet", "1"}},
               nullptr},
        DimRow{"three pieces at factor 194",
               then({clickOn("rbD"), retype("ePc", "3")}, box("20", "15", "10")),
               {{"eDW", "46.392"}, {"eCFeet", "5.208"}, {"eCMeter", kNone}},
               nullptr},
        DimRow{"ocean KG is metric again",
               then(box("12", "12", "12"), {clickOn("rbD"), clickOn("rbIOK")}),
               {{"eDFactor", "6000"},
                {"eInfo", "Centimeters/KG"},
                {"eDW", "0.288"},
                {"eCMeter", "0.002"},
                {"eCFeet", kNone}},
               nullptr},
        DimRow{"one cubic centimetre rounds to 0",
               box("1", "1", "1"),
               {{"eDW", "0"}, {"eCMeter", "0"}},
               nullptr},
        DimRow{"pieces 00 gives 0 and a positive actual weight is highlighted",
               then(box("10", "10", "10"), {retype("ePc", "00"), type("eAWeight", "5")}),
               {{"eDW", "0"}, {"eCMeter", "0"}},
               "eAWeight"},
        DimRow{"pieces accept digits only",
               then({retype("ePc", "3x")}, box("10", "10", "10")),
               {{"ePc", "3"}, {"eDW", "0.5"}},
               nullptr},
        DimRow{"heavier actual weight is highlighted",
               then(box("100", "100", "100"), {type("eAWeight", "200")}),
               {{"eDW", "166.667"}},
               "eAWeight"},
        DimRow{"equal weights highlight the dimensional weight",
               then(box("100", "100", "100"), {type("eAWeight", "166.667")}),
               {{"eDW", "166.667"}},
               "eDW"},
        DimRow{"lighter actual weight highlights the dimensional weight",
               then(box("100", "100", "100"), {type("eAWeight", "5")}),
               {{"eDW", "166.667"}},
               "eDW"},
        DimRow{"zero actual weight highlights nothing",
               then(box("100", "100", "100"), {type("eAWeight", "0")}),
               {{"eDW", "166.667"}},
               nullptr},
        DimRow{"negative actual weight highlights nothing",
               then(box("100", "100", "100"), {type("eAWeight", "-5")}),
               {{"eDW", "166.667"}},
               nullptr},
        DimRow{"actual weight that does not parse highlights nothing",
               then(box("100", "100", "100"), {type("eAWeight", "5x")}),
               {{"eDW", "166.667"}},
               nullptr},
        DimRow{"emptied length keeps results and highlight",
               then(box("5", "100", "100"), {type("eAWeight", "200"), backspace("eLength")}),
               {{"eLength", kNone}, {"eDW", "8.333"}, {"eCMeter", "0.05"}},
               "eAWeight"},
        DimRow{"emptied actual weight keeps its highlight",
               then(box("100", "100", "100"), {type("eAWeight", "5"), backspace("eAWeight")}),
               {{"eDW", "166.667"}},
               "eDW"},
        DimRow{"length 0 clears the results",
               then(box("100", "100", "100"), {type("eAWeight", "5"), retype("eLength", "0")}),
               {{"eDW", kNone}, {"eCMeter", kNone}, {"eCFeet", kNone}},
               nullptr},
        DimRow{"length 0.5 after 0 calculates",
               then(box("100", "100", "100"), {retype("eLength", "0"), type("eLength", ".5")}),
               {{"eDW", "0.833"}, {"eCMeter", "0.005"}},
               nullptr},
        DimRow{"length that does not parse uses its last good value",
               then(box("100", "100", "100"), {type("eLength", "x")}),
               {{"eLength", "100x"}, {"eDW", "166.667"}},
               nullptr},
        DimRow{"factor 6000.5 calculates with 6000",
               then(box("100", "100", "100"), {retype("eDFactor", "6000.5")}),
               {{"eDW", "166.667"}},
               nullptr},
        DimRow{"hexadecimal factor",
               then(box("100", "100", "100"), {paste("eDFactor", "$1770")}),
               {{"eDFactor", "$1770"}, {"eDW", "166.667"}},
               nullptr},
        DimRow{"factor 0X1770 is hexadecimal",
               then(box("100", "100", "100"), {paste("eDFactor", "0X1770")}),
               {{"eDW", "166.667"}},
               nullptr},
        DimRow{"factor -6000a calculates with 6000, without the sign",
               then(box("100", "100", "100"), {paste("eDFactor", "-6000a")}),
               {{"eDW", "166.667"}, {"eCMeter", "1"}},
               nullptr},
        DimRow{"factor 00 divides by zero",
               then(box("100", "100", "100"), {type("eAWeight", "5"), retype("eDFactor", "00")}),
               {{"eDW", kNone}, {"eCMeter", kNone}},
               nullptr,
               {QStringLiteral("Floating point division by zero.")}},
        DimRow{"factor abc with no volume is an invalid operation",
               {type("eWidth", "100"), type("eHeight", "100"), type("eLength", "0.0"),
                paste("eDFactor", "abc")},
               {{"eDW", kNone}, {"eCMeter", kNone}},
               nullptr,
               {QStringLiteral("Invalid floating point operation.")}},
        DimRow{"factor abc divides by zero",
               then(box("100", "100", "100"), {paste("eDFactor", "abc")}),
               {{"eDFactor", "abc"}, {"eDW", kNone}, {"eCMeter", kNone}, {"eCFeet", kNone}},
               nullptr,
               {QStringLiteral("Floating point division by zero.")}},
        DimRow{"clicking the selected mode changes nothing",
               {retype("eDFactor", "5000"), clickOn("rbIAK")},
               {{"eDFactor", "5000"}, {"eInfo", "Centimeters/KG"}, {"eDW", kNone}},
               nullptr},
        DimRow{"the calculate button",
               then(box("100", "100", "100"), {clickOn("bCalc")}),
               {{"eDW", "166.667"}, {"eCMeter", "1"}},
               nullptr}),
    RowName());

class DimTest : public qvtest::WindowTest {};

// Covers the window before any input: International Air KG is checked with DimMetric set, the
// factor reads 6000 and every result field is empty.
TEST_F(DimTest, StartState) {
    create(DimW);
    EXPECT_EQ(DimW->Caption(), QStringLiteral("Dimensional Weight"));
    EXPECT_EQ(DimW->ClientWidth(), 495);
    EXPECT_EQ(DimW->ClientHeight(), 288);
    EXPECT_TRUE(DimW->rbIAK->Checked());
    EXPECT_FALSE(DimW->rbD->Checked() || DimW->rbIAL->Checked() || DimW->rbIOK->Checked());
    EXPECT_TRUE(DimW->DimMetric);
    expectTexts(DimW, {{"ePc", "1"},
                       {"eDFactor", "6000"},
                       {"eInfo", "Centimeters/KG"},
                       {"eDW", kNone},
                       {"eCFeet", kNone},
                       {"eCMeter", kNone},
                       {"eLength", kNone}});
    // eInfo is yellow and eCFeet is cl3DLight from the start; the rows above also expect eDW at
    // cl3DLight when nothing is highlighted.
    EXPECT_EQ(DimW->eInfo->Color(), ui::clYellow);
    EXPECT_EQ(DimW->eCFeet->Color(), ui::cl3DLight);
    EXPECT_TRUE(DimW->eDW->ReadOnly() && DimW->eCFeet->ReadOnly() && DimW->eCMeter->ReadOnly() &&
                DimW->eInfo->ReadOnly());
    // Matches the row that retypes 3x into ePc and expects only 3 to remain, which gives 3 × 1000
    // cm³ / 6000 = 0.5.
    EXPECT_TRUE(DimW->ePc->NumbersOnly());
    EXPECT_EQ(DimW->ePc->EditLabel()->Caption(), QStringLiteral("Pieces: "));
    // Captions are compared character for character with the window's text.
    EXPECT_EQ(DimW->eCFeet->EditLabel()->Caption(), QStringLiteral("Cupic Feet:"));
    EXPECT_EQ(DimW->bCalc->Hint(), QStringLiteral("Calculate"));
    EXPECT_EQ(DimW->bCalc->Width(), 70);
    EXPECT_EQ(DimW->Package->Hint(), QStringLiteral("The higher weight value will be used"));
    // The picture is named by a relative path here, while PackagePictureShowsWhenBuiltIn looks for
    // it under the :/ resource prefix.
    EXPECT_EQ(DimW->Package->Picture(), QStringLiteral("resources/converters/dimweight.jpg"));
    EXPECT_TRUE(DimW->Package->Stretch());
    EXPECT_TRUE(DimW->ShowHint());
}

// The edits in tab order, two columns of five.
const std::vector<FieldLook> kEdits = {
    {"ePc", "Pieces: "},
    {"eLength", "Length:"},
    {"eWidth", "Width:"},
    {"eHeight", "Height:"},
    {"eAWeight", "Actual Weight:"},
    {"eDFactor", "Dim Factor:"},
    {"eDW", "Dimensional Weight:"},
    {"eCFeet", "Cupic Feet:"},
    {"eCMeter", "Cupic Meters:"},
    {"eInfo", "eInfo"},
};

// Gathers position and size into one QRect, so that a single comparison reports all four numbers
// on failure.
QRect bounds(const ui::TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
}

TEST_F(DimTest, WindowAsLaidOut) {
    create(DimW);
    EXPECT_EQ(DimW->BorderIcons(), names({"biSystemMenu", "biMinimize"}));
    for (std::size_t i = 0; i < kEdits.size(); ++i) {
        auto* e = control<ui::TLabeledEdit>(DimW, kEdits[i].name);
        EXPECT_EQ(e->EditLabel()->Caption(), QLatin1String(kEdits[i].caption)) << kEdits[i].name;
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpAbove) << kEdits[i].name;
        // The first five edits stand in the column at x 5 and the next five at x 141, each 40
        // pixels below the one before, starting at y 100. eDFactor at index 5 is at (141, 100) and
        // eInfo at index 9 is at (141, 260).
        EXPECT_EQ(bounds(e), QRect(i < 5 ? 5 : 141, 100 + 40 * static_cast<int>(i % 5), 115, 21))
            << kEdits[i].name;
        // Only the last four edits in kEdits, from eDW to eInfo, are read-only; the six before
        // them take input.
        EXPECT_EQ(e->ReadOnly(), i >= 6) << kEdits[i].name;
    }
    for (const ui::TLabeledEdit* e : {DimW->eDW, DimW->eCFeet, DimW->eCMeter})
        EXPECT_EQ(e->Color(), ui::cl3DLight) << e->objectName().toStdString();
    EXPECT_EQ(DimW->eInfo->Font()->Color(), ui::clWindowText);
    // Listed top to bottom; tops pairs with them by index, so rbD sits at y 5 and rbIAK at y 64.
    const std::pair<ui::TRadioButton*, const char*> modes[] = {
        {DimW->rbD, "Domestic - Trucking lbs"},
        {DimW->rbIAL, "International - Air lbs"},
        {DimW->rbIOK, "International - Ocean KG"},
        {DimW->rbIAK, "International - Air KG"},
    };
    const int tops[] = {5, 24, 45, 64};
    for (std::size_t i = 0; i < std::size(modes); ++i) {
        EXPECT_EQ(modes[i].first->Caption(), QLatin1String(modes[i].second));
        EXPECT_EQ(modes[i].first->Left(), 5) << modes[i].second;
        EXPECT_EQ(modes[i].first->Top(), tops[i]) << modes[i].second;
    }
    EXPECT_EQ(bounds(DimW->bCalc), QRect(180, 8, 70, 70));
    // bCalc has no caption; its text appears only as the hint checked in StartState.
    EXPECT_EQ(DimW->bCalc->Caption(), QString());
    EXPECT_EQ(bounds(DimW->Package), QRect(264, 8, 225, 273));
    EXPECT_TRUE(DimW->Package->Transparent());
    expectTabOrder(DimW, kEdits);
}

// Counts calls of bCalc's click handler by wrapping it. The old handler is copied into calc first,
// so the wrapper calls that copy rather than itself.
TEST_F(DimTest, ModeChangeDoesNotRecalculateThroughTheFactorField) {
    create(DimW);
    int clicks = 0;
    auto calc = DimW->bCalc->OnClick;
    DimW->bCalc->OnClick = [&](QObject* s) {
        ++clicks;
        calc(s);
    };
    // A mode click is expected to reach the handler exactly once, switch to imperial (DimMetric
    // false) and put 194 into the factor field.
    qvtest::click(DimW->rbD);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(DimW->DimMetric);
    EXPECT_EQ(DimW->eDFactor->Text(), QStringLiteral("194"));
    // Editing the factor by hand keeps the mode.
    qvtest::retype(DimW->eDFactor, QStringLiteral("7"));
    // The hand edit adds one more call, so the count is expected to reach 2 while rbD stays
    // checked.
    EXPECT_TRUE(DimW->rbD->Checked());
    EXPECT_FALSE(DimW->DimMetric);
    EXPECT_EQ(clicks, 2);
}

// Needs no window: asserts that the JPEG reader and writer are present, then writes a 40 × 30
// image to an in-memory buffer and reads it back at the same size.
TEST_F(DimTest, JpegPicturesDecode) {
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    ASSERT_TRUE(formats.contains("jpeg") && formats.contains("jpg"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "jpeg").write(image));
    QImage back;
    ASSERT_TRUE(back.loadFromData(buffer.data(), "jpeg"));
    EXPECT_EQ(back.size(), QSize(40, 30));
}

// Skips, rather than fails, when the picture is not in the built resources; otherwise the window
// must load a non-null pixmap into Package.
TEST_F(DimTest, PackagePictureShowsWhenBuiltIn) {
    if (!QFile::exists(QStringLiteral(":/resources/converters/dimweight.jpg")))
        GTEST_SKIP() << "the package picture is not drawn yet";
    create(DimW);
    EXPECT_FALSE(DimW->Package->pixmap().isNull());
}

}  // namespace
