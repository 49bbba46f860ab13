/*
 * Tests the Maritime tools window: container-number and IMO-number checks, MMSI decoding, and the
 * tables and helper functions behind them. SetUp creates the window into fMaritime and shows it
 * active before every test. The tests then type, paste, press keys or click through the qvtest
 * helpers and read the outcome from the two status-bar panels, the brush colour of the three
 * result shapes, the field colours, the memo lines and the dialog calls recorded in dialogs. Most
 * suites are parameterised over row structs of C strings that text() converts. The last suites
 * call splitListItem and containerLetterValue directly, without any window.
 */
#include <QApplication>
#include <QClipboard>
#include <ostream>
#include <set>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "tools/Maritime.h"

namespace {

using Kind = ui::DialogCall::Kind;

// Decodes the row literals as UTF-8, so a multi-byte sequence in a row reaches the widget as one
// character instead of its separate bytes.
QString text(const char* s) {
    return QString::fromUtf8(s);
}

// SetUp runs before every test and leaves the window shown and active, so key presses, Tab moves
// and Ctrl+V reach the focused widget.
class MaritimeTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(fMaritime);
        qvtest::showAndActivate(fMaritime);
    }

    // The window has two panels, checked in WindowAsLaidOut. Panel 0 carries the verdict or the
    // request to complete the input. Panel 1 carries the container category or a note such as a
    // missing check digit.
    static QString panel(int index) { return fMaritime->SBar1->Panels()->Items(index)->Text(); }
    // The lamp colour is the brush colour of the shape. In these tests clBtnFace means no verdict
    // yet, clLime correct, clRed wrong or incomplete, and clYellow a partial result.
    static ui::TColor light(ui::TShape* shape) { return shape->Brush()->Color(); }

    // Puts text on the clipboard and pastes it into the field with Ctrl+V.
    static void paste(QWidget* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        qvtest::focus(field);
        qvtest::pressKey(field, Qt::Key_V, Qt::ControlModifier);
    }

    // The Enter tests below show that the owner, number, IMO and MMSI fields each react to Return
    // in their own way.
    static void enter(QWidget* field) { qvtest::pressKey(field, Qt::Key_Return); }

    // The number is written after the owner code, so the number field ends up holding exactly
    // `number` before the click, whatever the owner text was.
    void checkContainer(const QString& owner, const QString& number) {
        qvtest::retype(fMaritime->leContainerLtr, owner);
        qvtest::retype(fMaritime->leContainerNum, number);
        qvtest::click(fMaritime->bbCNCheck);
    }

    void checkImo(const QString& number) {
        qvtest::retype(fMaritime->leIMO, number);
        qvtest::click(fMaritime->bbIMOCheck);
    }

    void decode(const QString& mmsi) {
        qvtest::retype(fMaritime->leMMSI, mmsi);
        qvtest::click(fMaritime->bbMMSI);
    }

    // Counts only Information beeps. Message boxes and error dialogs are left out, so tests
    // compare this count with dialogs.calls.size() to prove the beep was the only call.
    int beeps() const {
        int n = 0;
        for (const auto& c : dialogs.calls)
            n += c.kind == Kind::Beep && c.beepKind == ui::BeepKind::Information ? 1 : 0;
        return n;
    }
};

// The text is compared verbatim, so the doubled exclamation marks, the blank before the second
// line break and the leading blank of the last line must all stay.
const QString containerError = QStringLiteral(
    "Maritime\nError in the Letters part of the Container number!! \n"
    " Four letters only expected in this field");

// ---- Window --------------------------------------------------------------------------

TEST_F(MaritimeTest, WindowAsLaidOut) {
    // Captions are compared exactly, including the trailing blank in the captions of groups 2 and
    // 3 and the double blank inside the caption of group 3.
    EXPECT_EQ(fMaritime->Caption(), QStringLiteral("Maritime Tools v0.05"));
    EXPECT_EQ(fMaritime->ClientWidth(), 515);
    EXPECT_EQ(fMaritime->ClientHeight(), 452);
    EXPECT_EQ(fMaritime->GroupBox1->Caption(), QStringLiteral("Container Number Check"));
    EXPECT_EQ(fMaritime->GroupBox2->Caption(),
              QStringLiteral("International Maritime Organization (IMO) Number Check "));
    EXPECT_EQ(fMaritime->GroupBox3->Caption(),
              QStringLiteral("Maritime Mobile Service Identity (MMSI)  Number Check "));
    EXPECT_EQ(fMaritime->GroupBox4->Caption(), QStringLiteral("Maritime"));
    EXPECT_EQ(fMaritime->leContainerLtr->EditLabel()->Caption(), QStringLiteral("Owner Code"));
    EXPECT_EQ(fMaritime->leContainerNum->EditLabel()->Caption(),
              QStringLiteral("Registration Number"));
    EXPECT_EQ(fMaritime->leIMO->EditLabel()->Caption(), QStringLiteral("IMO:"));
    EXPECT_EQ(fMaritime->leMMSI->EditLabel()->Caption(), QStringLiteral("MMSI:"));
    EXPECT_EQ(fMaritime->bbCNCheck->Caption(), QStringLiteral("Check"));
    EXPECT_EQ(fMaritime->leMMSI->toolTip(),
              QStringLiteral("Maritime Mobile Service Identity number. (9)"));
    EXPECT_EQ(fMaritime->leContainerNum->toolTip(),
              QStringLiteral("Six-digit Registration number plus the Check digit ."));

    // The status bar lies along the bottom; the picture fills the rest.
    EXPECT_EQ(fMaritime->SBar1->geometry(), QRect(0, 433, 515, 19));
    // The picture's height of 433 is the client height of 452 minus the 19 pixels of the status
    // bar.
    EXPECT_EQ(fMaritime->iMartimeBgImage->geometry(), QRect(0, 0, 515, 433));
    // This is an ASSERT so that Items(1) below is never read when the bar has fewer than two
    // panels.
    ASSERT_EQ(fMaritime->SBar1->Panels()->Count(), 2);
    EXPECT_EQ(fMaritime->SBar1->Panels()->Items(0)->Width(), 250);
    EXPECT_EQ(fMaritime->SBar1->Panels()->Items(1)->Width(), 150);

    // All three lamps start disabled and clBtnFace. The later tests rely on that colour meaning
    // "no verdict".
    for (ui::TShape* s :
         {fMaritime->ResultColor, fMaritime->IMOResultColor, fMaritime->MMSIResultColor}) {
        EXPECT_EQ(light(s), ui::clBtnFace) << s->Name().toStdString();
        EXPECT_FALSE(s->Enabled()) << s->Name().toStdString();
    }
    // The two read-only check-digit fields are painted clInfoBk, unlike the clWindow of the
    // editable fields (see the FieldRow rows).
    EXPECT_EQ(fMaritime->leCheckDigit->Color(), ui::clInfoBk);
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Color(), ui::clInfoBk);
    // The memo, the MID list and the manufacturer list start hidden. The memo appears only after
    // the first decode of nine characters.
    EXPECT_TRUE(fMaritime->InfoMemo2->isHidden());
    EXPECT_TRUE(fMaritime->cbMaritimeIDDigits->isHidden());
    EXPECT_TRUE(fMaritime->cbCIRM_ID->isHidden());
}

// leCheckDigit sits between the container fields and the IMO button but is skipped, because
// read-only fields have TabStop off (see MaritimeFields).
TEST_F(MaritimeTest, TabOrderSkipsTheCheckDigitFields) {
    qvtest::focus(fMaritime->bbCNCheck);
    qvtest::pressKey(fMaritime->bbCNCheck, Qt::Key_Tab);
    EXPECT_TRUE(fMaritime->leContainerLtr->hasFocus());
    qvtest::pressKey(fMaritime->leContainerLtr, Qt::Key_Tab);
    EXPECT_TRUE(fMaritime->leContainerNum->hasFocus());
    qvtest::pressKey(fMaritime->leContainerNum, Qt::Key_Tab);
    EXPECT_TRUE(fMaritime->bbIMOCheck->hasFocus());
}

// One row per labelled edit. name is the objectName that findChild searches for, and maxLength is
// 0 for the read-only check-digit fields. readOnly also sets the expected TabStop, colour and
// bevel.
struct FieldRow {
    const char* name;
    const char* label;
    ui::LabelPosition position;
    const char* hint;
    int maxLength;
    bool digitsOnly;
    bool readOnly;
};

QVTEST_PRINTS_NAME(FieldRow);

class MaritimeFields : public MaritimeTest, public testing::WithParamInterface<FieldRow> {};

TEST_P(MaritimeFields, AsDefined) {
    const FieldRow& r = GetParam();
    // The lookup is by objectName. The ASSERT ends the row when no child has that name, so e is
    // never dereferenced as null.
    auto* e = fMaritime->findChild<ui::TLabeledEdit*>(QString::fromLatin1(r.name));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->EditLabel()->Caption(), text(r.label));
    EXPECT_EQ(e->labelPosition(), r.position);
    EXPECT_EQ(e->Hint(), text(r.hint));
    EXPECT_EQ(e->MaxLength(), r.maxLength);
    EXPECT_EQ(e->NumbersOnly(), r.digitsOnly);
    EXPECT_EQ(e->ReadOnly(), r.readOnly);
    // TabStop must be exactly the inverse of ReadOnly. This keeps the check-digit fields out of
    // the Tab chain.
    EXPECT_EQ(e->TabStop(), !r.readOnly);
    EXPECT_EQ(e->Color(), r.readOnly ? ui::clInfoBk : ui::clWindow);
    // The read-only check digits have a flat bevel.
    EXPECT_EQ(e->bevelKind(), r.readOnly ? ui::BevelKind::bkFlat : ui::BevelKind::bkNone);
}

// The owner field allows 11 characters, the length of a whole code of four letters and seven
// digits, and is not digits-only so that such a code can be entered there and split (see the split
// tests). The three number fields are digits-only and limited to 7, 7 and 9.
const FieldRow fieldRows[] = {
    {"leContainerLtr", "Owner Code", ui::LabelPosition::lpAbove,
     "Owner code three letters plus Group code one letter.", 11, false, false},
    {"leContainerNum", "Registration Number", ui::LabelPosition::lpAbove,
     "Six-digit Registration number plus the Check digit .", 7, true, false},
    {"leCheckDigit", "Check Digit:", ui::LabelPosition::lpLeft,
     "The check digit of the container number which is the last number (11th).", 0, false, true},
    {"leIMO", "IMO:", ui::LabelPosition::lpLeft, "IMO number (7).", 7, true, false},
    {"leIMOCheckDigit", "Check Digit:", ui::LabelPosition::lpLeft,
     "The check digit of the IMO number which is the last number (7th).", 0, false, true},
    {"leMMSI", "MMSI:", ui::LabelPosition::lpLeft, "Maritime Mobile Service Identity number. (9)",
     9, true, false},
};

INSTANTIATE_TEST_SUITE_P(Maritime, MaritimeFields, testing::ValuesIn(fieldRows), qvtest::RowName{});

// Typing past the limit drops the extra characters: the "9" after seven digits is refused, 9
// digits typed into the IMO field keep the first 7, and 11 into the MMSI field keep 9. Pasted text
// is not cut (see PastedText).
TEST_F(MaritimeTest, LengthLimitsOfTheNumberFields) {
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("3054383"));
    qvtest::type(fMaritime->leContainerNum, QStringLiteral("9"));
    EXPECT_EQ(fMaritime->leContainerNum->Text(), QStringLiteral("3054383"));
    qvtest::retype(fMaritime->leIMO, QStringLiteral("123456789"));
    EXPECT_EQ(fMaritime->leIMO->Text(), QStringLiteral("1234567"));
    qvtest::retype(fMaritime->leMMSI, QStringLiteral("12345678901"));
    EXPECT_EQ(fMaritime->leMMSI->Text(), QStringLiteral("123456789"));
}

// In both groups tested, the Check button comes before its field in the Tab chain: bbCNCheck then
// leContainerLtr, and bbMMSI then leMMSI. Tab from leIMO goes to bbMMSI.
TEST_F(MaritimeTest, MemoAndTabOrderOfTheMmsiGroup) {
    EXPECT_TRUE(fMaritime->InfoMemo2->ReadOnly());
    EXPECT_FALSE(fMaritime->InfoMemo2->TabStop());
    EXPECT_EQ(fMaritime->InfoMemo2->scrollBars(), ui::TMemo::ScrollStyle::ssBoth);
    EXPECT_EQ(fMaritime->InfoMemo2->bevelKind(), ui::BevelKind::bkSoft);
    EXPECT_EQ(fMaritime->bbMMSI->Caption(), QStringLiteral("Check"));
    EXPECT_EQ(fMaritime->bbIMOCheck->Caption(), QStringLiteral("Check"));
    qvtest::focus(fMaritime->leIMO);
    qvtest::pressKey(fMaritime->leIMO, Qt::Key_Tab);
    EXPECT_TRUE(fMaritime->bbMMSI->hasFocus());
    qvtest::pressKey(fMaritime->bbMMSI, Qt::Key_Tab);
    EXPECT_TRUE(fMaritime->leMMSI->hasFocus());
}

// ---- Container check -----------------------------------------------------------------

struct ContainerRow {
    const char* name;
    const char* owner;
    const char* number;
    // This is the computed digit shown in leCheckDigit, not the seventh digit typed. It is filled
    // even when that digit is wrong or missing.
    const char* checkDigit;
    const char* panel0;
    // Either the category named by the fourth owner letter, or a note that replaces it: "The Check
    // Digit is missing" for six digits, or "The Check Digit = 10" when the sum leaves remainder
    // 10.
    const char* panel1;
    ui::TColor light;
    // The owner field turns clYellow when the fourth letter names no known category. The digit is
    // still compared in that case, as the "ABCX" rows show.
    ui::TColor ownerColor;
};

QVTEST_PRINTS_NAME(ContainerRow);

class ContainerChecks : public MaritimeTest, public testing::WithParamInterface<ContainerRow> {};

// Every row expects no dialog at all, so none of these inputs, not even a wrong or missing digit,
// beeps or shows a message.
TEST_P(ContainerChecks, VerdictLightAndPanels) {
    const ContainerRow& r = GetParam();
    checkContainer(text(r.owner), text(r.number));
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), text(r.checkDigit));
    EXPECT_EQ(panel(0), text(r.panel0));
    EXPECT_EQ(panel(1), text(r.panel1));
    EXPECT_EQ(light(fMaritime->ResultColor), r.light);
    EXPECT_EQ(fMaritime->leContainerLtr->Color(), r.ownerColor);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Worked sum for CSQU 305438: the letter values 13, 30, 28, 32 and the digits 3, 0, 5, 4, 3, 8
// weighted 1, 2, 4, …, 512 give 13+60+112+256+48+0+320+512+768+4096 = 6185, and 6185 mod 11 = 3.
// For CSQU 000007 the sum is 441+3584 = 4025, remainder 10, shown as "0", so a seventh digit 0
// passes and 1 fails. Changing the fourth letter to J (20), Z (38) or R (29) moves the sum by −96,
// +48 or −24, giving remainders 6, 7 and 1.
const ContainerRow containerRows[] = {
    {"correct", "CSQU", "3054383", "3", "The Container number is correct!", "Freight Containers",
     ui::clLime, ui::clWindow},
    {"wrong check digit", "CSQU", "3054384", "3", "The Container number is wrong!",
     "Freight Containers", ui::clRed, ui::clWindow},
    {"check digit missing", "CSQU", "305438", "3", "", "The Check Digit is missing", ui::clYellow,
     ui::clWindow},
    {"remainder 10 given as 0", "CSQU", "0000070", "0", "The Container number is correct!",
     "The Check Digit = 10", ui::clLime, ui::clWindow},
    {"remainder 10 given as 1", "CSQU", "0000071", "0", "The Container number is wrong!",
     "The Check Digit = 10", ui::clRed, ui::clWindow},
    {"remainder 10 without check digit", "CSQU", "000007", "0", "", "The Check Digit is missing",
     ui::clYellow, ui::clWindow},
    {"detachable equipment", "CSQJ", "3054386", "6", "The Container number is correct!",
     "Detachable Freight container-related equipment", ui::clLime, ui::clWindow},
    {"trailer", "CSQZ", "3054387", "7", "The Container number is correct!", "Trailers and Chassis",
     ui::clLime, ui::clWindow},
    {"reefer", "CSQR", "3054381", "1", "The Container number is correct!",
     "Reefer Containers (Own Refrigeration System)", ui::clLime, ui::clWindow},
    {"unknown category still compared", "ABCX", "3054382", "2", "The Container number is correct!",
     "Product Group Code is wrong!", ui::clLime, ui::clYellow},
    {"unknown category wrong digit", "ABCX", "3054380", "2", "The Container number is wrong!",
     "Product Group Code is wrong!", ui::clRed, ui::clYellow},
    {"zeros", "CSQU", "0000001", "1", "The Container number is correct!", "Freight Containers",
     ui::clLime, ui::clWindow},
};

INSTANTIATE_TEST_SUITE_P(Maritime, ContainerChecks, testing::ValuesIn(containerRows),
                         qvtest::RowName{});

// setText skips the capitalising done on typing (next test), yet "csqu" still checks as CSQU, so
// the check reads the owner code in capitals itself.
TEST_F(MaritimeTest, LowerCaseOwnerCodeIsReadInCapitals) {
    fMaritime->leContainerLtr->setText(QStringLiteral("csqu"));
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("3054383"));
    qvtest::click(fMaritime->bbCNCheck);
    EXPECT_EQ(panel(0), QStringLiteral("The Container number is correct!"));
    EXPECT_EQ(panel(1), QStringLiteral("Freight Containers"));
}

TEST_F(MaritimeTest, OwnerCodeIsTypedInCapitals) {
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("csqu"));
    EXPECT_EQ(fMaritime->leContainerLtr->Text(), QStringLiteral("CSQU"));
}

struct IncompleteRow {
    const char* name;
    const char* owner;
    const char* number;
};

QVTEST_PRINTS_NAME(IncompleteRow);

class IncompleteContainer : public MaritimeTest,
                            public testing::WithParamInterface<IncompleteRow> {};

// A correct check runs first and leaves "3" in leCheckDigit. The incomplete input must then beep
// once, clear panel 1, turn the lamp red and leave that "3" alone, which shows that an incomplete
// check does not recompute the digit.
TEST_P(IncompleteContainer, BeepMessageAndRedLight) {
    const IncompleteRow& r = GetParam();
    checkContainer(QStringLiteral("CSQU"), QStringLiteral("3054383"));
    dialogs.clear();
    checkContainer(text(r.owner), text(r.number));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the correct container number"));
    EXPECT_EQ(panel(1), QString());
    EXPECT_EQ(light(fMaritime->ResultColor), ui::clRed);
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), QStringLiteral("3"));
}

// Incomplete means an owner code that is not four characters, a number shorter than six digits, or
// an empty field.
const IncompleteRow incompleteRows[] = {
    {"owner of three", "CSQ", "3054383"}, {"owner of five", "CSQUX", "3054383"},
    {"number of five", "CSQU", "30543"},  {"empty owner", "", "3054383"},
    {"empty number", "CSQU", ""},
};

INSTANTIATE_TEST_SUITE_P(Maritime, IncompleteContainer, testing::ValuesIn(incompleteRows),
                         qvtest::RowName{});

struct UnreadableRow {
    const char* name;
    const char* owner;
    const char* number;
    const char* panel1;
    ui::TColor ownerColor;
};

QVTEST_PRINTS_NAME(UnreadableRow);

class UnreadableContainer : public MaritimeTest,
                            public testing::WithParamInterface<UnreadableRow> {};

// Such texts can only be pasted or set, never typed.
TEST_P(UnreadableContainer, MessageBoxKeepsWhatWasWritten) {
    // The preset "7" shows that a failed conversion leaves the check-digit field as it was.
    const UnreadableRow& r = GetParam();
    fMaritime->leCheckDigit->setText(QStringLiteral("7"));
    fMaritime->leContainerLtr->setText(text(r.owner));
    fMaritime->leContainerNum->setText(text(r.number));
    qvtest::click(fMaritime->bbCNCheck);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(dialogs.texts(Kind::ShowMessage), QStringList{containerError});
    // The message box is the only dialog apart from the beep: no error dialog is recorded, so the
    // failure does not reach the error path.
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(panel(0), QString());
    // Panel 1 already shows the category, or the wrong-group note with a yellow owner field, so
    // the fourth letter is judged before the unreadable character stops the check.
    EXPECT_EQ(panel(1), text(r.panel1));
    // The lamp keeps its clBtnFace start colour, because the check stops before any verdict.
    EXPECT_EQ(light(fMaritime->ResultColor), ui::clBtnFace);
    EXPECT_EQ(fMaritime->leContainerLtr->Color(), r.ownerColor);
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), QStringLiteral("7"));
}

// Every row holds a character that the digits-only field or the letter rule cannot read: a digit
// or a non-letter among the owner letters, and a letter or blank among the digits.
const UnreadableRow unreadableRows[] = {
    {"digit in the owner code", "AB1U", "3054383", "Freight Containers", ui::clWindow},
    {"letter in the number", "CSQU", "30A4383", "Freight Containers", ui::clWindow},
    {"blank in the number", "CSQU", "305 438", "Freight Containers", ui::clWindow},
    {"letter as check digit", "CSQU", "305438X", "Freight Containers", ui::clWindow},
    {"digit as category", "CSQ1", "3054383", "Product Group Code is wrong!", ui::clYellow},
    {"accented letter", "CSQ\xc3\x9c", "3054383", "Product Group Code is wrong!", ui::clYellow},
};

INSTANTIATE_TEST_SUITE_P(Maritime, UnreadableContainer, testing::ValuesIn(unreadableRows),
                         qvtest::RowName{});

// The first check leaves a yellow owner field and a red lamp. The next check starts from clWindow
// and empty panels before it judges the new input.
TEST_F(MaritimeTest, NextCheckResetsLightOwnerColourAndPanels) {
    checkContainer(QStringLiteral("ABCX"), QStringLiteral("3054380"));
    ASSERT_EQ(fMaritime->leContainerLtr->Color(), ui::clYellow);
    checkContainer(QStringLiteral("CSQU"), QStringLiteral("305438"));
    EXPECT_EQ(fMaritime->leContainerLtr->Color(), ui::clWindow);
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QStringLiteral("The Check Digit is missing"));
}

// The limits act on typing only: a pasted text stays whole, whatever its length, and the
// other fields keep their texts.
struct PastedRow {
    const char* name;
    const char* field;
    const char* pasted;
};

QVTEST_PRINTS_NAME(PastedRow);

class PastedText : public MaritimeTest, public testing::WithParamInterface<PastedRow> {};

TEST_P(PastedText, IsKeptWhole) {
    const PastedRow& r = GetParam();
    ui::TLabeledEdit* fields[] = {fMaritime->leContainerLtr, fMaritime->leContainerNum,
                                  fMaritime->leIMO, fMaritime->leMMSI};
    QStringList before;
    for (ui::TLabeledEdit* f : fields) before << f->Text();
    auto* field = fMaritime->findChild<ui::TLabeledEdit*>(QString::fromLatin1(r.field));
    ASSERT_NE(field, nullptr);
    paste(field, text(r.pasted));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fields[i]->Text(), fields[i] == field ? text(r.pasted) : before[i])
            << fields[i]->objectName().toStdString();
    }
    // Pasting alone never starts a check or opens a dialog.
    EXPECT_TRUE(dialogs.calls.empty());
}

// Twelve characters stay whole in the owner field, while ten or eleven are split (see
// PastedContainerCode), so the split applies only to those two lengths. The 9- and 13-character
// rows also show that the length limits do not apply to pasting.
const PastedRow pastedRows[] = {
    {"an owner field of twelve characters is not split", "leContainerLtr", "CSQU30543839"},
    {"a registration number with a blank before it", "leContainerNum", " 3054383"},
    {"an IMO number of nine characters", "leIMO", "907472912"},
    {"an MMSI with blanks around it", "leMMSI", "  211123456  "},
    {"an MMSI of thirteen digits", "leMMSI", "2111234567890"},
};

INSTANTIATE_TEST_SUITE_P(Maritime, PastedText, testing::ValuesIn(pastedRows), qvtest::RowName{});

// ---- Splitting a whole container code ---------------------------------------------------

struct SplitRow {
    const char* name;
    const char* pasted;
    const char* owner;
    const char* number;
};

QVTEST_PRINTS_NAME(SplitRow);

class PastedContainerCode : public MaritimeTest, public testing::WithParamInterface<SplitRow> {};

TEST_P(PastedContainerCode, SplitsOverBothFieldsWithoutChecking) {
    const SplitRow& r = GetParam();
    // The number field is preset so that the "nine characters stay" row can show it is left
    // untouched when no split happens.
    fMaritime->leContainerNum->setText(QStringLiteral("111111"));
    paste(fMaritime->leContainerLtr, text(r.pasted));
    EXPECT_EQ(fMaritime->leContainerLtr->Text(), text(r.owner));
    EXPECT_EQ(fMaritime->leContainerNum->Text(), text(r.number));
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), QString());
    // The panels, the check-digit field and the dialogs all stay empty, so splitting the code
    // never runs the check.
    EXPECT_TRUE(dialogs.calls.empty());
}

// The first four characters go to the owner field and the rest to the number field. A blank after
// the fourth character is kept at the start of the number.
const SplitRow splitRows[] = {
    {"eleven characters", "CSQU3054383", "CSQU", "3054383"},
    {"ten characters", "CSQU305438", "CSQU", "305438"},
    {"nine characters stay", "CSQU30543", "CSQU30543", "111111"},
    {"blank between the parts", "CSQU 305438", "CSQU", " 305438"},
};

INSTANTIATE_TEST_SUITE_P(Maritime, PastedContainerCode, testing::ValuesIn(splitRows),
                         qvtest::RowName{});

// Nine characters stay where they are, and the tenth typed character triggers the split.
TEST_F(MaritimeTest, SplitWhenTheTenthCharacterIsTyped) {
    qvtest::type(fMaritime->leContainerLtr, QStringLiteral("CSQU30543"));
    EXPECT_EQ(fMaritime->leContainerLtr->Text(), QStringLiteral("CSQU30543"));
    qvtest::type(fMaritime->leContainerLtr, QStringLiteral("8"));
    EXPECT_EQ(fMaritime->leContainerLtr->Text(), QStringLiteral("CSQU"));
    EXPECT_EQ(fMaritime->leContainerNum->Text(), QStringLiteral("305438"));
}

TEST_F(MaritimeTest, WholeCodeTypedGoesOnInTheNumberField) {
    qvtest::focus(fMaritime->leContainerLtr);
    // Each character is sent to whatever widget has focus at that moment, so that after the split
    // the remaining digits land in the number field.
    for (const QChar c : QStringLiteral("csqu3054383"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    EXPECT_EQ(fMaritime->leContainerLtr->Text(), QStringLiteral("CSQU"));
    EXPECT_EQ(fMaritime->leContainerNum->Text(), QStringLiteral("3054383"));
    // The split moves focus to the number field, so typing goes on there and the lower-case
    // letters typed earlier end up in capitals.
    EXPECT_TRUE(fMaritime->leContainerNum->Focused());
    qvtest::click(fMaritime->bbCNCheck);
    EXPECT_EQ(panel(0), QStringLiteral("The Container number is correct!"));
    EXPECT_EQ(light(fMaritime->ResultColor), ui::clLime);
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), QStringLiteral("3"));
}

// A split caused by setText fills the number field but leaves the focus on leIMO.
TEST_F(MaritimeTest, SplitByTheProgramLeavesTheFocusWhereItIs) {
    qvtest::focus(fMaritime->leIMO);
    fMaritime->leContainerLtr->setText(QStringLiteral("CSQU305438"));
    EXPECT_EQ(fMaritime->leContainerNum->Text(), QStringLiteral("305438"));
    EXPECT_TRUE(fMaritime->leIMO->Focused());
}

// The split keeps the blank at the start of the number, " 305438", which then cannot be read, and
// the check shows the same message box as for a blank inside the number.
TEST_F(MaritimeTest, BlankBetweenThePartsFailsTheCheck) {
    paste(fMaritime->leContainerLtr, QStringLiteral("CSQU 305438"));
    qvtest::click(fMaritime->bbCNCheck);
    EXPECT_EQ(dialogs.texts(Kind::ShowMessage), QStringList{containerError});
}

// ---- Enter in the container fields -------------------------------------------------------

TEST_F(MaritimeTest, EnterInOwnerFieldChecksACompleteNumber) {
    // With seven digits already in the number field, Enter in the owner field runs the full check.
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("3054383"));
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("CSQU"));
    enter(fMaritime->leContainerLtr);
    EXPECT_EQ(panel(0), QStringLiteral("The Container number is correct!"));
    EXPECT_EQ(light(fMaritime->ResultColor), ui::clLime);
}

TEST_F(MaritimeTest, EnterInOwnerFieldMovesOnWhileTheNumberIsShort) {
    // With fewer than seven characters in the number field, Enter in the owner field only moves
    // focus on, with no verdict, no lamp change and no beep.
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("30543"));
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("CSQU"));
    enter(fMaritime->leContainerLtr);
    EXPECT_TRUE(fMaritime->leContainerNum->hasFocus());
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(light(fMaritime->ResultColor), ui::clBtnFace);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(MaritimeTest, EnterInOwnerFieldMovesOnFromABlankNumber) {
    // A single blank counts as incomplete as well, so Enter moves on instead of opening the
    // message box that a blank inside a full number would cause.
    fMaritime->leContainerNum->setText(QStringLiteral(" "));
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("CSQU"));
    enter(fMaritime->leContainerLtr);
    EXPECT_TRUE(fMaritime->leContainerNum->hasFocus());
    EXPECT_TRUE(dialogs.calls.empty());
}

// Enter in the number field checks even a short number, which gives the incomplete beep. Typing
// "83" then makes it 3054383 and the check passes.
TEST_F(MaritimeTest, EnterInNumberFieldAlwaysChecks) {
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("CSQU"));
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("30543"));
    enter(fMaritime->leContainerNum);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the correct container number"));
    EXPECT_EQ(beeps(), 1);
    qvtest::type(fMaritime->leContainerNum, QStringLiteral("83"));
    enter(fMaritime->leContainerNum);
    EXPECT_EQ(panel(0), QStringLiteral("The Container number is correct!"));
}

TEST_F(MaritimeTest, TypingAloneChecksNothing) {
    // Neither typing nor Tab-free retyping changes the panels, the check-digit fields or the memo.
    // Only a button or Enter starts a check.
    qvtest::retype(fMaritime->leContainerLtr, QStringLiteral("CSQU"));
    qvtest::retype(fMaritime->leContainerNum, QStringLiteral("3054383"));
    qvtest::retype(fMaritime->leIMO, QStringLiteral("9074729"));
    qvtest::retype(fMaritime->leMMSI, QStringLiteral("211123456"));
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(fMaritime->leCheckDigit->Text(), QString());
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QString());
    EXPECT_TRUE(fMaritime->InfoMemo2->isHidden());
}

// ---- IMO check ------------------------------------------------------------------------

struct ImoRow {
    const char* name;
    const char* number;
    const char* checkDigit;
    const char* panel0;
    const char* panel1;
    ui::TColor light;
};

QVTEST_PRINTS_NAME(ImoRow);

class ImoChecks : public MaritimeTest, public testing::WithParamInterface<ImoRow> {};

TEST_P(ImoChecks, VerdictLightAndPanels) {
    const ImoRow& r = GetParam();
    checkImo(text(r.number));
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), text(r.checkDigit));
    EXPECT_EQ(panel(0), text(r.panel0));
    EXPECT_EQ(panel(1), text(r.panel1));
    EXPECT_EQ(light(fMaritime->IMOResultColor), r.light);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Worked IMO sum for 907472: 9·7+0·6+7·5+4·4+7·3+2·2 = 63+0+35+16+21+4 = 139, and its last digit 9
// is the check digit. For 1000100 the sum is 7+3 = 10, so the digit is 0. The sum 139 is what the
// double-click tests expect.
const ImoRow imoRows[] = {
    {"correct", "9074729", "9", "The IMO number is correct!", "", ui::clLime},
    {"wrong", "9074728", "9", "The IMO number is wrong!", "", ui::clRed},
    {"check digit missing", "907472", "9", "", "The Check Digit is missing", ui::clYellow},
    {"zeros", "0000000", "0", "The IMO number is correct!", "", ui::clLime},
    {"sum ending in 0", "1000100", "0", "The IMO number is correct!", "", ui::clLime},
};

INSTANTIATE_TEST_SUITE_P(Maritime, ImoChecks, testing::ValuesIn(imoRows), qvtest::RowName{});

// "90747" (five digits) and "" each beep, set the lamp red and keep the "9" of the earlier check.
// That is why two beeps are expected.
TEST_F(MaritimeTest, IncompleteImoNumber) {
    checkImo(QStringLiteral("9074729"));
    dialogs.clear();
    for (const char* number : {"90747", ""}) {
        checkImo(text(number));
        EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete IMO number")) << number;
        EXPECT_EQ(panel(1), QString()) << number;
        EXPECT_EQ(light(fMaritime->IMOResultColor), ui::clRed) << number;
        EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("9")) << number;
    }
    EXPECT_EQ(beeps(), 2);
    // The sum of the last complete check stays.
    qvtest::doubleClick(fMaritime->leIMOCheckDigit);
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("139"));
}

// The double-click replaces the digit with the sum 139 and sets panel 1, and the verdict in panel
// 0 stays. The next check writes the digit back.
TEST_F(MaritimeTest, DoubleClickShowsTheWeightedSum) {
    checkImo(QStringLiteral("9074729"));
    qvtest::doubleClick(fMaritime->leIMOCheckDigit);
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("139"));
    EXPECT_EQ(panel(1), QStringLiteral("Check Digit complete sum"));
    EXPECT_EQ(panel(0), QStringLiteral("The IMO number is correct!"));
    checkImo(QStringLiteral("9074729"));
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("9"));
}

// For 0000000 the sum is 0, and a sum of 0 is treated as nothing to show.
TEST_F(MaritimeTest, DoubleClickDoesNothingForASumOfZero) {
    checkImo(QStringLiteral("0000000"));
    qvtest::doubleClick(fMaritime->leIMOCheckDigit);
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("0"));
    EXPECT_EQ(panel(1), QString());
}

// Enter runs the same check as the button: a complete number passes, and "907" gives the
// incomplete beep.
TEST_F(MaritimeTest, EnterInImoFieldChecks) {
    qvtest::retype(fMaritime->leIMO, QStringLiteral("9074729"));
    enter(fMaritime->leIMO);
    EXPECT_EQ(panel(0), QStringLiteral("The IMO number is correct!"));
    qvtest::retype(fMaritime->leIMO, QStringLiteral("907"));
    enter(fMaritime->leIMO);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete IMO number"));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(MaritimeTest, NonDigitInImoNumberReachesTheErrorDialog) {
    checkImo(QStringLiteral("9074729"));
    // setText bypasses the digits-only limit. Six characters count as complete enough to convert,
    // so the conversion error is reached rather than the incomplete message.
    fMaritime->leIMO->setText(QStringLiteral("90A472"));
    qvtest::click(fMaritime->bbIMOCheck);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("'A' is not a valid integer value.")});
    // Panel 1 and the yellow lamp are set before the conversion fails, so they stay as they would
    // for a missing check digit.
    EXPECT_EQ(panel(1), QStringLiteral("The Check Digit is missing"));
    EXPECT_EQ(light(fMaritime->IMOResultColor), ui::clYellow);
    // The sum was reset before the failure, so there is none to show.
    qvtest::doubleClick(fMaritime->leIMOCheckDigit);
    EXPECT_EQ(fMaritime->leIMOCheckDigit->Text(), QStringLiteral("9"));
    EXPECT_EQ(panel(1), QStringLiteral("The Check Digit is missing"));
}

TEST_F(MaritimeTest, NonDigitAsImoCheckDigitReachesTheErrorDialog) {
    // The seventh character is converted too, so a letter there also reaches the error dialog
    // instead of being compared as text.
    fMaritime->leIMO->setText(QStringLiteral("907472x"));
    qvtest::click(fMaritime->bbIMOCheck);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("'x' is not a valid integer value.")});
}

// ---- Published numbers --------------------------------------------------------------------

struct PublishedRow {
    const char* name;
    const char* number;
    bool valid;
};

QVTEST_PRINTS_NAME(PublishedRow);

// Container numbers: the worked example of ISO 6346 (CSQU 305438 3, as quoted in the standard's
// literature and its Wikipedia article), the BIC's example of a complete code (BICU 123456 5)
// and the container pictured in the Wikipedia article on ISO 6346 (TOLU 473478 7). The invalid
// ones are these with the check digit changed or two neighbouring digits swapped.
class PublishedContainers : public MaritimeTest,
                            public testing::WithParamInterface<PublishedRow> {};

// Pasting the whole eleven-character code splits it across both fields, and the ASSERT confirms
// the split before the click.
TEST_P(PublishedContainers, CheckDigitRuleAgrees) {
    const PublishedRow& r = GetParam();
    const QString code = text(r.number);
    paste(fMaritime->leContainerLtr, code);
    ASSERT_EQ(fMaritime->leContainerLtr->Text(), code.left(4));
    qvtest::click(fMaritime->bbCNCheck);
    EXPECT_EQ(panel(0), r.valid ? QStringLiteral("The Container number is correct!")
                                : QStringLiteral("The Container number is wrong!"));
    EXPECT_EQ(light(fMaritime->ResultColor), r.valid ? ui::clLime : ui::clRed);
}

// Swapping neighbours changes the weighted sum. For CSQU 3045383 the 5 moves from weight 64 to 128
// and the 4 from 128 to 64, adding 64: 6185+64 = 6249, and 6249 mod 11 = 1, not 3.
const PublishedRow publishedContainers[] = {
    {"ISO 6346 example CSQU3054383", "CSQU3054383", true},
    {"BIC example BICU1234565", "BICU1234565", true},
    {"pictured TOLU4734787", "TOLU4734787", true},
    {"CSQU3054383 with check digit 4", "CSQU3054384", false},
    {"CSQU3054383 with 4 and 5 swapped", "CSQU3045383", false},
    {"BICU1234565 with check digit 6", "BICU1234566", false},
    {"BICU1234565 with 5 and 6 swapped", "BICU1234655", false},
    {"TOLU4734787 with 7 and 8 swapped", "TOLU4734877", false},
};

INSTANTIATE_TEST_SUITE_P(Maritime, PublishedContainers, testing::ValuesIn(publishedContainers),
                         qvtest::RowName{});

// IMO numbers: the example of the IMO number scheme (9074729, as in IMO resolution A.1078(28)
// and the Wikipedia article on IMO numbers) and ships whose numbers are public record
// (Queen Mary 2 9241061, Oasis of the Seas 9383936, Emma Maersk 9321483, Ever Given 9811000,
// Costa Concordia 9320544). The invalid ones change or swap their last digits.
class PublishedImoNumbers : public MaritimeTest,
                            public testing::WithParamInterface<PublishedRow> {};

TEST_P(PublishedImoNumbers, CheckDigitRuleAgrees) {
    const PublishedRow& r = GetParam();
    // Enter in the IMO field runs the check here, so these rows also exercise the key path.
    qvtest::retype(fMaritime->leIMO, text(r.number));
    enter(fMaritime->leIMO);
    EXPECT_EQ(panel(0), r.valid ? QStringLiteral("The IMO number is correct!")
                                : QStringLiteral("The IMO number is wrong!"));
    EXPECT_EQ(light(fMaritime->IMOResultColor), r.valid ? ui::clLime : ui::clRed);
}

// For 9241061 the sum is 63+12+20+4+0+12 = 111, so the digit is 1. In 9241016 the first six digits
// give 101, still 1, so the seventh digit 6 fails.
const PublishedRow publishedImoNumbers[] = {
    {"scheme example 9074729", "9074729", true},
    {"Queen Mary 2 9241061", "9241061", true},
    {"Oasis of the Seas 9383936", "9383936", true},
    {"Emma Maersk 9321483", "9321483", true},
    {"Ever Given 9811000", "9811000", true},
    {"Costa Concordia 9320544", "9320544", true},
    {"9074729 with check digit 8", "9074728", false},
    {"9241061 with 6 and 1 swapped", "9241016", false},
    {"9383936 with 3 and 9 swapped", "9383396", false},
    {"9811000 with check digit 1", "9811001", false},
};

INSTANTIATE_TEST_SUITE_P(Maritime, PublishedImoNumbers, testing::ValuesIn(publishedImoNumbers),
                         qvtest::RowName{});

// ---- MMSI decoding --------------------------------------------------------------------------

const QString rule(50, u'-');
// Both headers are compared verbatim, dash for dash, with the memo lines. rule above is the
// 50-dash line that follows each field.
const QString countryHeader = QStringLiteral("-------------Country ID Info--------------------");
const QString cirmHeader = QStringLiteral("-----------------CIRM ID Info---------------------");
const QString ships = QStringLiteral("Type: MMSI's used by individual ships");
const QString freeForm = QStringLiteral("Type: Devices using a free-form number identity:");

// These are the memo lines after a MID is found: an empty line, the header, then codes, country
// and sovereignty, each followed by a rule. The values keep the blanks left around the separators
// of the list item, such as " 211,218".
QStringList countryBlock(const QString& codes, const QString& country, const QString& sovereignty) {
    return {QString(),
            countryHeader,
            QStringLiteral("MMSI Country Code: ") + codes,
            rule,
            QStringLiteral("Country Name: ") + country,
            rule,
            QStringLiteral("Sovereignty: ") + sovereignty,
            rule};
}

// When the MID is not found, only three lines follow, with no rules.
QStringList notFoundBlock() {
    return {QString(), countryHeader,
            QStringLiteral("MMSI Country Code: Not Found! or the code is incorrect")};
}

// These are the memo lines after a manufacturer code is found: four fields, each followed by a
// rule.
QStringList cirmBlock(const QString& code, const QString& name, const QString& address,
                      const QString& date) {
    return {QString(),
            cirmHeader,
            QStringLiteral("Manufacturer Code: ") + code,
            rule,
            QStringLiteral("Manufacturer Name: ") + name,
            rule,
            QStringLiteral("Manufacturer Address: ") + address,
            rule,
            QStringLiteral("Date Issued: ") + date,
            rule};
}

// lines is the whole expected memo content. light is the MMSI lamp and field is the expected
// colour of leMMSI.
struct MmsiRow {
    const char* name;
    const char* mmsi;
    QStringList lines;
    ui::TColor light;
    ui::TColor field;
};

QVTEST_PRINTS_NAME(MmsiRow);

class MmsiDecoding : public MaritimeTest, public testing::WithParamInterface<MmsiRow> {};

// Every row decodes: the memo is shown, the group box is renamed "MMSI Decoding", and both status
// panels stay empty.
TEST_P(MmsiDecoding, MemoLinesAndLight) {
    const MmsiRow& r = GetParam();
    decode(text(r.mmsi));
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), r.lines);
    EXPECT_EQ(light(fMaritime->MMSIResultColor), r.light);
    EXPECT_EQ(fMaritime->leMMSI->Color(), r.field);
    EXPECT_FALSE(fMaritime->InfoMemo2->isHidden());
    EXPECT_EQ(fMaritime->GroupBox4->Caption(), QStringLiteral("MMSI Decoding"));
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(panel(1), QString());
    EXPECT_TRUE(dialogs.calls.empty());
}

// Eleven blanks start the line that names the kind of a free-form device.
const QString indent(11, u' ');

// The first digit picks the type. 2–7 mean individual ships, with the region taken from that digit
// and the first three digits looked up as MID, and the first matching list row wins for the shared
// 306. "00" is a coast station, "111" a SAR aircraft and "8" a handheld. For 97x the third digit
// picks the kind and digits 4–5 the manufacturer code. A found row lights clLime, a missing one
// lights clYellow and turns the field yellow, and types with no lookup leave clBtnFace.
const MmsiRow mmsiRows[] = {
    {"German ship", "211123456",
     QStringList{ships, QStringLiteral("Region: Europe")} +
         countryBlock(QStringLiteral(" 211,218"), QStringLiteral("Germany (Federal Republic of) "),
                      QString()),
     ui::clLime, ui::clWindow},
    {"first row of the list", "501123456",
     QStringList{ships, QStringLiteral("Region: Oceana")} +
         countryBlock(QStringLiteral(" 501"), QStringLiteral("Adelie Land "),
                      QStringLiteral(" France ")),
     ui::clLime, ui::clWindow},
    {"shared code takes its first row", "306123456",
     QStringList{ships, QStringLiteral("Region: North and Central America and Caribbean")} +
         countryBlock(QStringLiteral(" 306"), QStringLiteral("Bonaire; Sint Eustatius and Saba "),
                      QStringLiteral(" Netherlands (Kingdom of the) ")),
     ui::clLime, ui::clWindow},
    {"hyphenated country name", "630123456",
     QStringList{ships, QStringLiteral("Region: Africa")} +
         countryBlock(QStringLiteral(" 630"), QStringLiteral("Guinea-Bissau (Republic of) "),
                      QStringLiteral(" ")),
     ui::clLime, ui::clWindow},
    {"hyphenated name in Oceania", "550123456",
     QStringList{ships, QStringLiteral("Region: Oceana")} +
         countryBlock(QStringLiteral(" 550"),
                      QStringLiteral("Timor-Leste (Democratic Republic of) "), QStringLiteral(" ")),
     ui::clLime, ui::clWindow},
    {"two blanks as sovereignty", "603123456",
     QStringList{ships, QStringLiteral("Region: Africa")} +
         countryBlock(QStringLiteral(" 603"), QStringLiteral("Angola (Republic of) "),
                      QStringLiteral("  ")),
     ui::clLime, ui::clWindow},
    {"three hyphens", "516123456",
     QStringList{ships, QStringLiteral("Region: Oceana")} +
         countryBlock(QStringLiteral(" Australia - 516"),
                      QStringLiteral("Christmas Island (Indian Ocean) "), QStringLiteral(" ")),
     ui::clLime, ui::clWindow},
    {"Asia", "431123456",
     QStringList{ships, QStringLiteral("Region: Asia")} +
         countryBlock(QStringLiteral(" 431,432"), QStringLiteral("Japan "), QStringLiteral(" ")),
     ui::clLime, ui::clWindow},
    {"South America", "775123456",
     QStringList{ships, QStringLiteral("Region: South America")} +
         countryBlock(QStringLiteral(" 775"), QStringLiteral("Venezuela (Bolivarian Republic of) "),
                      QStringLiteral(" ")),
     ui::clLime, ui::clWindow},
    {"unknown MID", "200123456",
     QStringList{ships, QStringLiteral("Region: Europe")} + notFoundBlock(), ui::clYellow,
     ui::clYellow},
    {"coast station",
     "002111234",
     {QStringLiteral("Type: Ship group, coast station, or group of coast stations")},
     ui::clBtnFace,
     ui::clWindow},
    {"SAR aircraft",
     "111234567",
     {QStringLiteral("Type: SAR aircraft")},
     ui::clBtnFace,
     ui::clWindow},
    {"handheld",
     "812345678",
     {QStringLiteral("Type: Handheld VHF transceiver with DSC and GNSS")},
     ui::clBtnFace,
     ui::clWindow},
    {"SART of Jotron", "970011234",
     QStringList{freeForm, indent + QStringLiteral("Search and Rescue Transponders")} +
         cirmBlock(QStringLiteral("01"), QStringLiteral("Jotron AS"), QStringLiteral("Norway"),
                   QStringLiteral("28 April 2009")),
     ui::clLime, ui::clWindow},
    {"SART of unknown maker",
     "970021234",
     {freeForm, indent + QStringLiteral("Search and Rescue Transponders")},
     ui::clYellow,
     ui::clYellow},
    {"MOB device", "972601234",
     QStringList{freeForm, indent + QStringLiteral("Man overboard DSC and/or AIS devices")} +
         cirmBlock(QStringLiteral("60"), QStringLiteral("Ocean Signal Ltd"),
                   QStringLiteral("United Kingdom"), QStringLiteral("4 July 2011")),
     ui::clLime, ui::clWindow},
    {"EPIRB", "974111234",
     QStringList{freeForm,
                 indent + QStringLiteral("406 MHz EPIRBs fitted with an AIS transmitter")} +
         cirmBlock(QStringLiteral("11"), QStringLiteral("McMurdo"),
                   QStringLiteral("United Kingdom"), QStringLiteral("26 Nov 2009")),
     ui::clLime, ui::clWindow},
    {"other 97x names no kind", "971011234",
     QStringList{freeForm} + cirmBlock(QStringLiteral("01"), QStringLiteral("Jotron AS"),
                                       QStringLiteral("Norway"), QStringLiteral("28 April 2009")),
     ui::clLime, ui::clWindow},
    {"address and date stored after a tab", "970801234",
     QStringList{freeForm, indent + QStringLiteral("Search and Rescue Transponders")} +
         cirmBlock(QStringLiteral("80"),
                   QStringLiteral("Tian Jin 712 Communications & broadcasting Co Ltd"),
                   QStringLiteral(" \tTianjin, China"), QStringLiteral(" \t10 October 2012")),
     ui::clLime, ui::clWindow},
    {"reserved maker code", "970001234",
     QStringList{freeForm, indent + QStringLiteral("Search and Rescue Transponders")} +
         cirmBlock(QStringLiteral("00"),
                   QStringLiteral("Not used reserved for approvals and trials"),
                   QStringLiteral(" "), QString()),
     ui::clLime, ui::clWindow},
    {"craft of a parent ship",
     "981234567",
     {freeForm, indent + QStringLiteral("craft associated with a parent ship")},
     ui::clBtnFace,
     ui::clWindow},
    {"navigational aid",
     "991234567",
     {freeForm, indent + QStringLiteral("navigational aids")},
     ui::clBtnFace,
     ui::clWindow},
    {"unknown free form",
     "951234567",
     {freeForm, QStringLiteral("ID: Unknown or Wrong")},
     ui::clBtnFace,
     ui::clWindow},
};

INSTANTIATE_TEST_SUITE_P(Maritime, MmsiDecoding, testing::ValuesIn(mmsiRows), qvtest::RowName{});

TEST_F(MaritimeTest, MemoHiddenUntilTheFirstDecodeOfNineCharacters) {
    // Eight characters fail the length test, yet the group box is still renamed. The memo stays
    // hidden until a nine-character decode.
    decode(QStringLiteral("12345678"));
    EXPECT_TRUE(fMaritime->InfoMemo2->isHidden());
    EXPECT_EQ(fMaritime->GroupBox4->Caption(), QStringLiteral("MMSI Decoding"));
    decode(QStringLiteral("111234567"));
    EXPECT_FALSE(fMaritime->InfoMemo2->isHidden());
}

TEST_F(MaritimeTest, EightDigitsFailTheLengthTest) {
    decode(QStringLiteral("211123456"));
    dialogs.clear();
    // After a good decode, eight digits give one beep, a red lamp and a red field, and clear the
    // memo, which stays visible.
    decode(QStringLiteral("12345678"));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete MMSI number"));
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clRed);
    EXPECT_EQ(fMaritime->leMMSI->Color(), ui::clRed);
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), QStringList());
    EXPECT_FALSE(fMaritime->InfoMemo2->isHidden());
}

TEST_F(MaritimeTest, PastedMmsiIsTrimmedAndDecoded) {
    // The pasted text keeps its blanks in the field (see PastedText), and the decode trims them
    // before the length test.
    paste(fMaritime->leMMSI, QStringLiteral("  211123456  "));
    qvtest::click(fMaritime->bbMMSI);
    const QStringList germany =
        QStringList{ships, QStringLiteral("Region: Europe")} +
        countryBlock(QStringLiteral(" 211,218"), QStringLiteral("Germany (Federal Republic of) "),
                     QString());
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), germany);
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clLime);
    EXPECT_EQ(panel(0), QString());
}

TEST_F(MaritimeTest, PastedMmsiOfThirteenDigitsIsTooLong) {
    // Thirteen digits fail the same length test as eight: same beep, red field and cleared memo.
    paste(fMaritime->leMMSI, QStringLiteral("2111234567890"));
    qvtest::click(fMaritime->bbMMSI);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete MMSI number"));
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clRed);
    EXPECT_EQ(fMaritime->leMMSI->Color(), ui::clRed);
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), QStringList());
}

TEST_F(MaritimeTest, BlanksAroundTheNumberAreTrimmed) {
    // The blank counts toward the nine characters in the field but is trimmed, which leaves eight
    // digits, so the decode reports an incomplete number. DecodeMmsi called directly trims a
    // leading blank and a trailing tab the same way.
    fMaritime->leMMSI->setText(QStringLiteral(" 11123456"));
    qvtest::click(fMaritime->bbMMSI);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete MMSI number"));
    fMaritime->DecodeMmsi(QStringLiteral(" 111234567\t"));
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), QStringList{QStringLiteral("Type: SAR aircraft")});
}

TEST_F(MaritimeTest, CheckOfAnEmptyFieldOnlyBeeps) {
    decode(QStringLiteral("211123456"));
    const QStringList lines = fMaritime->InfoMemo2->Lines();
    dialogs.clear();
    // An empty or blank field beeps and turns the lamp red, but, unlike eight digits, leaves the
    // field colour and the earlier memo lines as they were.
    for (const char* empty : {"", " "}) {
        fMaritime->leMMSI->setText(text(empty));
        qvtest::click(fMaritime->bbMMSI);
        EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete MMSI number")) << empty;
        EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clRed) << empty;
        EXPECT_EQ(fMaritime->leMMSI->Color(), ui::clWindow) << empty;
        EXPECT_EQ(fMaritime->InfoMemo2->Lines(), lines) << empty;
    }
    EXPECT_EQ(beeps(), 2);
}

TEST_F(MaritimeTest, EnterInAnEmptyMmsiFieldDoesNothing) {
    // Enter ignores an empty or blank field entirely: no beep, no lamp, and the group box keeps
    // its caption, whereas the button beeps for the same input.
    for (const char* empty : {"", " "}) {
        fMaritime->leMMSI->setText(text(empty));
        qvtest::focus(fMaritime->leMMSI);
        enter(fMaritime->leMMSI);
    }
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(panel(0), QString());
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clBtnFace);
    EXPECT_EQ(fMaritime->GroupBox4->Caption(), QStringLiteral("Maritime"));
}

TEST_F(MaritimeTest, EnterDecodes) {
    qvtest::retype(fMaritime->leMMSI, QStringLiteral("211123456"));
    enter(fMaritime->leMMSI);
    EXPECT_EQ(fMaritime->InfoMemo2->line(1), QStringLiteral("Region: Europe"));
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clLime);
    // Backspace leaves eight digits, so the next Enter reports an incomplete number.
    qvtest::pressKey(fMaritime->leMMSI, Qt::Key_Backspace);
    enter(fMaritime->leMMSI);
    EXPECT_EQ(panel(0), QStringLiteral("Please fill in the complete MMSI number"));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(MaritimeTest, NonDigitInMmsiReachesTheErrorDialog) {
    decode(QStringLiteral("211123456"));
    // setText puts a letter into the digits-only field. The conversion error reaches the error
    // dialog after the memo was cleared and the lamp reset to clBtnFace.
    fMaritime->leMMSI->setText(QStringLiteral("21112345A"));
    qvtest::click(fMaritime->bbMMSI);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("'A' is not a valid integer value.")});
    EXPECT_EQ(fMaritime->InfoMemo2->Lines(), QStringList());
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clBtnFace);
}

TEST_F(MaritimeTest, NextDecodeResetsFieldColour) {
    // The unknown MID leaves the field yellow. The next decode resets it, and the SAR type has no
    // lookup, so the lamp goes back to clBtnFace.
    decode(QStringLiteral("200123456"));
    ASSERT_EQ(fMaritime->leMMSI->Color(), ui::clYellow);
    decode(QStringLiteral("111234567"));
    EXPECT_EQ(fMaritime->leMMSI->Color(), ui::clWindow);
    EXPECT_EQ(light(fMaritime->MMSIResultColor), ui::clBtnFace);
}

// ---- The two tables -------------------------------------------------------------------------

TEST_F(MaritimeTest, MidTableHoldsTheWholeList) {
    // The hidden list mirrors the table row for row, with "name - sovereignty - codes" items in
    // list order.
    ASSERT_EQ(fMaritime->MidTable.size(), 237u);
    EXPECT_EQ(fMaritime->cbMaritimeIDDigits->itemsCount(), 237);
    EXPECT_EQ(fMaritime->cbMaritimeIDDigits->item(0), QStringLiteral("Adelie Land - France - 501"));
    EXPECT_EQ(fMaritime->cbMaritimeIDDigits->item(236),
              QStringLiteral("Zimbabwe (Republic of) - - 679"));
    // Every code is three digits from 201 to 775, and only 306 is shared.
    std::set<int> seen;
    for (const auto& row : fMaritime->MidTable) {
        QString codes = row[MidColumn::Codes];
        // A codes entry can carry text before its last hyphen, as " Australia - 516" does, so only
        // the part after the last hyphen is parsed.
        if (codes.contains(u'-')) codes = codes.section(u'-', -1);
        for (const QString& code : codes.trimmed().split(u',')) {
            bool ok = false;
            const int mid = code.toInt(&ok);
            EXPECT_TRUE(ok && code.size() == 3) << row[MidColumn::Country].toStdString();
            EXPECT_GE(mid, 201);
            EXPECT_LE(mid, 775);
            // insert(...).second is false for a code already seen. 306 may appear twice, which
            // matches the "shared code takes its first row" decode.
            EXPECT_TRUE(seen.insert(mid).second || mid == 306) << mid;
        }
        EXPECT_FALSE(row[MidColumn::Country].trimmed().isEmpty());
    }
}

TEST_F(MaritimeTest, MidListIsInAlphabeticalOrder) {
    const QStringList items = fMaritime->cbMaritimeIDDigits->Items();
    for (qsizetype i = 1; i < items.size(); ++i) {
        QString a = items[i - 1].section(QStringLiteral(" - "), 0, 0);
        QString b = items[i].section(QStringLiteral(" - "), 0, 0);
        // Two non-ASCII code points are folded to 'c' and 'o' before comparing, so names
        // containing them sort as plain letters.
        a.replace(QChar(0xE7), u'c').replace(QChar(0xF4), u'o');
        b.replace(QChar(0xE7), u'c').replace(QChar(0xF4), u'o');
        // The strict less-than also rejects two neighbouring items with the same name.
        EXPECT_LT(a.compare(b, Qt::CaseInsensitive), 0) << b.toStdString();
    }
}

TEST_F(MaritimeTest, CirmTableHoldsTheWholeList) {
    // The table runs from code "00" to "98" in 35 rows. The dates of rows 4 and 26 are compared
    // verbatim, irregular spacing included.
    ASSERT_EQ(fMaritime->CirmTable.size(), 35u);
    EXPECT_EQ(fMaritime->CirmTable.front().code, QStringLiteral("00"));
    EXPECT_EQ(fMaritime->CirmTable.back().code, QStringLiteral("98"));
    EXPECT_EQ(fMaritime->CirmTable[15].name, QStringLiteral("Hao tong (Shanghai) Co.,Ltd"));
    EXPECT_EQ(fMaritime->CirmTable[4].date, QStringLiteral("15 March2010"));
    EXPECT_EQ(fMaritime->CirmTable[26].date, QStringLiteral("5  February 2013"));
    std::set<QString> codes;
    for (const CirmRow& row : fMaritime->CirmTable) {
        EXPECT_EQ(row.code.size(), 2);
        EXPECT_TRUE(codes.insert(row.code).second) << row.code.toStdString();
        EXPECT_FALSE(row.name.isEmpty());
    }
}

// item is cut at each separator into `pieces` parts. cut is the single character passed along with
// the separator string.
struct SplitItemRow {
    const char* name;
    const char* item;
    const char* separator;
    char cut;
    int pieces;
    QStringList expected;
};

QVTEST_PRINTS_NAME(SplitItemRow);

// These tests need no window; they call the free function splitListItem directly.
class ListItems : public testing::TestWithParam<SplitItemRow> {};

TEST_P(ListItems, SplitIntoPieces) {
    const SplitItemRow& r = GetParam();
    const std::vector<QString> pieces =
        splitListItem(text(r.item), text(r.separator), QChar::fromLatin1(r.cut), r.pieces);
    // The returned std::vector is turned into a QStringList so that it can be compared with the
    // expected row.
    EXPECT_EQ(QStringList(pieces.begin(), pieces.end()), r.expected);
}

// The whole item is trimmed first, but blanks next to a separator stay in the pieces ("Greece ").
// A hyphen without blanks around it, as in Guinea-Bissau, is not a separator. With one separator
// the middle piece is empty, and with none the whole text lands in the last piece. A tab inside a
// field is kept.
const SplitItemRow listItemRows[] = {
    {"country with sovereignty",
     "Adelie Land - France - 501",
     " - ",
     '-',
     3,
     {"Adelie Land ", " France ", " 501"}},
    {"sovereign country", "Afghanistan - - 401", " - ", '-', 3, {"Afghanistan ", " ", " 401"}},
    {"one hyphen",
     "Croatia (Republic of) - 238",
     " - ",
     '-',
     3,
     {"Croatia (Republic of) ", "", " 238"}},
    {"hyphen inside the name",
     "Guinea-Bissau (Republic of) - - 630",
     " - ",
     '-',
     3,
     {"Guinea-Bissau (Republic of) ", " ", " 630"}},
    {"trimmed first", "  Greece - 237,239\t", " - ", '-', 3, {"Greece ", "", " 237,239"}},
    {"no separator", "Atlantis", " - ", '-', 3, {"", "", "Atlantis"}},
    {"manufacturer",
     "01;Jotron AS;Norway;28 April 2009",
     ";",
     ';',
     4,
     {"01", "Jotron AS", "Norway", "28 April 2009"}},
    {"blank address, empty date", "00;Not used; ;", ";", ';', 4, {"00", "Not used", " ", ""}},
    {"tab kept inside",
     "80;Tian Jin; \tTianjin; \t10 October 2012",
     ";",
     ';',
     4,
     {"80", "Tian Jin", " \tTianjin", " \t10 October 2012"}},
};

INSTANTIATE_TEST_SUITE_P(Maritime, ListItems, testing::ValuesIn(listItemRows), qvtest::RowName{});

TEST(ContainerLetters, ValuesSkipTheMultiplesOfEleven) {
    // The values run from 10 to 38 and skip 11, 22 and 33, the multiples of eleven, the modulus of
    // the container check.
    const std::array<int, 26> expected = {10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,
                                          25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38};
    EXPECT_EQ(ContainerLetterValues, expected);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(containerLetterValue(QChar(u'A' + i)), expected[i]) << char('A' + i);
    // Lower case, a digit, a blank, and '@' and '[', the ASCII characters just before 'A' and
    // after 'Z', all throw EConvertError, so only A to Z are accepted.
    for (const char c : {'a', '1', ' ', '@', '['})
        EXPECT_THROW(containerLetterValue(QChar::fromLatin1(c)), rt::EConvertError) << c;
}

}  // namespace
