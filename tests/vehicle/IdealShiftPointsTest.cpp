/*
 * Drives the shift-point window through its own widgets: the single-shift calculator, the ten-row
 * shift table, the car list with its built-in cars, and the car and list files kept in a Data
 * folder. Each test gets a fresh window whose program folder points into a temporary directory. It
 * then types, pastes and clicks as a user would, and reads texts and colours back from the edits.
 * Dialogs go to the fixture's dialogs object, and answers queued there settle them, so tests check
 * message texts and error lists. Car and list files are decoded into images, cut, filled with junk
 * and rewritten, which pins the reader's error messages and how numbers cross locales.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <random>

#include "ImageBytes.h"
#include "TestSupport.h"
#include "runtime/Locale.h"
#include "shell/QuilvaneMain.h"
#include "shell/VariousCalculations.h"
#include "ui/ComponentImage.h"
#include "ui/ExtCtrls.h"
#include "vehicle/IdealShiftPoints.h"

namespace {

using qvtest::Bytes;
using ui::DialogCall;

// The combo box's built-in items in list order. A built-in car is applied by its position, so
// while nothing is deleted, entry k names car k of TSP::builtInCars(). The texts must match the
// window's items character for character, trailing space and odd spacing included, because tests
// compare whole lists with Items().
const QStringList builtInItems{QStringLiteral("M5 e39 2003 - M6"),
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

// Object names of the 23 edits a car file holds, in file order: the ratio and engine speed of each
// of the ten rows, then rear gear, tyre diameter and speedometer factor. Index k names the k-th
// decoded image.
const QStringList presetNames{"eG1", "eR1", "eG2",  "eR2",  "eG3", "eR3", "eG4", "eR4",
                              "eG5", "eR5", "eG6",  "eR6",  "eG7", "eR7", "eG8", "eR8",
                              "eG9", "eR9", "eG10", "eR10", "eRG", "eTD", "eF"};

// Fixture shared by every test: a temporary program folder, file helpers under its Data folder,
// and input helpers that reach the window only through mouse, keyboard and clipboard.
class ShiftPointsTest : public qvtest::WindowTest {
protected:
    // ExeFolder is redirected before the window is created, so the car and list files the tests
    // read and write land under the temporary Data folder.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedExeFolder = ExeFolder;
        ExeFolder = folder.path() + QStringLiteral("/");
        create(SP);
    }
    // ExeFolder is restored only after the base teardown, so the window is torn down while it
    // still points at the temporary folder.
    void TearDown() override {
        WindowTest::TearDown();
        ExeFolder = savedExeFolder;
    }

    // With no argument this yields the Data folder itself with a trailing slash.
    // FileErrorsEndInTheErrorDialog chops that slash to put a plain file in the folder's place.
    QString dataPath(const QString& file = QString()) const {
        return folder.path() + QStringLiteral("/Data/") + file;
    }
    // Returns an empty array for a missing or unreadable file, so a comparison cannot tell a
    // missing file from an empty one.
    QByteArray fileBytes(const QString& file) const {
        QFile f(dataPath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The Data folder is made first so a test can plant files before the window has written any.
    // Truncate makes rewriting a name replace its old content completely.
    void putFile(const QString& file, const QByteArray& bytes) const {
        QDir().mkpath(dataPath());
        QFile f(dataPath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    void show() { qvtest::showAndActivate(SP); }

    // Picks an item from the combo box's list with the mouse.
    void choose(int index) {
        show();
        // The popup must be open before its view has geometry to read.
        SP->GRL->showPopup();
        QAbstractItemView* view = SP->GRL->view();
        // Events are processed after opening and again after scrolling, so the view is laid out
        // before visualRect is read.
        qvtest::processEvents();
        view->scrollTo(view->model()->index(index, 0));
        qvtest::processEvents();
        const QRect r = view->visualRect(view->model()->index(index, 0));
        // The centre must lie inside the viewport; otherwise the click could land on another item
        // when the list cannot scroll this one into view.
        ASSERT_TRUE(view->viewport()->rect().contains(r.center()));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        qvtest::processEvents();
    }

    // Puts a name into the combo box as a user pasting it over the whole text does (typing
    // would complete it to a list item).
    void enterName(const QString& name) {
        show();
        QGuiApplication::clipboard()->setText(name);
        qvtest::focus(SP->GRL);
        // Select-all followed by Delete empties the text, whatever was there before.
        QTest::keyClick(SP->GRL, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(SP->GRL, Qt::Key_Delete);
        // An empty name skips the paste, leaving the box empty for the refused-name cases.
        if (!name.isEmpty()) QTest::keyClick(SP->GRL, Qt::Key_V, Qt::ControlModifier);
        // Fails at once if completion or the paste changed the text, so later steps never act on
        // another name.
        ASSERT_EQ(SP->GRL->Text(), name);
    }

    void save(const QString& name) {
        // Save and Load take the car name from the combo box text, so the name is entered before
        // the button is clicked.
        enterName(name);
        qvtest::click(SP->bbSave);
    }
    void load(const QString& name) {
        enterName(name);
        qvtest::click(SP->bbLoad);
    }

    // The table as shown: rows "after/drop/speed", trailing empty rows left out.
    QStringList results() const {
        QStringList rows;
        for (int i = 1; i <= TSP::Rows; ++i)
            rows << SP->eRR[i]->Text() + u'/' + SP->eD[i]->Text() + u'/' + SP->eS[i]->Text();
        while (!rows.isEmpty() && rows.last() == QStringLiteral("//")) rows.removeLast();
        return rows;
    }
    // The rows whose ratio and engine-speed edits are yellow, as "G3" / "R3".
    QStringList yellow() const {
        QStringList out;
        for (int i = 1; i <= TSP::Rows; ++i) {
            // Within a row the ratio is listed before the engine speed, and the expected lists
            // follow that order.
            if (SP->eG[i]->Color() == ui::clYellow) out << QStringLiteral("G%1").arg(i);
            if (SP->eR[i]->Color() == ui::clYellow) out << QStringLiteral("R%1").arg(i);
        }
        return out;
    }
    void setRow(int i, const QString& ratio, const QString& rpm) {
        qvtest::retype(SP->eG[i], ratio);
        qvtest::retype(SP->eR[i], rpm);
    }
    // Only messages of error dialogs; questions and information boxes are in dialogs.calls.
    QStringList errors() const { return dialogs.errors(); }

    // Holds the Data folder for one test and is removed with the fixture.
    QTemporaryDir folder;
    QString savedExeFolder;
};

// ---------------------------------------------------------------- single shift

struct SingleShiftRow {
    const char* name;
    const char* into;
    const char* from;
    const char* before;
    const char* upShift;
    const char* downShift;
};

class SingleShift : public ShiftPointsTest, public ::testing::WithParamInterface<SingleShiftRow> {};

TEST_P(SingleShift, ShowsTheEngineSpeedAfterTheShift) {
    const SingleShiftRow& row = GetParam();
    qvtest::retype(SP->eGRSI, QString::fromUtf8(row.into));
    qvtest::retype(SP->eGRSF, QString::fromUtf8(row.from));
    qvtest::retype(SP->eRBS, QString::fromUtf8(row.before));
    qvtest::click(SP->bSPC);
    EXPECT_EQ(SP->eRAS->Text(), QString::fromUtf8(row.upShift));
    EXPECT_EQ(SP->eRADS->Text(), QString::fromUtf8(row.downShift));
    // *row.upShift is false for an empty expected text: a shown result is yellow, and an absent
    // one keeps the info background.
    EXPECT_EQ(SP->eRAS->Color(), *row.upShift ? ui::clYellow : ui::clInfoBk);
    EXPECT_EQ(SP->eRADS->Color(), *row.downShift ? ui::clYellow : ui::clInfoBk);
    EXPECT_TRUE(errors().isEmpty());
}

// Worked example for the defaults: 7000 × 2.53 / 4.23 = 4186.76, shown as 4186, so the result is
// truncated, not rounded. Going down, 7000 × 4.23 / 2.53 = 11703.56 becomes 11703, and equal
// ratios give the down-shift field 7000. Empty fields, a zero engine speed and the text "0" give
// nothing and no error. "0.0" is read as a number and yields 0, and "07000" reads as 7000.
INSTANTIATE_TEST_SUITE_P(
    Rows, SingleShift,
    ::testing::Values(SingleShiftRow{"defaults", "2.53", "4.23", "7000", "4186", ""},
                      SingleShiftRow{"downShift", "4.23", "2.53", "7000", "", "11703"},
                      SingleShiftRow{"equalRatiosCountAsDown", "2.53", "2.53", "7000", "", "7000"},
                      SingleShiftRow{"zeroEngineSpeed", "2.53", "4.23", "0", "", ""},
                      SingleShiftRow{"zeroRatio", "0", "4.23", "7000", "", ""},
                      SingleShiftRow{"emptyInto", "", "4.23", "7000", "", ""},
                      SingleShiftRow{"emptyFrom", "2.53", "", "7000", "", ""},
                      SingleShiftRow{"emptyEngineSpeed", "2.53", "4.23", "", "", ""},
                      SingleShiftRow{"zeroWrittenOtherwiseIsANumber", "0.0", "4.23", "7000", "0",
                                     ""},
                      SingleShiftRow{"leadingZerosRead", "2.53", "4.23", "07000", "4186", ""}),
    qvtest::RowName{});

TEST_F(ShiftPointsTest, SingleShiftClearsEarlierResultsWhenInputIsMissing) {
    qvtest::click(SP->bSPC);
    ASSERT_EQ(SP->eRAS->Text(), QStringLiteral("4186"));
    // Emptying the engine speed clears the earlier 4186 and its yellow without raising a dialog.
    qvtest::retype(SP->eRBS, QString());
    qvtest::click(SP->bSPC);
    EXPECT_EQ(SP->eRAS->Text(), QString());
    EXPECT_EQ(SP->eRAS->Color(), ui::clInfoBk);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ShiftPointsTest, SingleShiftRatioThatDoesNotParseKeepsTheLastOne) {
    qvtest::click(SP->bSPC);
    // A ratio that fails to parse leaves the last parsed value in use, so the earlier 4186 comes
    // out again.
    qvtest::retype(SP->eGRSF, QStringLiteral("x"));
    qvtest::click(SP->bSPC);
    EXPECT_EQ(SP->eRAS->Text(), QStringLiteral("4186"));
}

TEST_F(ShiftPointsTest, SingleShiftRatioThatNeverParsedIsZero) {
    // With no earlier successful read, the from-ratio counts as zero, so the division raises an
    // error and the result stays empty.
    qvtest::retype(SP->eGRSF, QStringLiteral("x"));
    qvtest::click(SP->bSPC);
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(SP->eRAS->Text(), QString());
}

TEST_F(ShiftPointsTest, SingleShiftZeroDivisors) {
    // With only the from-ratio at "0.0", 7000 × 2.53 / 0 is a division by zero. With both at
    // "0.0", 7000 × 0 / 0 is zero over zero, reported as an invalid operation. Each click adds one
    // error, in that order.
    qvtest::retype(SP->eGRSF, QStringLiteral("0.0"));
    qvtest::click(SP->bSPC);
    qvtest::retype(SP->eGRSI, QStringLiteral("0.0"));
    qvtest::click(SP->bSPC);
    EXPECT_EQ(errors(), QStringList({QStringLiteral("Floating point division by zero."),
                                     QStringLiteral("Invalid floating point operation.")}));
}

// ---------------------------------------------------------------- shift table

const QStringList defaultResults{"4186/2814/61.1",  "4620/2380/102.2", "5155/1845/154.9",
                                 "5365/1235/198.3", "5478/1122/243.9", "6600/0/293.8"};

TEST_F(ShiftPointsTest, TableWithTheDefaultTexts) {
    qvtest::click(SP->bCalc);
    EXPECT_EQ(results(), defaultResults);
    // Row 7 has a ratio but no engine speed, and rows 8 to 10 have nothing. Each missing row marks
    // its own two edits and the ratio of the row it shifts into, which is why G8, G9 and G10
    // appear. Row 10 has no next row.
    EXPECT_EQ(yellow(), QStringList({"G7", "R7", "G8", "R8", "G9", "R9", "G10", "R10"}));
    EXPECT_EQ(SP->eG[1]->Color(), ui::clWindow);
    // Shared inputs are never marked, only table rows.
    EXPECT_EQ(SP->eTD->Color(), ui::clWindow);
    EXPECT_EQ(SP->eG[1]->Text(), QStringLiteral("4.23"));
    EXPECT_TRUE(dialogs.calls.empty());
}

struct FactorRow {
    const char* name;
    const char* factor;
    const char* firstSpeed;
};

class SpeedometerFactor : public ShiftPointsTest,
                          public ::testing::WithParamInterface<FactorRow> {};

TEST_P(SpeedometerFactor, CorrectsTheRoadSpeed) {
    qvtest::retype(SP->eF, QString::fromUtf8(GetParam().factor));
    qvtest::click(SP->bCalc);
    // eS[1] is the first row's road speed, the value the factor corrects.
    EXPECT_EQ(SP->eS[1]->Text(), QString::fromUtf8(GetParam().firstSpeed));
}

// Empty, "0", "1" and a non-number all give the same 64.4, while "0.95" gives 61.1 and "0.0", read
// as a number, zeroes the speed. So the literal text "0" counts as no factor, unlike "0.0".
INSTANTIATE_TEST_SUITE_P(Rows, SpeedometerFactor,
                         ::testing::Values(FactorRow{"default", "0.95", "61.1"},
                                           FactorRow{"empty", "", "64.4"},
                                           FactorRow{"zero", "0", "64.4"},
                                           FactorRow{"one", "1", "64.4"},
                                           FactorRow{"notANumber", "abc", "64.4"},
                                           FactorRow{"zeroWrittenOtherwise", "0.0", "0"}),
                         qvtest::RowName{});

TEST_F(ShiftPointsTest, GapInTheMiddleOfTheTable) {
    // Row 3 loses its engine speed. Its result becomes "//", yet the rows after it are still
    // calculated.
    qvtest::retype(SP->eR[3], QString());
    qvtest::click(SP->bCalc);
    EXPECT_EQ(results(), QStringList({"4186/2814/61.1", "4620/2380/102.2", "//", "5365/1235/198.3",
                                      "5478/1122/243.9", "6600/0/293.8"}));
    // Row 3 marks G3, R3 and G4, the ratio it shifts into, ahead of the usual rows 7 to 10; R4 is
    // untouched.
    EXPECT_EQ(yellow(),
              QStringList({"G3", "R3", "G4", "G7", "R7", "G8", "R8", "G9", "R9", "G10", "R10"}));
}

TEST_F(ShiftPointsTest, RatioThatIsNotANumberCountsAsMissing) {
    // "abc" removes both row 2, which shifts into ratio 3, and row 3 itself, and no error is
    // shown. Row 2 marks G2, R2 and G3, and row 3 marks G3, R3 and G4; G3 is one edit, so it
    // appears once.
    qvtest::retype(SP->eG[3], QStringLiteral("abc"));
    qvtest::click(SP->bCalc);
    EXPECT_EQ(results(), QStringList({"4186/2814/61.1", "//", "//", "5365/1235/198.3",
                                      "5478/1122/243.9", "6600/0/293.8"}));
    EXPECT_EQ(yellow().mid(0, 6), QStringList({"G2", "R2", "G3", "R3", "G4", "G7"}));
    EXPECT_TRUE(errors().isEmpty());
}

struct SpeedInputRow {
    const char* name;
    const char* tireDiameter;
    const char* rearGear;
};

class MissingSpeedInput : public ShiftPointsTest,
                          public ::testing::WithParamInterface<SpeedInputRow> {};

// Without a usable diameter or rear gear, the after and drop columns still fill and only the
// speeds stay empty. These two inputs keep the window colour and no error is raised.
TEST_P(MissingSpeedInput, LeavesTheRoadSpeedsEmpty) {
    qvtest::retype(SP->eTD, QString::fromUtf8(GetParam().tireDiameter));
    qvtest::retype(SP->eRG, QString::fromUtf8(GetParam().rearGear));
    qvtest::click(SP->bCalc);
    EXPECT_EQ(results(), QStringList({"4186/2814/", "4620/2380/", "5155/1845/", "5365/1235/",
                                      "5478/1122/", "6600/0/"}));
    EXPECT_EQ(SP->eTD->Color(), ui::clWindow);
    EXPECT_EQ(SP->eRG->Color(), ui::clWindow);
    EXPECT_TRUE(errors().isEmpty());
}

// A rear gear of "0" counts here as missing, while "0.0" in TableFault is a number and divides by
// zero.
INSTANTIATE_TEST_SUITE_P(Rows, MissingSpeedInput,
                         ::testing::Values(SpeedInputRow{"emptyDiameter", "", "3.15"},
                                           SpeedInputRow{"zeroDiameter", "0", "3.15"},
                                           SpeedInputRow{"emptyRearGear", "25.5", ""},
                                           SpeedInputRow{"zeroRearGear", "25.5", "0"},
                                           SpeedInputRow{"diameterNotANumber", "abc", "3.15"}),
                         qvtest::RowName{});

// One faulting table case; row 0 stands for the rear gear edit, and results is the table left
// after the fault.
struct TableFaultRow {
    const char* name;
    int row;
    const char* ratio;  // into eG[row], or the rear gear ratio when row is 0
    const char* message;
    QStringList results;
};

class TableFault : public ShiftPointsTest, public ::testing::WithParamInterface<TableFaultRow> {};

TEST_P(TableFault, EndsTheClickWhereItOccurs) {
    const TableFaultRow& row = GetParam();
    if (row.row == 0) {
        qvtest::retype(SP->eRG, QString::fromUtf8(row.ratio));
    } else {
        qvtest::retype(SP->eG[row.row], QString::fromUtf8(row.ratio));
    }
    // For row 1 the same ratio also goes into eG2, so row 1 computes zero over zero.
    if (row.row == 1) qvtest::retype(SP->eG[2], QString::fromUtf8(row.ratio));
    qvtest::click(SP->bCalc);
    EXPECT_EQ(errors(), QStringList{QString::fromUtf8(row.message)});
    EXPECT_EQ(results(), row.results);
}

// zeroRatio: row 1 is 7000 × 0 / 4.23 = 0 with drop 7000, then row 2 divides by its zero ratio and
// the click stops, leaving rows 2 on empty. zeroOverZero stops at row 1. zeroRearGear writes row
// 1's after and drop, then fails on the speed before writing it.
INSTANTIATE_TEST_SUITE_P(
    Rows, TableFault,
    ::testing::Values(
        TableFaultRow{"zeroRatio", 2, "0.0", "Floating point division by zero.", {"0/7000/61.1"}},
        TableFaultRow{"zeroOverZero", 1, "0.0", "Invalid floating point operation.", {}},
        TableFaultRow{
            "zeroRearGear", 0, "0.0", "Floating point division by zero.", {"4186/2814/"}}),
    qvtest::RowName{});

struct GearsRow {
    const char* name;
    int gears;
    const char* topSpeed;
    // Lets a row give the top gear an engine speed different from the others.
    const char* topRpm = "6000";  // the top gear's own engine speed
};

class TopGearWithoutRepeat : public ShiftPointsTest,
                             public ::testing::WithParamInterface<GearsRow> {};

TEST_P(TopGearWithoutRepeat, StillShowsItsRoadSpeed) {
    // Ten ratios with no repeated top ratio. The first n rows get ratio and speed and the rest are
    // emptied, so row n has no ratio to shift into.
    const QStringList ratios{"4.596", "2.724", "1.863", "1.464", "1.231",
                             "1.0",   "0.824", "0.685", "0.6",   "0.55"};
    const int n = GetParam().gears;
    for (int i = 1; i <= TSP::Rows; ++i) {
        const QString rpm =
            i == n ? QString::fromLatin1(GetParam().topRpm) : QStringLiteral("6000");
        setRow(i, i <= n ? ratios[i - 1] : QString(), i <= n ? rpm : QString());
    }
    qvtest::retype(SP->eTD, QStringLiteral("26.028"));
    qvtest::retype(SP->eRG, QStringLiteral("2.937"));
    qvtest::click(SP->bCalc);
    // The top gear's road speed still comes from its own ratio and engine speed, which is why the
    // rows with 5500 give lower speeds than those with 6000.
    EXPECT_EQ(SP->eS[n]->Text(), QString::fromUtf8(GetParam().topSpeed));
    // With no next ratio, the top gear shows no after value and no drop.
    EXPECT_EQ(SP->eRR[n]->Text(), QString());
    EXPECT_EQ(SP->eD[n]->Text(), QString());
    // Below ten gears, the missing top row marks its own two edits and the empty ratio below it.
    // With all ten rows filled there is no next row to miss, so nothing is yellow.
    if (n < TSP::Rows) {
        EXPECT_EQ(SP->eG[n]->Color(), ui::clYellow);
        EXPECT_EQ(SP->eR[n]->Color(), ui::clYellow);
        EXPECT_EQ(SP->eG[n + 1]->Color(), ui::clYellow);
    } else {
        EXPECT_TRUE(yellow().isEmpty());
    }
    // The gear before the top still shifts into the top ratio and shows its after value.
    EXPECT_EQ(SP->eRR[n - 1]->Text().isEmpty(), false);
}

INSTANTIATE_TEST_SUITE_P(Rows, TopGearWithoutRepeat,
                         ::testing::Values(GearsRow{"sevenGears", 7, "293.6"},
                                           GearsRow{"eightGears", 8, "353.2"},
                                           GearsRow{"nineGears", 9, "403.2"},
                                           GearsRow{"tenGears", 10, "439.9"},
                                           GearsRow{"sevenGearsOwnSpeed", 7, "269.2", "5500"},
                                           GearsRow{"eightGearsOwnSpeed", 8, "323.8", "5500"},
                                           GearsRow{"nineGearsOwnSpeed", 9, "369.6", "5500"},
                                           GearsRow{"tenGearsOwnSpeed", 10, "403.2", "5500"}),
                         qvtest::RowName{});

// ---------------------------------------------------------------- layout

TEST_F(ShiftPointsTest, WindowAsLaidOut) {
    // Window frame and font are pinned as fixed values; the layout tests below depend on the same
    // metrics.
    EXPECT_EQ(SP->Caption(), QStringLiteral("Shift Points"));
    EXPECT_EQ(SP->ClientWidth(), 228);
    EXPECT_EQ(SP->ClientHeight(), 582);
    EXPECT_EQ(SP->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(SP->BorderIcons(), QStringList{QStringLiteral("biSystemMenu")});
    EXPECT_EQ(SP->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_EQ(SP->Font()->Name(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(SP->Font()->Height(), -11);
    auto* heading = SP->findChild<ui::TStaticText*>(QStringLiteral("StaticText1"));
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Caption(), QStringLiteral("Gear    RPM   RPM    Diff.   Speed"));
    EXPECT_TRUE(heading->Font()->bold());
    // The three decorative shapes are looked up by object name and must all use the diagonal-cross
    // brush.
    for (const char* name : {"Shape1", "Shape2", "Shape3"}) {
        auto* frame = dynamic_cast<ui::TShape*>(SP->findChild<QWidget*>(QString::fromLatin1(name)));
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->Brush()->style(), ui::TBrush::Style::bsDiagCross) << name;
    }
}

struct SingleShiftField {
    const char* name;
    // Pointer to a TSP member, so one row can name any of the five single-shift edits.
    ui::TLabeledEdit* TSP::*edit;
    const char* label;
    const char* text;
    bool numbersOnly;
    // True for the two read-only result edits, which also take the info background.
    bool result;
};

QVTEST_PRINTS_NAME(SingleShiftField);

class SingleShiftLayout : public ShiftPointsTest,
                          public ::testing::WithParamInterface<SingleShiftField> {};

TEST_P(SingleShiftLayout, StandsAsLaidOut) {
    const SingleShiftField& f = GetParam();
    ui::TLabeledEdit* e = SP->*f.edit;
    EXPECT_EQ(e->EditLabel()->Caption(), QString::fromLatin1(f.label));
    EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft);
    // The label's right edge stands at or before the edit's left edge, so a label on the left
    // never overlaps its edit.
    EXPECT_LE(e->EditLabel()->Left() + e->EditLabel()->Width(), e->Left());
    EXPECT_TRUE(e->Font()->bold());
    EXPECT_TRUE(e->EditLabel()->Font()->bold());
    EXPECT_EQ(e->Text(), QString::fromLatin1(f.text));
    EXPECT_EQ(e->NumbersOnly(), f.numbersOnly);
    EXPECT_EQ(e->ReadOnly(), f.result);
    EXPECT_EQ(e->Color(), f.result ? ui::clInfoBk : ui::clWindow);
}

// The inputs start at the values of the worked single-shift example. Only the engine speed is
// numbers-only, so the ratio edits accept a decimal separator.
INSTANTIATE_TEST_SUITE_P(
    Fields, SingleShiftLayout,
    ::testing::Values(
        SingleShiftField{"into", &TSP::eGRSI, "Gear Ratio Shift Into:", "2.53", false, false},
        SingleShiftField{"from", &TSP::eGRSF, "Gear Ratio Shift From:", "4.23", false, false},
        SingleShiftField{"before", &TSP::eRBS, "RPM Before Shift:", "7000", true, false},
        SingleShiftField{"afterUp", &TSP::eRAS, "RPM After Up Shift:", "", false, true},
        SingleShiftField{"afterDown", &TSP::eRADS, "RPM After Down Shift:", "", false, true}),
    qvtest::RowName{});

TEST_F(ShiftPointsTest, TableAsLaidOut) {
    // Default texts of the ten rows: six gears, a repeated top ratio in row 7, and empty rows 8 to
    // 10.
    const QStringList ratios{"4.23", "2.53", "1.67", "1.23", "1", "0.83", "0.83", "", "", ""};
    const QStringList rpms{"7000", "7000", "7000", "6600", "6600", "6600", "", "", "", ""};
    for (int i = 1; i <= TSP::Rows; ++i) {
        SCOPED_TRACE(i);
        // Rows stand 24 pixels apart starting at 264, so row 10 stands at 480, as imagePlaces also
        // records.
        const int top = 264 + 24 * (i - 1);
        const std::pair<ui::TEdit*, int> columns[] = {{SP->eG[i], 19},
                                                      {SP->eR[i], 64},
                                                      {SP->eRR[i], 104},
                                                      {SP->eD[i], 144},
                                                      {SP->eS[i], 185}};
        for (const auto& [e, left] : columns) {
            EXPECT_EQ(QRect(e->Left(), e->Top(), e->Width(), e->Height()),
                      QRect(left, top, e == SP->eG[i] ? 41 : 35, 21));
        }
        // i % 10 gives row 10 the label "0:".
        EXPECT_EQ(SP->eG[i]->EditLabel()->Caption(), QStringLiteral("%1:").arg(i % 10));
        EXPECT_EQ(SP->eG[i]->labelPosition(), ui::LabelPosition::lpLeft);
        EXPECT_TRUE(SP->eG[i]->EditLabel()->Font()->bold());
        EXPECT_EQ(SP->eG[i]->Text(), ratios[i - 1]);
        EXPECT_EQ(SP->eR[i]->Text(), rpms[i - 1]);
        EXPECT_TRUE(SP->eR[i]->NumbersOnly());
        EXPECT_FALSE(SP->eG[i]->ReadOnly());
        EXPECT_FALSE(SP->eR[i]->ReadOnly());
        for (ui::TEdit* e : {SP->eRR[i], SP->eD[i], SP->eS[i]}) {
            EXPECT_TRUE(e->ReadOnly());
            EXPECT_EQ(e->Color(), ui::clInfoBk);
            EXPECT_EQ(e->Text(), QString());
        }
        // After and drop edits are hidden on the last row, which has no gear to shift into. The
        // speed edit shows on every row.
        EXPECT_EQ(SP->eRR[i]->Visible(), i < TSP::Rows);
        EXPECT_EQ(SP->eD[i]->Visible(), i < TSP::Rows);
        EXPECT_TRUE(SP->eS[i]->Visible());
        EXPECT_EQ(SP->eS[i]->Hint(), QStringLiteral("Speed before shift (KM/h)"));
        EXPECT_TRUE(SP->eS[i]->ShowHint());
        // Below row 1 the first four columns carry no hint, while every speed edit keeps its own.
        if (i > 1) {
            for (ui::TEdit* e :
                 {static_cast<ui::TEdit*>(SP->eG[i]), SP->eR[i], SP->eRR[i], SP->eD[i]})
                EXPECT_EQ(e->Hint(), QString());
        }
    }
    EXPECT_EQ(SP->eG[1]->Hint(), QStringLiteral("Gear Ratio"));
    EXPECT_EQ(SP->eR[1]->Hint(), QStringLiteral("RPM before shift"));
    EXPECT_EQ(SP->eRR[1]->Hint(), QStringLiteral("RPM after shift"));
    EXPECT_EQ(SP->eD[1]->Hint(), QStringLiteral("RPM difference after shift"));
    for (ui::TEdit* e : {static_cast<ui::TEdit*>(SP->eG[1]), SP->eR[1], SP->eRR[1], SP->eD[1]})
        EXPECT_TRUE(e->ShowHint());
}

TEST_F(ShiftPointsTest, SharedInputsAndButtonsAsLaidOut) {
    EXPECT_EQ(SP->eTD->EditLabel()->Caption(), QStringLiteral("Tire Diameter:"));
    // The tyre diameter default carries full precision, and car files store it as this text.
    EXPECT_EQ(SP->eTD->Text(), QStringLiteral("25.5787401574803"));
    EXPECT_EQ(SP->eTD->Hint(), QStringLiteral("inches"));
    EXPECT_TRUE(SP->eTD->ShowHint());
    EXPECT_EQ(SP->eRG->EditLabel()->Caption(), QStringLiteral("Rear Gear Ratio:"));
    EXPECT_EQ(SP->eRG->Text(), QStringLiteral("3.15"));
    for (ui::TLabeledEdit* e : {SP->eTD, SP->eRG}) {
        EXPECT_TRUE(e->Font()->bold());
        EXPECT_TRUE(e->EditLabel()->Font()->bold());
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft);
    }
    EXPECT_EQ(SP->eF->Text(), QStringLiteral("0.95"));
    EXPECT_EQ(SP->eF->Hint(), QStringLiteral("Speedometer error factor"));
    EXPECT_TRUE(SP->eF->ShowHint());
    EXPECT_FALSE(SP->eF->NumbersOnly());

    // Save and Delete are red and Load green; the two calculate buttons use the plain text colour.
    const std::tuple<ui::TButton*, const char*, ui::TColor> buttons[] = {
        {SP->bSPC, "Calculate", ui::clWindowText}, {SP->bCalc, "Calc", ui::clWindowText},
        {SP->bbSave, "Save", ui::clRed},           {SP->bbLoad, "Load", ui::clGreen},
        {SP->bbDelete, "Del", ui::clRed},
    };
    for (const auto& [b, caption, colour] : buttons) {
        EXPECT_EQ(b->Caption(), QString::fromLatin1(caption));
        EXPECT_EQ(b->Font()->Color(), colour) << caption;
        // OnClick must be assigned; converting it to bool tests that it is set.
        EXPECT_TRUE(static_cast<bool>(b->OnClick)) << caption;
    }
    // bCalc is a bit button, not a plain button.
    EXPECT_NE(dynamic_cast<ui::TBitBtn*>(SP->bCalc), nullptr);
    // The box is editable, so names can be typed or pasted as well as chosen.
    EXPECT_TRUE(SP->GRL->isEditable());
    EXPECT_EQ(QRect(SP->GRL->Left(), SP->GRL->Top(), SP->GRL->Width(), SP->GRL->Height()),
              QRect(8, 550, 216, 21));
}

// ---------------------------------------------------------------- built-in cars

struct CarRow {
    const char* name;
    int index;
    // The table expected after choosing the car, in results() form.
    QStringList results;
};

class BuiltInCar : public ShiftPointsTest, public ::testing::WithParamInterface<CarRow> {};

TEST_P(BuiltInCar, ChosenFromTheListFillsAndCalculatesTheTable) {
    // Start from a table the car must overwrite everywhere.
    for (int i = 1; i <= TSP::Rows; ++i) setRow(i, QStringLiteral("9.9"), QStringLiteral("1234"));
    // The factor is set explicitly so the check at the end shows that choosing a car leaves it
    // unchanged.
    qvtest::retype(SP->eF, QStringLiteral("0.95"));
    const int index = GetParam().index;
    choose(index);
    // ::BuiltInCar is the global car record; the leading colons keep it apart from this file's
    // test class of the same name.
    const ::BuiltInCar& car = TSP::builtInCars()[static_cast<size_t>(index)];
    const int gears = static_cast<int>(car.rpms.size());
    EXPECT_EQ(SP->GRL->Text(), builtInItems[index]);
    for (int i = 1; i <= TSP::Rows; ++i) {
        // ratios holds one entry more than rpms, the repeated top ratio, so the row after the last
        // gear gets a ratio but no engine speed.
        const QString ratio = i <= gears + 1
                                  ? QString::fromLatin1(car.ratios[static_cast<size_t>(i - 1)])
                                  : QString();
        const QString rpm =
            i <= gears ? QString::fromLatin1(car.rpms[static_cast<size_t>(i - 1)]) : QString();
        EXPECT_EQ(SP->eG[i]->Text(), ratio) << "row " << i;
        EXPECT_EQ(SP->eR[i]->Text(), rpm) << "row " << i;
        // Every row past the last gear is yellow, including the one that carries the repeated
        // ratio, because none of them has a result.
        const bool failed = i > gears;
        EXPECT_EQ(SP->eG[i]->Color(), failed ? ui::clYellow : ui::clWindow) << "row " << i;
        EXPECT_EQ(SP->eR[i]->Color(), failed ? ui::clYellow : ui::clWindow) << "row " << i;
    }
    EXPECT_EQ(SP->eRG->Text(), QString::fromLatin1(car.rearGear));
    EXPECT_EQ(SP->eTD->Text(), QString::fromLatin1(car.tireDiameter));
    EXPECT_EQ(SP->eF->Text(), QStringLiteral("0.95"));
    EXPECT_EQ(results(), GetParam().results);
}

// Each car's table ends with the top gear at drop 0, because the repeated top ratio makes its
// after-shift speed equal its own.
INSTANTIATE_TEST_SUITE_P(
    Rows, BuiltInCar,
    ::testing::Values(
        CarRow{"m5e39", 0, defaultResults},
        CarRow{"m5e60smg",
               1,
               {"5479/2771/69.8", "5634/2616/105.1", "6335/1915/153.9", "6884/1366/200.3",
                "7112/1138/240.1", "6847/1403/278.5", "8250/0/335.5"}},
        CarRow{"m5e60manual",
               2,
               {"4876/3374/68.6", "5431/2819/116", "6213/2037/176.3", "6932/1318/234",
                "7177/1073/278.5", "8250/0/320.1"}},
        CarRow{
            "caprice", 3, {"3134/2766/73.4", "3569/2231/135.7", "3967/1733/216.8", "5000/0/273.2"}},
        CarRow{"t56",
               4,
               {"3948/1952/84.4", "4016/1484/117.5", "4230/1270/160.9", "4070/1430/209.2",
                "3716/1784/282.7", "4800/0/365.1"}},
        CarRow{"cobraR",
               5,
               {"4356/1894/71.1", "4317/1933/102", "4370/1880/147.6", "5000/1250/211.1",
                "4843/1407/263.8", "5500/0/299.6"}},
        CarRow{"ctsv",
               6,
               {"4148/2052/76.4", "4528/1672/114.1", "4769/1431/156.2", "4960/1240/203.1",
                "4882/1318/253.9", "5500/0/286"}},
        CarRow{"zr1",
               7,
               {"4569/1931/100.4", "4885/1615/142.8", "5371/1129/190.1", "5265/1235/230",
                "5376/1124/283.9", "6500/0/343.3"}},
        CarRow{"srt8",
               8,
               {"3782/2418/73.7", "3991/2209/120.7", "4397/1803/187.5", "5146/1054/264.4",
                "5500/0/282.6"}},
        CarRow{"isf",
               9,
               {"4030/2770/59.7", "4650/2150/100.7", "5343/1457/147.2", "5717/1083/187.3",
                "5523/1277/222.8", "5603/1197/274.2", "5403/1097/318.1", "5500/0/323.8"}},
        CarRow{"mustangGT",
               10,
               {"4647/2353/71.7", "4868/2132/107.9", "5467/1533/155.2", "5303/1697/198.7",
                "4550/2450/262.2", "5000/0/288.2"}}),
    qvtest::RowName{});

TEST_F(ShiftPointsTest, BuiltInCarsRepeatTheirTopRatio) {
    // Car data must keep these rules: one list item per car, one ratio more than engine speeds, at
    // most ten ratios, and the last two ratios equal.
    ASSERT_EQ(TSP::builtInCars().size(), static_cast<size_t>(builtInItems.size()));
    for (const ::BuiltInCar& car : TSP::builtInCars()) {
        ASSERT_EQ(car.ratios.size(), car.rpms.size() + 1);
        EXPECT_LE(car.ratios.size(), static_cast<size_t>(TSP::Rows));
        EXPECT_STREQ(car.ratios.back(), car.ratios[car.ratios.size() - 2]);
    }
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    // "Car Selection" is the box's starting text, not one of its items.
    EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Car Selection"));
}

TEST_F(ShiftPointsTest, TypingACarNameChoosesIt) {
    // Typing "Lex" completes to item 9 and applies that car at once. Its rear gear is 2.937, and
    // its eighth row, the top gear shifting into its repeated ratio, shows 5500.
    qvtest::retype(SP->GRL, QStringLiteral("Lex"));
    EXPECT_EQ(SP->GRL->Text(), builtInItems[9]);
    EXPECT_EQ(SP->eRG->Text(), QStringLiteral("2.937"));
    EXPECT_EQ(SP->eRR[8]->Text(), QStringLiteral("5500"));
}

TEST_F(ShiftPointsTest, RetypingTheChosenCarAppliesItAgain) {
    choose(3);
    const QString applied = SP->eR[1]->Text();
    ASSERT_NE(applied, QStringLiteral("1"));
    qvtest::retype(SP->eR[1], QStringLiteral("1"));
    // A text that matches no item sets ItemIndex to -1 and leaves the edited engine speed alone.
    qvtest::retype(SP->GRL, QStringLiteral("Zed"));
    EXPECT_EQ(SP->GRL->ItemIndex(), -1);
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("1"));
    // Typing the same item's first letters completes to it again and reapplies the car,
    // overwriting the edit even though that car was already chosen.
    qvtest::retype(SP->GRL, builtInItems[3].left(3));
    EXPECT_EQ(SP->GRL->Text(), builtInItems[3]);
    EXPECT_EQ(SP->eR[1]->Text(), applied);
}

TEST_F(ShiftPointsTest, ChoosingCarSelectionDoesNothing) {
    // Item 11 follows the eleven built-ins; choosing this copy of the starting text must neither
    // load, ask nor calculate.
    SP->GRL->itemsAdd(QStringLiteral("Car Selection"));
    choose(11);
    EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Car Selection"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(results(), QStringList());
}

TEST_F(ShiftPointsTest, BuiltInCarsGoByPosition) {
    // Answers the deletion question with Yes.
    dialogs.answers.push_back(ui::mrYes);
    enterName(builtInItems[0]);
    qvtest::click(SP->bbDelete);
    // Deleting item 0 moves every built-in item up by one.
    ASSERT_EQ(SP->GRL->item(0), builtInItems[1]);
    choose(0);
    // The item of car 1 now stands where car 0 stood, and applies car 0.
    EXPECT_EQ(SP->GRL->Text(), builtInItems[1]);
    EXPECT_EQ(SP->eRG->Text(), QStringLiteral("3.15"));
    EXPECT_EQ(results(), defaultResults);
}

// ---------------------------------------------------------------- car files

TEST_F(ShiftPointsTest, EditImageMatchesTheWorkedExample) {
    // Expected bytes of the eR2 image: the signature, class and object name, then each property
    // name followed by its encoded value, then the closing bytes.
    const QByteArray expected = Bytes()
                                    .raw("TPF0")
                                    .str("TEdit")
                                    .str("eR2")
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
    save(QStringLiteral("Alpha"));
    const QByteArray file = fileBytes(QStringLiteral("Alpha.csp"));
    const auto images = qvtest::decodeImages(file);
    ASSERT_EQ(images.size(), 23u);
    // images[3] is eR2 in presetNames order. Comparing spaced hex makes a failing byte easy to
    // find in the output.
    EXPECT_EQ(file.mid(images[3].start, images[3].end - images[3].start).toHex(' '),
              expected.toHex(' '));
}

TEST_F(ShiftPointsTest, ListFileMatchesTheWorkedExample) {
    show();
    // Closing alone writes the list file, even with an unchanged list.
    SP->Close();
    const QByteArray expected = qvtest::carListImage(builtInItems);
    EXPECT_EQ(fileBytes(QStringLiteral("ShiftPoints.csp")).toHex(' '), expected.toHex(' '));
    EXPECT_FALSE(SP->Visible());
    EXPECT_TRUE(dialogs.calls.empty());
}

// The entries each image carries, by the platform's publishing order and default rules.
QStringList expectedEntries(const QString& name, bool yellow, bool withText) {
    const QStringList label{
        "EditLabel.Width",        "EditLabel.Height",     "EditLabel.Caption",
        "EditLabel.Font.Charset", "EditLabel.Font.Color", "EditLabel.Font.Height",
        "EditLabel.Font.Name",    "EditLabel.Font.Style", "EditLabel.ParentFont"};
    const QStringList font{"Font.Charset", "Font.Color", "Font.Height", "Font.Name", "Font.Style"};
    QStringList e{"Left", "Top", "Width", "Height"};
    // Only the first row's two edits carry a hint and the show-hint pair.
    const bool first = name == QStringLiteral("eG1") || name == QStringLiteral("eR1");
    if (name.startsWith(QStringLiteral("eG"))) {
        if (first) e << "Hint";
        // Color is listed only for yellow edits.
        if (yellow) e << "Color";
        e << label << "LabelPosition";
        if (first)
            e << "ParentShowHint"
              << "ShowHint";
    } else if (name.startsWith(QStringLiteral("eR")) && name != QStringLiteral("eRG")) {
        if (first) e << "Hint";
        if (yellow) e << "Color";
        // Engine-speed edits add NumbersOnly; the rear-gear edit is excluded by name since it also
        // starts with "eR".
        e << "NumbersOnly";
        if (first)
            e << "ParentShowHint"
              << "ShowHint";
    } else if (name == QStringLiteral("eRG") || name == QStringLiteral("eTD")) {
        if (name == QStringLiteral("eTD")) e << "Hint";
        // Rear gear and tyre diameter also carry their own font entries and ParentFont.
        e << label << font << "LabelPosition"
          << "ParentFont";
        if (name == QStringLiteral("eTD"))
            e << "ParentShowHint"
              << "ShowHint";
    } else {
        // The remaining edit is the speedometer factor, which carries a hint.
        e << "Hint"
          << "ParentShowHint"
          << "ShowHint";
    }
    e << "TabOrder";
    // Text is listed only for edits that were not empty.
    if (withText) e << "Text";
    return e;
}

TEST_F(ShiftPointsTest, SavedDefaultTableHoldsTwentyThreeImages) {
    save(QStringLiteral("Alpha"));
    auto images = qvtest::decodeImages(fileBytes(QStringLiteral("Alpha.csp")));
    ASSERT_EQ(images.size(), 23u);
    // The default texts leave these seven edits empty, so their images carry no Text.
    const QSet<QString> empty{"eG8", "eG9", "eG10", "eR7", "eR8", "eR9", "eR10"};
    for (size_t k = 0; k < images.size(); ++k) {
        const QString name = presetNames[static_cast<qsizetype>(k)];
        EXPECT_EQ(images[k].name, name);
        // Ratio edits, rear gear and tyre diameter are labelled edits; engine speeds and the
        // factor are plain edits.
        EXPECT_EQ(images[k].className, name.startsWith(QStringLiteral("eG")) ||
                                               name == QStringLiteral("eRG") ||
                                               name == QStringLiteral("eTD")
                                           ? QStringLiteral("TLabeledEdit")
                                           : QStringLiteral("TEdit"));
        EXPECT_EQ(images[k].entryNames(), expectedEntries(name, false, !empty.contains(name)))
            << name.toStdString();
    }

    // After a calculation the missing rows carry their yellow.
    qvtest::click(SP->bCalc);
    // The combo box still holds "Alpha", so clicking Save overwrites that file.
    qvtest::click(SP->bbSave);
    images = qvtest::decodeImages(fileBytes(QStringLiteral("Alpha.csp")));
    ASSERT_EQ(images.size(), 23u);
    // eG7 holds a ratio but still turns yellow with its row, so Color and Text both appear in its
    // image.
    const QSet<QString> yellowOnes{"eG7", "eG8", "eG9", "eG10", "eR7", "eR8", "eR9", "eR10"};
    for (size_t k = 0; k < images.size(); ++k) {
        const QString name = presetNames[static_cast<qsizetype>(k)];
        EXPECT_EQ(images[k].entryNames(),
                  expectedEntries(name, yellowOnes.contains(name), !empty.contains(name)))
            << name.toStdString();
        if (yellowOnes.contains(name)) {
            EXPECT_EQ(images[k].value("Color"), QStringLiteral("clYellow"));
        }
    }
    EXPECT_EQ(images[0].value("Hint"), QStringLiteral("Gear Ratio"));
    EXPECT_EQ(images[0].value("EditLabel.Caption"), QStringLiteral("1:"));
    // Image 18 is eG10: label "0:" and tab order 57.
    EXPECT_EQ(images[18].value("EditLabel.Caption"), QStringLiteral("0:"));
    EXPECT_EQ(images[18].value("TabOrder"), QStringLiteral("57"));
    EXPECT_EQ(images[21].value("Text"), QStringLiteral("25.5787401574803"));
    EXPECT_EQ(images[22].value("Text"), QStringLiteral("0.95"));
}

struct ImagePlace {
    const char* name;
    // Position, width and tab order one image must carry; every edit is 21 high.
    int left, top, width, tabOrder;
};

// Where each edit of a car file stands, and its tab order, as the images carry them.
const ImagePlace imagePlaces[] = {
    {"eG1", 19, 264, 41, 6},    {"eR1", 64, 264, 35, 16},  {"eG2", 19, 288, 41, 7},
    {"eR2", 64, 288, 35, 15},   {"eG3", 19, 312, 41, 8},   {"eR3", 64, 312, 35, 17},
    {"eG4", 19, 336, 41, 9},    {"eR4", 64, 336, 35, 18},  {"eG5", 19, 360, 41, 10},
    {"eR5", 64, 360, 35, 19},   {"eG6", 19, 384, 41, 11},  {"eR6", 64, 384, 35, 20},
    {"eG7", 19, 408, 41, 12},   {"eR7", 64, 408, 35, 21},  {"eG8", 19, 432, 41, 47},
    {"eR8", 64, 432, 35, 48},   {"eG9", 19, 456, 41, 52},  {"eR9", 64, 456, 35, 53},
    {"eG10", 19, 480, 41, 57},  {"eR10", 64, 480, 35, 58}, {"eRG", 110, 216, 109, 37},
    {"eTD", 110, 192, 109, 36}, {"eF", 185, 521, 35, 46},
};

TEST_F(ShiftPointsTest, ImagesCarryTheWindowsValues) {
    save(QStringLiteral("Alpha"));
    const auto images = qvtest::decodeImages(fileBytes(QStringLiteral("Alpha.csp")));
    ASSERT_EQ(images.size(), std::size(imagePlaces));
    // presetEdits() lists the edits in file order, so edits[k] belongs to images[k].
    const std::vector<ui::TEdit*> edits = SP->presetEdits();
    const QStringList labelFont{"EditLabel.Font.Charset=DEFAULT_CHARSET",
                                "EditLabel.Font.Color=clWindowText",
                                "EditLabel.Font.Height=-11",
                                "EditLabel.Font.Name=MS Sans Serif",
                                "EditLabel.Font.Style=[fsBold]",
                                "EditLabel.ParentFont=False"};
    const QStringList ownFont{
        "Font.Charset=DEFAULT_CHARSET", "Font.Color=clWindowText", "Font.Height=-11",
        "Font.Name=MS Sans Serif",      "Font.Style=[fsBold]",     "ParentFont=False"};
    for (size_t k = 0; k < images.size(); ++k) {
        const ImagePlace& place = imagePlaces[k];
        const auto& image = images[k];
        SCOPED_TRACE(place.name);
        ASSERT_EQ(image.name, QString::fromLatin1(place.name));
        EXPECT_EQ(image.value("Left"), QString::number(place.left));
        EXPECT_EQ(image.value("Top"), QString::number(place.top));
        EXPECT_EQ(image.value("Width"), QString::number(place.width));
        EXPECT_EQ(image.value("Height"), QStringLiteral("21"));
        EXPECT_EQ(image.value("TabOrder"), QString::number(place.tabOrder));
        QStringList values;
        // Collected as "name=value" so each font entry can be found wherever it stands in the
        // image.
        for (const auto& e : image.entries) values << e.name + u'=' + e.value;
        if (auto* labelled = dynamic_cast<ui::TLabeledEdit*>(edits[k])) {
            // The label's size is its own on this system.
            EXPECT_EQ(image.value("EditLabel.Width"),
                      QString::number(labelled->EditLabel()->Width()));
            EXPECT_EQ(image.value("EditLabel.Height"),
                      QString::number(labelled->EditLabel()->Height()));
            for (const QString& v : labelFont) EXPECT_TRUE(values.contains(v)) << v.toStdString();
            EXPECT_EQ(image.value("LabelPosition"), QStringLiteral("lpLeft"));
        } else if (image.name != QStringLiteral("eF")) {
            EXPECT_EQ(image.value("NumbersOnly"), QStringLiteral("True"));
        }
        if (image.name == QStringLiteral("eRG") || image.name == QStringLiteral("eTD")) {
            for (const QString& v : ownFont) EXPECT_TRUE(values.contains(v)) << v.toStdString();
        }
        // Wherever ShowHint is written, ParentShowHint=False comes with it.
        if (image.has(QStringLiteral("ShowHint"))) {
            EXPECT_EQ(image.value("ParentShowHint"), QStringLiteral("False"));
            EXPECT_EQ(image.value("ShowHint"), QStringLiteral("True"));
        }
    }
    const QStringList captions{"1:", "2:", "3:", "4:", "5:", "6:", "7:", "8:", "9:", "0:"};
    // Even-indexed images are the ratio edits, row by row.
    for (int i = 0; i < TSP::Rows; ++i)
        EXPECT_EQ(images[static_cast<size_t>(2 * i)].value("EditLabel.Caption"), captions[i]);
    EXPECT_EQ(images[0].value("Hint"), QStringLiteral("Gear Ratio"));
    EXPECT_EQ(images[1].value("Hint"), QStringLiteral("RPM before shift"));
    EXPECT_EQ(images[20].value("EditLabel.Caption"), QStringLiteral("Rear Gear Ratio:"));
    EXPECT_EQ(images[21].value("EditLabel.Caption"), QStringLiteral("Tire Diameter:"));
    EXPECT_EQ(images[21].value("Hint"), QStringLiteral("inches"));
    EXPECT_EQ(images[22].value("Hint"), QStringLiteral("Speedometer error factor"));
}

TEST_F(ShiftPointsTest, SaveAndLoadRoundTrip) {
    setRow(1, QStringLiteral("3.1"), QStringLiteral("6500"));
    // Row 8 lies beyond the default table, so this checks that such rows are saved and restored.
    setRow(8, QStringLiteral("0.7"), QStringLiteral("5900"));
    qvtest::retype(SP->eF, QStringLiteral("1"));
    save(QStringLiteral("Alpha"));
    // Saving under a new name appends it to the list without a dialog.
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
    EXPECT_TRUE(dialogs.calls.empty());

    // Choosing car 1 replaces the table, so the load has to restore every value.
    choose(1);
    qvtest::retype(SP->eF, QStringLiteral("0.9"));
    load(QStringLiteral("Alpha"));
    EXPECT_EQ(SP->eG[1]->Text(), QStringLiteral("3.1"));
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("6500"));
    EXPECT_EQ(SP->eG[8]->Text(), QStringLiteral("0.7"));
    EXPECT_EQ(SP->eR[8]->Text(), QStringLiteral("5900"));
    EXPECT_EQ(SP->eRG->Text(), QStringLiteral("3.15"));
    // The factor comes back from the file, not the 0.9 typed before loading.
    EXPECT_EQ(SP->eF->Text(), QStringLiteral("1"));
    // Loading calculates.
    EXPECT_EQ(SP->eRR[1]->Text(), QStringLiteral("5304"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ShiftPointsTest, ChoosingASavedCarLoadsIt) {
    qvtest::retype(SP->eR[1], QStringLiteral("5000"));
    save(QStringLiteral("Alpha"));
    qvtest::retype(SP->eR[1], QStringLiteral("1"));
    // Item 11 is "Alpha", appended after the eleven built-ins. Choosing it loads the file and
    // calculates: 5000 × 2.53 / 4.23 = 2990.5, shown as 2990.
    choose(11);
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("5000"));
    EXPECT_EQ(SP->eRR[1]->Text(), QStringLiteral("2990"));
}

struct SavedCarRow {
    const char* name;
    int saved;               // the built-in car chosen before saving
    QStringList emptied;     // its edits emptied before saving
    int shownBefore;         // the built-in car shown when the saved car is loaded
    QStringList emptyEdits;  // the edits the saved car has empty
    QStringList results;     // its table
};
QVTEST_PRINTS_NAME(SavedCarRow);

class SavedCarWithEmptyEdits : public ShiftPointsTest,
                               public ::testing::WithParamInterface<SavedCarRow> {
protected:
    // Names in presetEdits() order, so comparing two lists also checks which edits are empty.
    static QStringList emptyEdits() {
        QStringList names;
        for (ui::TEdit* e : SP->presetEdits()) {
            if (e->Text().isEmpty()) names << e->objectName();
        }
        return names;
    }
    // Every edit as "name=text", empty ones included, in file order.
    static QStringList texts() {
        QStringList out;
        for (ui::TEdit* e : SP->presetEdits()) out << e->objectName() + u'=' + e->Text();
        return out;
    }
};

// A car file holds no text for an edit that was empty when it was saved. Loaded over a car
// that has more gears (or a tyre diameter), the saved car shows its own empty edits and its
// own table, not one mixed with the car shown before.
TEST_P(SavedCarWithEmptyEdits, LoadsAsItWasSaved) {
    const SavedCarRow& row = GetParam();
    choose(row.saved);
    for (const QString& name : row.emptied)
        qvtest::retype(SP->findChild<ui::TEdit*>(name), QString());
    qvtest::click(SP->bCalc);
    const QStringList saved = texts();
    const QStringList savedYellow = yellow();
    // Checks the car set up before saving is as the row describes, so a failure points to the
    // setup and not to loading.
    ASSERT_EQ(emptyEdits(), row.emptyEdits);
    ASSERT_EQ(results(), row.results);
    save(QStringLiteral("Gap"));

    choose(row.shownBefore);
    // The car shown before loading must differ, so values left over from it would show.
    ASSERT_NE(texts(), saved);
    load(QStringLiteral("Gap"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(emptyEdits(), row.emptyEdits);
    EXPECT_EQ(texts(), saved);
    EXPECT_EQ(results(), row.results);
    EXPECT_EQ(yellow(), savedYellow);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SavedCarWithEmptyEdits,
    ::testing::Values(
        // The fifth gear of the second car left out, loaded over the first car, whose fifth
        // gear is "1" at 6600.
        SavedCarRow{"GapInTheGears",
                    1,
                    {"eG5", "eR5"},
                    0,
                    {"eG5", "eR5", "eR8", "eG9", "eR9", "eG10", "eR10"},
                    {"5479/2771/69.8", "5634/2616/105.1", "6335/1915/153.9", "//", "//",
                     "6847/1403/278.5", "8250/0/335.5"}},
        // Four gears loaded over eight.
        SavedCarRow{"FewerGears",
                    3,
                    {},
                    9,
                    {"eR5", "eG6", "eR6", "eG7", "eR7", "eG8", "eR8", "eG9", "eR9", "eG10", "eR10"},
                    {"3134/2766/73.4", "3569/2231/135.7", "3967/1733/216.8", "5000/0/273.2"}},
        // No tyre diameter: no road speeds, also over a car that has one.
        SavedCarRow{
            "NoTyreDiameter",
            0,
            {"eTD"},
            2,
            {"eR7", "eG8", "eR8", "eG9", "eR9", "eG10", "eR10", "eTD"},
            {"4186/2814/", "4620/2380/", "5155/1845/", "5365/1235/", "5478/1122/", "6600/0/"}}),
    qvtest::RowName{});

TEST_F(ShiftPointsTest, NamePartOfAnItemIsSavedButNotAdded) {
    // "M5" begins several items but is none of them: the file is written, and the list stays as it
    // was.
    save(QStringLiteral("M5"));
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("M5.csp"))).isFile());
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    qvtest::retype(SP->eR[1], QStringLiteral("1"));
    // Loading the name reads that file back: 7000 replaces the 1.
    load(QStringLiteral("M5"));
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("7000"));
    EXPECT_TRUE(dialogs.calls.empty());
}

struct BadNameRow {
    const char* name;
    const char* text;
};

class SaveRefusesName : public ShiftPointsTest, public ::testing::WithParamInterface<BadNameRow> {};

TEST_P(SaveRefusesName, AsksForACarName) {
    enterName(QString::fromUtf8(GetParam().text));
    qvtest::click(SP->bbSave);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    const DialogCall& c = dialogs.calls[0];
    EXPECT_EQ(c.kind, DialogCall::Kind::MessageDlg);
    EXPECT_EQ(c.text, QStringLiteral("Enter a Car Name: ") + QString::fromUtf8(GetParam().text));
    EXPECT_EQ(c.dlgType, ui::MsgDlgType::mtInformation);
    EXPECT_EQ(c.dlgButtons, ui::MsgDlgButtons{ui::MsgDlgBtn::mbOK});
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    // A refused name creates nothing, not even the Data folder.
    EXPECT_FALSE(QFileInfo::exists(dataPath()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// Refused names: the starting text, an empty name, names with path separators or a colon, the dot
// names, and the list file's name in any letter case.
INSTANTIATE_TEST_SUITE_P(Rows, SaveRefusesName,
                         ::testing::Values(BadNameRow{"carSelection", "Car Selection"},
                                           BadNameRow{"empty", ""}, BadNameRow{"slash", "../Evil"},
                                           BadNameRow{"backslash", "a\\b"},
                                           BadNameRow{"colon", "c:d"}, BadNameRow{"dot", "."},
                                           BadNameRow{"dots", ".."},
                                           BadNameRow{"listFile", "ShiftPoints"},
                                           BadNameRow{"listFileOtherCase", "sHIFTpOINTS"}),
                         qvtest::RowName{});

// The list file is no car file: under its own name nothing is saved over it or loaded from it.
TEST_F(ShiftPointsTest, ListFileNameIsNoCarName) {
    save(QStringLiteral("Alpha"));
    SP->Close();
    const QByteArray list = fileBytes(QStringLiteral("ShiftPoints.csp"));
    for (const QString& name : {QStringLiteral("ShiftPoints"), QStringLiteral("shiftpoints")}) {
        SCOPED_TRACE(name.toStdString());
        // Cleared each round so each name's two dialogs are checked alone.
        dialogs.clear();
        save(name);
        // Answering No to the not-found question keeps the name in the list.
        dialogs.answers.push_back(ui::mrNo);
        load(name);
        EXPECT_EQ(dialogs.texts(DialogCall::Kind::MessageDlg),
                  QStringList({QStringLiteral("Enter a Car Name: ") + name,
                               name + QStringLiteral(" Not found!\nRemove from list?")}));
        EXPECT_TRUE(errors().isEmpty());
        // The list file's bytes stay as closing wrote them.
        EXPECT_EQ(fileBytes(QStringLiteral("ShiftPoints.csp")), list);
        EXPECT_EQ(QDir(dataPath()).entryList(QDir::Files),
                  QStringList({"Alpha.csp", "ShiftPoints.csp"}));
    }
    // Hiding and showing rereads the list file written at the close, which holds Alpha but not the
    // refused names.
    SP->Hide();
    show();
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(ShiftPointsTest, LoadOfAMissingNameAnsweredYesRemovesIt) {
    dialogs.answers.push_back(ui::mrYes);
    // The name differs from item 0 only in letter case, and no file of that name exists. Answering
    // Yes removes item 0, so the match ignores case. Nothing is loaded, and the table stays
    // uncalculated.
    load(QStringLiteral("m5 E39 2003 - m6"));
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text,
              QStringLiteral("m5 E39 2003 - m6 Not found!\nRemove from list?"));
    EXPECT_EQ(dialogs.calls[0].dlgType, ui::MsgDlgType::mtInformation);
    EXPECT_EQ(dialogs.calls[0].dlgButtons,
              (ui::MsgDlgButtons{ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo}));
    EXPECT_EQ(SP->GRL->Items(), builtInItems.mid(1));
    EXPECT_EQ(results(), QStringList());
}

TEST_F(ShiftPointsTest, LoadOfAMissingNameAnsweredNoKeepsIt) {
    dialogs.answers.push_back(ui::mrNo);
    load(QStringLiteral("Lexus IS F 2011 - A8"));
    EXPECT_EQ(dialogs.count(DialogCall::Kind::MessageDlg), 1);
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
}

TEST_F(ShiftPointsTest, LoadOfBlanksDoesNothing) {
    // A name of blanks only is ignored without any dialog.
    load(QStringLiteral("   "));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(results(), QStringList());
}

TEST_F(ShiftPointsTest, LoadNeverReachesOutsideTheDataFolder) {
    save(QStringLiteral("Alpha"));
    // A valid car file is placed one level above Data, and "../Out" must still be reported as not
    // found.
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("Alpha.csp")),
                            folder.filePath(QStringLiteral("Out.csp"))));
    dialogs.answers.push_back(ui::mrNo);
    load(QStringLiteral("../Out"));
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text, QStringLiteral("../Out Not found!\nRemove from list?"));
    EXPECT_EQ(results(), QStringList());
}

TEST_F(ShiftPointsTest, DeleteAsksAndRemovesTheFirstEqualItem) {
    save(QStringLiteral("Alpha"));
    // A lower-case twin of the saved name, added after it.
    SP->GRL->itemsAdd(QStringLiteral("alpha"));
    dialogs.answers.push_back(ui::mrYes);
    // Deleting "ALPHA" removes the first case-insensitive match, "Alpha", and keeps the later
    // "alpha". The file stays on disk.
    enterName(QStringLiteral("ALPHA"));
    qvtest::click(SP->bbDelete);
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].text,
              QStringLiteral("Are you sure you want to remove ALPHA from the list?\n"
                             "The actual file will not be deleted."));
    EXPECT_EQ(dialogs.calls[0].dlgType, ui::MsgDlgType::mtWarning);
    EXPECT_EQ(dialogs.calls[0].dlgButtons,
              (ui::MsgDlgButtons{ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo}));
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"alpha"});
    EXPECT_TRUE(QFileInfo(dataPath(QStringLiteral("Alpha.csp"))).isFile());
}

TEST_F(ShiftPointsTest, DeleteAnsweredNoOrOfAnUnknownTextChangesNothing) {
    dialogs.answers.push_back(ui::mrNo);
    enterName(builtInItems[3]);
    qvtest::click(SP->bbDelete);
    // The question is asked even for a text that is in no list, and Yes then removes nothing.
    dialogs.answers.push_back(ui::mrYes);
    enterName(QStringLiteral("Nothing like it"));
    qvtest::click(SP->bbDelete);
    EXPECT_EQ(dialogs.count(DialogCall::Kind::MessageDlg), 2);
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
}

TEST_F(ShiftPointsTest, ClosingWritesTheListAndShowingReadsIt) {
    save(QStringLiteral("Alpha"));
    SP->Close();
    // Changes after the close are lost when the window is shown again.
    SP->GRL->itemsClear();
    SP->GRL->setText(QStringLiteral("changed"));
    show();
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
    EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Alpha"));
    // -1 because "Alpha" was typed for saving, not chosen from the list.
    EXPECT_EQ(SP->GRL->ItemIndex(), -1);
}

TEST_F(ShiftPointsTest, StoredSelectionComesBackWithItsText) {
    choose(3);
    SP->Close();
    const auto images = qvtest::decodeImages(fileBytes(QStringLiteral("ShiftPoints.csp")));
    ASSERT_EQ(images.size(), 1u);
    // A chosen item stores its ItemIndex along with the text and items.
    EXPECT_EQ(images[0].entryNames(), QStringList({"Left", "Top", "Width", "Height", "ItemIndex",
                                                   "TabOrder", "Text", "Items.Strings"}));
    EXPECT_EQ(images[0].value("ItemIndex"), QStringLiteral("3"));
    // Showing restores the stored index, whose item text replaces the typed "changed".
    SP->GRL->setText(QStringLiteral("changed"));
    show();
    EXPECT_EQ(SP->GRL->ItemIndex(), 3);
    EXPECT_EQ(SP->GRL->Text(), builtInItems[3]);
}

TEST_F(ShiftPointsTest, NameTypedOverAChosenCarComesBackAfterClosing) {
    choose(3);
    qvtest::retype(SP->GRL, QStringLiteral("Zed"));
    SP->Close();
    show();
    // A typed name is stored without an index, so it comes back as text only.
    EXPECT_EQ(SP->GRL->ItemIndex(), -1);
    EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Zed"));
}

TEST_F(ShiftPointsTest, BeforeTheFirstCloseTheListStaysAsItIs) {
    save(QStringLiteral("Alpha"));
    SP->Hide();
    // No list file has been written yet, so showing keeps the list held in memory.
    show();
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
}

TEST_F(ShiftPointsTest, EmptyListIsNotStored) {
    show();
    SP->GRL->itemsClear();
    SP->GRL->setText(QString());
    SP->Close();
    const auto images = qvtest::decodeImages(fileBytes(QStringLiteral("ShiftPoints.csp")));
    ASSERT_EQ(images.size(), 1u);
    // No items and no text mean only geometry and tab order are written.
    EXPECT_EQ(images[0].entryNames(), QStringList({"Left", "Top", "Width", "Height", "TabOrder"}));
    // At the next start the window's own list and text stand.
    WindowTest::TearDown();
    create(SP);
    show();
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Car Selection"));
}

TEST_F(ShiftPointsTest, FileErrorsEndInTheErrorDialog) {
    // A plain file where the Data folder should be.
    QFile blocker(dataPath().chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Messages name the path in native separators.
    const QString car = QDir::toNativeSeparators(dataPath(QStringLiteral("Alpha.csp")));
    const QString list = QDir::toNativeSeparators(dataPath(QStringLiteral("ShiftPoints.csp")));
    save(QStringLiteral("Alpha"));
    // The name was added before the file failed; it stays.
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
    // The close still hides the window after the list file fails to be written.
    SP->Close();
    EXPECT_FALSE(SP->Visible());
    // One error for the car file and one for the list file, in that order.
    EXPECT_EQ(
        errors(),
        QStringList({QStringLiteral("Cannot create file \"%1\". Not a directory.").arg(car),
                     QStringLiteral("Cannot create file \"%1\". Not a directory.").arg(list)}));
}

TEST_F(ShiftPointsTest, HidingThroughTheHubLosesListChanges) {
    createAllWindows();
    // The folder is set again after all windows are created, so the list file is read from and
    // written to the temporary folder.
    ExeFolder = folder.path() + QStringLiteral("/");
    ui::TButton* hub = VCalc->button(QStringLiteral("bSP"));
    ASSERT_NE(hub, nullptr);
    VCalc->Show();
    // The hub button toggles the window: shown, closed (which writes the list), then shown again.
    qvtest::click(hub);
    ASSERT_TRUE(SP->Visible());
    SP->Close();
    qvtest::click(hub);
    ASSERT_TRUE(SP->Visible());
    save(QStringLiteral("Alpha"));
    ASSERT_TRUE(SP->GRL->Items().contains(QStringLiteral("Alpha")));
    // Hiding through the hub does not write the list, so the next show reads the older list
    // without Alpha.
    qvtest::click(hub);
    ASSERT_FALSE(SP->Visible());
    qvtest::click(hub);
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    qvtest::retype(SP->eR[1], QStringLiteral("1"));
    // The car file remains on disk, so loading its name by text still works.
    load(QStringLiteral("Alpha"));
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("7000"));
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---------------------------------------------------------------- damaged files

// What reading a file cut at length `cut` reports.
QString expectedCutMessage(const std::vector<qvtest::DecodedImage>& images, qsizetype cut) {
    for (const auto& img : images) {
        // Images ending at or before the cut are complete and cannot be where reading fails.
        if (cut >= img.end) continue;
        for (const auto& e : img.entries) {
            // A cut from a value's first byte up to its last one fails inside that value.
            if (cut >= e.valueStart && cut < e.end) {
                const QString owner =
                    e.name.contains(QStringLiteral("Font.")) ? QStringLiteral("TFont") : img.name;
                return QStringLiteral("Error reading %1.%2: Stream read error.").arg(owner, e.name);
            }
        }
        // A cut in an image's header, between entries or before its end marks gives the plain
        // stream error.
        return QStringLiteral("Stream read error.");
    }
    // A cut at or after the end of every image gives no message.
    return {};
}

TEST_F(ShiftPointsTest, CarFileCutAtEveryLengthEndsInAReadError) {
    // Calculating first puts yellow colours into the saved file, so Color values are among the cut
    // points.
    qvtest::click(SP->bCalc);
    save(QStringLiteral("Alpha"));
    const QByteArray full = fileBytes(QStringLiteral("Alpha.csp"));
    const auto images = qvtest::decodeImages(full);
    ASSERT_EQ(images.size(), 23u);
    const std::vector<ui::TEdit*> edits = SP->presetEdits();

    // Every length, read by the window's car file reader. Each length is a file of its own:
    // cutting one file again and again waits for the disk at every truncation.
    for (qsizetype cut = 0; cut < full.size(); ++cut) {
        const QString file = QStringLiteral("Cut%1.csp").arg(cut);
        putFile(file, full.left(cut));
        dialogs.clear();
        // The reader reports failure and raises exactly one error, with the expected text.
        ASSERT_FALSE(SP->ReadShiftPreset(dataPath(file))) << "cut at " << cut;
        ASSERT_EQ(errors(), QStringList{expectedCutMessage(images, cut)}) << "cut at " << cut;
        // No edit may be left in its loading state after a failed read.
        for (const ui::TEdit* e : edits)
            ASSERT_FALSE(e->loading()) << e->objectName().toStdString() << ", cut at " << cut;
    }

    // One length of each kind through the Load button: no calculation follows the fault.
    qsizetype inFont = -1;
    for (const auto& image : images) {
        for (const auto& e : image.entries) {
            // First byte of the first font value in the file, used as a font cut through the Load
            // button.
            if (inFont < 0 && e.name.contains(QStringLiteral("Font."))) inFont = e.valueStart;
        }
    }
    // Guards that a font value was found at all.
    ASSERT_GT(inFont, 0);
    ASSERT_TRUE(
        expectedCutMessage(images, inFont).startsWith(QStringLiteral("Error reading TFont.")));
    const qsizetype windowCuts[] = {
        0,                                // nothing
        2,                                // inside the signature
        images[0].entries[0].valueStart,  // the first value
        images[0].entries[0].end - 1,     // inside the first value
        inFont,                           // a font's value
        images[0].end,                    // between two images
        images[11].entriesStart,          // after an image's names
        images[22].entries.back().end,    // before the last end marks
        full.size() - 1,                  // the last byte missing
    };
    for (const qsizetype cut : windowCuts) {
        const QString name = QStringLiteral("Load%1").arg(cut);
        putFile(name + QStringLiteral(".csp"), full.left(cut));
        enterName(name);
        dialogs.clear();
        // A marker that a calculation would overwrite.
        SP->eRR[1]->setText(QStringLiteral("x"));
        qvtest::click(SP->bbLoad);
        EXPECT_EQ(errors(), QStringList{expectedCutMessage(images, cut)}) << "cut at " << cut;
        EXPECT_EQ(SP->eRR[1]->Text(), QStringLiteral("x")) << "no calculation after a fault";
        EXPECT_FALSE(SP->eG[1]->loading());
    }

    // The whole file still loads.
    putFile(QStringLiteral("Whole.csp"), full);
    dialogs.clear();
    EXPECT_TRUE(SP->ReadShiftPreset(dataPath(QStringLiteral("Whole.csp"))));
    EXPECT_TRUE(dialogs.calls.empty());
    enterName(QStringLiteral("Whole"));
    qvtest::click(SP->bbLoad);
    EXPECT_TRUE(dialogs.calls.empty());
    // The whole file loads without a dialog and calculates the default table.
    EXPECT_EQ(results(), defaultResults);
}

TEST_F(ShiftPointsTest, GarbageFilesEndInAReadError) {
    // Every message the reader may give for junk; any other text, or more than one message, fails
    // the round.
    const QRegularExpression allowed(
        QStringLiteral("^(Invalid stream format|Stream read error|Invalid property value|"
                       "Error reading .+: (Property .+ does not exist|Invalid property value|"
                       "Stream read error))\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    // A fixed seed makes the 200 rounds the same on every run.
    std::mt19937 random(20240611);
    enterName(QStringLiteral("Junk"));
    for (int round = 0; round < 200; ++round) {
        // Lengths from 0 to 399 bytes.
        QByteArray junk(static_cast<qsizetype>(random() % 400), '\0');
        for (char& c : junk) c = static_cast<char>(random() & 0xFF);
        // Odd rounds start with the signature, so reading passes the first check.
        if (round % 2 == 1) junk.prepend("TPF0");
        // Rounds 3, 7, 11 and so on also get a class and object name after the signature, so
        // reading reaches the property list.
        if (round % 4 == 3) junk.insert(4, Bytes().str("TEdit").str("eG1").data());
        putFile(QStringLiteral("Junk.csp"), junk);
        dialogs.clear();
        qvtest::click(SP->bbLoad);
        // Exactly one error per file.
        ASSERT_EQ(errors().size(), 1) << "round " << round;
        EXPECT_TRUE(allowed.match(errors()[0]).hasMatch()) << errors()[0].toStdString();
    }
}

struct OutOfRangeRow {
    const char* name;
    // Otherwise the value goes into the first image of a car file.
    bool listFile;  // else the first image of a car file
    const char* entry;
    QByteArray value;
    const char* message;
};
QVTEST_PRINTS_NAME(OutOfRangeRow);

class OutOfRangeValue : public ShiftPointsTest,
                        public ::testing::WithParamInterface<OutOfRangeRow> {};

// A position, size, spacing or font height no window has is a read error: nothing of it is
// applied, no calculation follows, and the window goes on working.
TEST_P(OutOfRangeValue, IsAnInvalidValueAndTheWindowGoesOn) {
    const OutOfRangeRow& row = GetParam();
    ui::TLabeledEdit* g1 = SP->eG[1];
    // Geometry, spacing and font heights are captured first, so the checks below can show nothing
    // of the bad file was applied.
    const QRect box = SP->GRL->asWidget()->geometry();
    const QRect label = g1->EditLabel()->asWidget()->geometry();
    const int spacing = g1->LabelSpacing();
    const int labelFont = g1->EditLabel()->Font()->Height();
    const int font = g1->Font()->Height();
    const QByteArray entry = Bytes().str(row.entry).raw(row.value);
    if (row.listFile) {
        // A list image with the bad entry, followed by items holding "Evil". That "Evil" never
        // shows in the list proves that nothing of the file was taken.
        const Bytes list = Bytes().raw("TPF0").str("TComboBox").str("GRL").raw(entry);
        putFile(QStringLiteral("ShiftPoints.csp"),
                Bytes(list).str("Items.Strings").hex({1, 6}).str("Evil").hex({0, 0, 0}));
        show();
    } else {
        // A car file with one eG1 image carrying only the bad entry.
        putFile(QStringLiteral("Bad.csp"),
                Bytes().raw("TPF0").str("TLabeledEdit").str("eG1").raw(entry).hex({0, 0}));
        load(QStringLiteral("Bad"));
    }
    EXPECT_TRUE(SP->Visible());
    EXPECT_EQ(errors(), QStringList{QString::fromUtf8(row.message)});
    EXPECT_EQ(SP->GRL->asWidget()->geometry(), box);
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    EXPECT_EQ(g1->EditLabel()->asWidget()->geometry(), label);
    EXPECT_EQ(g1->LabelSpacing(), spacing);
    EXPECT_EQ(g1->EditLabel()->Font()->Height(), labelFont);
    EXPECT_EQ(g1->Font()->Height(), font);
    EXPECT_EQ(results(), QStringList());

    // Afterwards the window still saves and loads normally, and that load calculates the default
    // table.
    dialogs.clear();
    save(QStringLiteral("Alpha"));
    load(QStringLiteral("Alpha"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Alpha"});
    EXPECT_EQ(results(), defaultResults);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OutOfRangeValue,
    ::testing::Values(
        OutOfRangeRow{"boxHeightHuge", true, "Height", Bytes().int32(8000000),
                      "Error reading GRL.Height: Invalid property value."},
        OutOfRangeRow{"boxHeightNearOverflow", true, "Height", Bytes().int32(0x3FFFFFFF),
                      "Error reading GRL.Height: Invalid property value."},
        OutOfRangeRow{"boxWidthNegative", true, "Width", QByteArray::fromHex("02ff"),
                      "Error reading GRL.Width: Invalid property value."},
        OutOfRangeRow{"boxLeftBelow", true, "Left", QByteArray::fromHex("030080"),
                      "Error reading GRL.Left: Invalid property value."},
        OutOfRangeRow{"boxTopMax", true, "Top", Bytes().int32(INT_MAX),
                      "Error reading GRL.Top: Invalid property value."},
        OutOfRangeRow{"labelSpacingMin", false, "LabelSpacing", Bytes().int32(INT_MIN),
                      "Error reading eG1.LabelSpacing: Invalid property value."},
        OutOfRangeRow{"labelFontHeightMin", false, "EditLabel.Font.Height", Bytes().int32(INT_MIN),
                      "Error reading TFont.EditLabel.Font.Height: Invalid property value."},
        OutOfRangeRow{"fontHeightAbove", false, "Font.Height", Bytes().int32(40000),
                      "Error reading TFont.Font.Height: Invalid property value."}),
    qvtest::RowName{});

TEST_F(ShiftPointsTest, DamagedListFileStillShowsTheWindow) {
    // The file stops inside the value of Left.
    putFile(QStringLiteral("ShiftPoints.csp"),
            Bytes().raw("TPF0").str("TComboBox").str("GRL").str("Left").hex({2}));
    show();
    EXPECT_TRUE(SP->Visible());
    EXPECT_EQ(errors(), QStringList{QStringLiteral("Error reading GRL.Left: Stream read error.")});
    EXPECT_EQ(SP->GRL->Items(), builtInItems);
    // The combo box is not left in its loading state after the failure.
    EXPECT_FALSE(SP->GRL->loading());
}

// ---------------------------------------------------------------- values read come back

// The list file of a user who keeps the car "Base", its drop-down list in a font of 30000
// points.
QByteArray listWithHugeFontSize() {
    Bytes list = Bytes()
                     .raw("TPF0")
                     .str("TComboBox")
                     .str("GRL")
                     .str("Font.Size")
                     .hex({3, 0x30, 0x75})
                     .str("Text")
                     .hex({6})
                     .str("Base")
                     .str("Items.Strings")
                     .hex({1});
    // Every built-in item plus "Base", each written as one list string.
    for (const QString& item : builtInItems + QStringList{"Base"})
        list.hex({6}).str(item.toLatin1());
    list.hex({0, 0, 0});
    return list;
}

// What the window takes from a list file it writes back in a form it reads again: the list
// stays through three starts.
TEST_F(ShiftPointsTest, ListInAHugeFontSurvivesThreeStarts) {
    putFile(QStringLiteral("ShiftPoints.csp"), listWithHugeFontSize());
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        // From the second start on, the window is rebuilt, and it reads the list file the previous
        // start wrote.
        if (start > 1) {
            // The program ends and starts again.
            WindowTest::TearDown();
            create(SP);
        }
        show();
        EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());
        EXPECT_EQ(SP->GRL->Items(), builtInItems + QStringList{"Base"});
        EXPECT_EQ(SP->GRL->Text(), QStringLiteral("Base"));
        SP->Close();
        EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());
        const auto images = qvtest::decodeImages(fileBytes(QStringLiteral("ShiftPoints.csp")));
        ASSERT_EQ(images.size(), 1u);
        // The tallest font there is.
        EXPECT_EQ(images[0].value("Font.Height"), QStringLiteral("-32767"));
    }
}

struct CarFontRow {
    const char* name;
    // 20 is the rear-gear edit and 21 the tyre-diameter edit, in presetNames order.
    int image;  // the place of the edit's image in the car file
    const char* entry;
    QByteArray value;
};
QVTEST_PRINTS_NAME(CarFontRow);

class CarInAHugeFont : public ShiftPointsTest, public ::testing::WithParamInterface<CarFontRow> {};

// A car file whose edit or label font the reader accepts is loaded, saved under another name,
// and that car loads again after each of three starts.
TEST_P(CarInAHugeFont, LoadsAgainAfterSavingThroughThreeStarts) {
    const CarFontRow& row = GetParam();
    // A distinctive engine speed, so the right car can be recognised after each load.
    qvtest::retype(SP->eR[1], QStringLiteral("6123"));
    save(QStringLiteral("Base"));
    QByteArray crafted = fileBytes(QStringLiteral("Base.csp"));
    const auto images = qvtest::decodeImages(crafted);
    ASSERT_EQ(images.size(), 23u);
    const auto& target = images[static_cast<size_t>(row.image)];
    ASSERT_FALSE(target.entries.empty());
    // Inserted after the last entry of the target image, so the new entry belongs to that edit.
    crafted.insert(target.entries.back().end, Bytes().str(row.entry).raw(row.value).data());
    putFile(QStringLiteral("Crafted.csp"), crafted);

    // A fresh window loads the crafted file, as after a restart.
    WindowTest::TearDown();
    create(SP);
    load(QStringLiteral("Crafted"));
    ASSERT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("6123"));
    save(QStringLiteral("Mine"));
    SP->Close();
    ASSERT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());

    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        WindowTest::TearDown();
        create(SP);
        show();
        EXPECT_TRUE(SP->GRL->Items().contains(QStringLiteral("Mine")));
        // Before loading, the default 7000 shows, proving the window started afresh.
        EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("7000"));
        load(QStringLiteral("Mine"));
        EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());
        EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("6123"));
        // Worked: 6123 × 2.53 / 4.23 = 3662.2, shown as 3662.
        EXPECT_EQ(SP->eRR[1]->Text(), QStringLiteral("3662"));
        save(QStringLiteral("Mine"));
        SP->Close();
        EXPECT_TRUE(dialogs.calls.empty()) << qvtest::joined(errors());
    }
}

// Font sizes and heights placed on the rear-gear and tyre edits and on their labels.
INSTANTIATE_TEST_SUITE_P(
    Rows, CarInAHugeFont,
    ::testing::Values(
        CarFontRow{"rearGearFontSize30000", 20, "Font.Size", QByteArray::fromHex("033075")},
        CarFontRow{"rearGearLabelFontSize30000", 20, "EditLabel.Font.Size",
                   QByteArray::fromHex("033075")},
        CarFontRow{"rearGearLabelFontHeight5000", 20, "EditLabel.Font.Height",
                   QByteArray::fromHex("038813")},
        CarFontRow{"tireFontSize24576", 21, "Font.Size", QByteArray::fromHex("030060")},
        CarFontRow{"tireLabelFontHeight32767", 21, "EditLabel.Font.Height",
                   QByteArray::fromHex("03ff7f")}),
    qvtest::RowName{});

// ---------------------------------------------------------------- car files across locales

rt::LocaleSettings decimalSeparator(QChar separator) {
    // The thousands separator is set to the other character, so it never equals the decimal
    // separator.
    rt::LocaleSettings s;
    s.decimalSeparator = separator;
    s.thousandSeparator = separator == u',' ? u'.' : u',';
    return s;
}

// A number of the source's notation in a locale's separator.
QString inLocale(const char* pointText, QChar separator) {
    // Replaces every point, so it is meant for plain numbers written with a point.
    return QString::fromLatin1(pointText).replace(u'.', separator);
}

// Who wrote the file: this version, or an earlier one, which wrote the texts as they were
// shown, in the separator of the locale they were typed in.
enum class WrittenBy {
    ThisVersion,
    EarlierEveryNumber,  // every number of the table typed in the locale's separator
    EarlierTypedNumbers  // the five numbers typed so; the window's own ones with a point, as
                         // that version showed them
};

struct TravelRow {
    const char* name;
    QChar savedUnder;
    QChar loadedUnder;
    WrittenBy writtenBy;
};
QVTEST_PRINTS_NAME(TravelRow);

class CarFileTravel : public ShiftPointsTest, public ::testing::WithParamInterface<TravelRow> {};

// A car file keeps its numbers with a point, whatever the locale they were typed in, and
// shows them in the locale it is loaded in; so the same table comes out anywhere.
TEST_P(CarFileTravel, LoadsWithTheSameNumbersInAnyLocale) {
    const TravelRow& row = GetParam();
    // Values for ratios 1 and 2, rear gear, tyre diameter and factor, written with a point.
    const char* numbers[] = {"4.15", "2.53", "3.73", "26.5", "0.98"};
    QStringList table;
    {
        // The saving locale lasts only for this block; loading below sets its own.
        rt::ScopedLocale saving(decimalSeparator(row.savedUnder));
        // The window's other ratios as a window opened in that locale shows them.
        for (int i = 3; i <= TSP::Rows; ++i)
            qvtest::retype(SP->eG[i], SP->eG[i]->Text().replace(u'.', row.savedUnder));
        setRow(1, inLocale(numbers[0], row.savedUnder), QStringLiteral("6500"));
        setRow(2, inLocale(numbers[1], row.savedUnder), QStringLiteral("6400"));
        qvtest::retype(SP->eRG, inLocale(numbers[2], row.savedUnder));
        qvtest::retype(SP->eTD, inLocale(numbers[3], row.savedUnder));
        qvtest::retype(SP->eF, inLocale(numbers[4], row.savedUnder));
        qvtest::click(SP->bCalc);
        table = results();
        ASSERT_FALSE(table.isEmpty());
        save(QStringLiteral("Travel"));
    }
    // This version writes these numbers with a point only, never in the comma form.
    QByteArray bytes = fileBytes(QStringLiteral("Travel.csp"));
    for (const char* n : numbers) {
        EXPECT_TRUE(bytes.contains(n)) << n;
        EXPECT_FALSE(bytes.contains(inLocale(n, u',').toLatin1())) << n;
    }
    if (row.writtenBy == WrittenBy::EarlierTypedNumbers) {
        // Rewrites only the five typed numbers into the saving locale's form.
        for (const char* n : numbers) bytes.replace(n, inLocale(n, row.savedUnder).toLatin1());
    } else if (row.writtenBy == WrittenBy::EarlierEveryNumber) {
        for (const qvtest::DecodedImage& image : qvtest::decodeImages(bytes)) {
            for (const qvtest::ImageEntry& e : image.entries) {
                if (e.name != QStringLiteral("Text")) continue;
                // A short string: its type, its length, then the text.
                const qsizetype at = e.valueStart + 2;
                // Swapping the point for the separator keeps each text's length. So the length
                // byte stays right, and offsets taken from images decoded before the edit still
                // fit the bytes.
                bytes.replace(at, e.end - at,
                              QString(e.value).replace(u'.', row.savedUnder).toLatin1());
            }
        }
    }
    if (row.writtenBy != WrittenBy::ThisVersion) {
        EXPECT_TRUE(bytes.contains(inLocale(numbers[0], row.savedUnder).toLatin1()));
        putFile(QStringLiteral("Travel.csp"), bytes);
    }

    // The loading locale stays in force until the test ends, so results are read in it.
    rt::ScopedLocale loading(decimalSeparator(row.loadedUnder));
    // Rows 1 and 2 are overwritten so that the load must restore them.
    for (int i = 1; i <= 2; ++i) setRow(i, QStringLiteral("1"), QStringLiteral("1"));
    load(QStringLiteral("Travel"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(SP->eG[1]->Text(), inLocale(numbers[0], row.loadedUnder));
    EXPECT_EQ(SP->eG[2]->Text(), inLocale(numbers[1], row.loadedUnder));
    EXPECT_EQ(SP->eRG->Text(), inLocale(numbers[2], row.loadedUnder));
    EXPECT_EQ(SP->eTD->Text(), inLocale(numbers[3], row.loadedUnder));
    EXPECT_EQ(SP->eF->Text(), inLocale(numbers[4], row.loadedUnder));
    EXPECT_EQ(SP->eR[1]->Text(), QStringLiteral("6500"));
    QStringList expected;
    // The table computed when saving, with the saving separator swapped for the loading one.
    for (const QString& r : table) expected << QString(r).replace(row.savedUnder, row.loadedUnder);
    EXPECT_EQ(results(), expected);
}

// Current files going from comma to point, point to comma and comma to comma, plus older
// comma-written files, with every number or only the typed ones in comma form.
INSTANTIATE_TEST_SUITE_P(
    Rows, CarFileTravel,
    testing::Values(TravelRow{"CommaToPoint", u',', u'.', WrittenBy::ThisVersion},
                    TravelRow{"PointToComma", u'.', u',', WrittenBy::ThisVersion},
                    TravelRow{"CommaToComma", u',', u',', WrittenBy::ThisVersion},
                    TravelRow{"EarlierCommaFileToPoint", u',', u'.', WrittenBy::EarlierEveryNumber},
                    TravelRow{"EarlierCommaFileToComma", u',', u',', WrittenBy::EarlierEveryNumber},
                    TravelRow{"EarlierMixedFileToComma", u',', u',',
                              WrittenBy::EarlierTypedNumbers}),
    qvtest::RowName());

// Texts that are no number are kept as typed, in the file and when loaded.
TEST_F(ShiftPointsTest, CarFileKeepsTextsThatAreNoNumber) {
    // Under a comma locale, "4.15" is not a number.
    rt::ScopedLocale comma(decimalSeparator(u','));
    const QString texts[] = {QStringLiteral("4.15"), QStringLiteral("4,1,5"), QStringLiteral("abc"),
                             QStringLiteral("1,5x")};
    // The four texts go into the ratio edits of rows 1 to 4.
    for (int i = 0; i < 4; ++i) qvtest::retype(SP->eG[i + 1], texts[i]);
    save(QStringLiteral("Texts"));
    const QByteArray bytes = fileBytes(QStringLiteral("Texts.csp"));
    // Texts that are no number reach the file unchanged.
    EXPECT_TRUE(bytes.contains("4,1,5"));
    EXPECT_TRUE(bytes.contains("1,5x"));
    for (int i = 1; i <= 4; ++i) qvtest::retype(SP->eG[i], QStringLiteral("1"));
    load(QStringLiteral("Texts"));
    // "4.15", no number under a comma, is written as typed and read back as a number.
    EXPECT_EQ(SP->eG[1]->Text(), QStringLiteral("4,15"));
    // Rows 2 to 4 come back exactly as typed.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(SP->eG[i + 1]->Text(), texts[i]);
}

}  // namespace
