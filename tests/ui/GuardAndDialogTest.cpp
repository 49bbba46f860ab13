/*
 * Tests how errors that escape event handlers are reported. In the fixture tests, the WindowTest's
 * dialogs recorder captures each dialog call instead of showing it. Thrower's button handler
 * raises the error named by its raise field. The RealDialogs tests use the real QtDialogService,
 * which blocks in a modal box. A single-shot timer then inspects that box and ends it so the call
 * returns. A parameterized suite checks which answer Esc and the close box give for each kind of
 * box.
 */
#include <QApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// The raise field picks the error. "overflow" multiplies 1e308 by 10 in rt::Ext and converts the
// result to a double. "variant" throws a cast error directly. "nested" writes "boom" to eA, whose
// OnChange throws EZeroDivide. reachedAfterWrite shows that the button handler went on after that
// write.
class Thrower : public qvtest::JsonWindow {
public:
    Thrower() : qvtest::JsonWindow(QStringLiteral("TThrower"), QStringLiteral("Thrower")) {
        load(R"({
          "class":"TThrower","name":"Thrower","ClientWidth":200,"ClientHeight":100,
          "controls":[{"class":"TButton","name":"bGo","Left":5,"Top":5,"Width":80,"Height":25,"OnClick":"bGoClick"},
                      {"class":"TEdit","name":"eA","Left":5,"Top":40,"Width":80,"Height":21,"OnChange":"eAChange"}]})");
    }
    ui::TButton* bGo = nullptr;
    ui::TEdit* eA = nullptr;
    QString raise;
    bool reachedAfterWrite = false;
    void bGoClick(QObject*) {
        if (raise == QStringLiteral("overflow")) (void)(rt::Ext(1e308) * 10).toDouble();
        if (raise == QStringLiteral("variant"))
            throw rt::EVariantTypeCastError(rt::msg::VariantToDouble);
        if (raise == QStringLiteral("nested")) {
            eA->setText(QStringLiteral("boom"));
            reachedAfterWrite = true;
        }
    }
    void eAChange(QObject*) {
        if (eA->Text() == QStringLiteral("boom")) throw rt::EZeroDivide();
    }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, bGo);
        QV_CONTROL(b, eA);
        QV_HANDLER(b, bGoClick);
        QV_HANDLER(b, eAChange);
    }
};

class GuardTest : public qvtest::WindowTest {};

// Each row clears the recorder, and then a user click must yield exactly one error dialog with the
// row's text, captioned "Quilvane". Going on to the second row after the first error shows that
// the event loop survives the error.
TEST_F(GuardTest, EscapingErrorsReachTheErrorDialogAndTheLoopGoesOn) {
    Thrower w;
    qvtest::showAndActivate(&w);
    struct Row {
        const char* raise;
        const char* shown;
    } rows[] = {
        {"overflow", "Floating point overflow."},
        {"variant", "Could not convert variant of type (String) into type (Double)"},
    };
    for (const Row& row : rows) {
        dialogs.clear();
        w.raise = QString::fromLatin1(row.raise);
        qvtest::click(w.bGo);
        // The streamed raise value names the failing row. The ASSERT ends the test there, so the
        // index 0 used below is never out of range.
        ASSERT_EQ(dialogs.errors().size(), 1u) << row.raise;
        EXPECT_EQ(dialogs.errors()[0], QString::fromLatin1(row.shown));
        EXPECT_EQ(dialogs.calls[0].caption, QStringLiteral("Quilvane"));
    }
}

// The division error from eA's OnChange is shown as a dialog inside the button handler's write.
// Control then returns to the handler, which sets reachedAfterWrite.
TEST_F(GuardTest, ErrorInAChangeEventOfAProgramWriteIsShownAndTheWriterGoesOn) {
    Thrower w;
    w.raise = QStringLiteral("nested");
    qvtest::showAndActivate(&w);
    qvtest::click(w.bGo);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_TRUE(w.reachedAfterWrite);
}

// A click made by the program propagates the error to the caller instead of showing a dialog, so
// no error is recorded.
TEST_F(GuardTest, ProgramClickRunsInsideTheCallersGuard) {
    Thrower w;
    w.raise = QStringLiteral("variant");
    EXPECT_THROW(w.bGo->Click(), rt::EVariantTypeCastError);
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// rt::sqrt of -1 returns NaN and shows a message box with the library's text. The box is captioned
// with the executable's file name and carries the error icon. No window is needed for this.
TEST_F(GuardTest, SquareRootDomainErrorShowsTheLibraryBox) {
    const rt::Ext r = rt::sqrt(rt::Ext(-1.0));
    EXPECT_TRUE(r.isNan());
    ASSERT_EQ(dialogs.count(ui::DialogCall::Kind::MessageBox), 1);
    const ui::DialogCall& c = dialogs.calls[0];
    EXPECT_EQ(c.text, QStringLiteral("sqrt: DOMAIN error"));
    EXPECT_EQ(c.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    EXPECT_EQ(c.icon, ui::BoxIcon::Error);
}

// The real dialogs, closed from a timer: what the user sees.
TEST(RealDialogs, ErrorDialogShowsCaptionIconAndText) {
    QString seenTitle, seenText;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    // The timer fires 50 ms later, inside the modal loop of applicationError. It reads the active
    // box and clicks its first button so the call returns. If no box is modal yet, the lambda
    // returns and the empty fields fail the expectations.
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenIcon = box->icon();
        box->buttons().first()->click();
    });
    ui::QtDialogService real;
    real.applicationError(QStringLiteral("Quilvane"), QStringLiteral("Floating point overflow."));
    EXPECT_EQ(seenTitle, QStringLiteral("Quilvane"));
    EXPECT_EQ(seenText, QStringLiteral("Floating point overflow."));
    EXPECT_EQ(seenIcon, QMessageBox::Critical);
}

// The timer records every button's text and clicks "&Yes". The ampersand marks the mnemonic. The
// expected list also shows that the buttons appear in the order they were passed.
TEST(RealDialogs, ConfirmationAnswersWithTheButtonPressed) {
    QStringList buttons;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Yes")) b->click();
    });
    ui::QtDialogService real;
    const int answer = real.messageDlg(QStringLiteral("Remove?"), ui::MsgDlgType::mtWarning,
                                       {ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo});
    EXPECT_EQ(answer, ui::mrYes);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Yes"), QStringLiteral("&No")}));
}

// Esc and the close box dismiss every box, answering as its Cancel, else its No, else its OK.
struct DismissRow {
    const char* name;
    // Opens one kind of box through the real service and returns the answer the service gives.
    std::function<int(ui::QtDialogService&)> open;
    bool closeBox;  // else Esc
    // The answer expected after Esc or the close box, following the rule stated above the struct.
    int answer;
};
QVTEST_PRINTS_NAME(DismissRow);

class RealDialogDismissTest : public ::testing::TestWithParam<DismissRow> {};

TEST_P(RealDialogDismissTest, EscAndCloseBoxAnswerLikeTheCancellingButton) {
    const DismissRow& row = GetParam();
    bool shown = false;
    bool stayedOpen = false;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        if (row.closeBox)
            box->close();
        else
            QTest::keyClick(box, Qt::Key_Escape);
        // A box that ignores both is ended with its first button, so the test goes on.
        if (box->isVisible()) {
            stayedOpen = true;
            box->buttons().first()->click();
        }
    });
    ui::QtDialogService real;
    const int answer = row.open(real);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(answer, row.answer);
}

// Each helper opens one kind of box. A Yes/No box should answer mrNo when dismissed, a box with
// Cancel mrCancel, and an OK-only box mrOk.
int yesNoDlg(ui::QtDialogService& d) {
    return d.messageDlg(QStringLiteral("Remove?"), ui::MsgDlgType::mtConfirmation,
                        {ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo});
}
int yesNoCancelDlg(ui::QtDialogService& d) {
    return d.messageDlg(QStringLiteral("Save?"), ui::MsgDlgType::mtWarning,
                        {ui::MsgDlgBtn::mbYes, ui::MsgDlgBtn::mbNo, ui::MsgDlgBtn::mbCancel});
}
int yesNoBox(ui::QtDialogService& d) {
    return d.messageBox(QStringLiteral("Go on?"), QStringLiteral("Quilvane"), ui::BoxIcon::Question,
                        ui::BoxButtons::YesNo);
}
int okCancelBox(ui::QtDialogService& d) {
    return d.messageBox(QStringLiteral("Go on?"), QStringLiteral("Quilvane"), ui::BoxIcon::None,
                        ui::BoxButtons::OkCancel);
}
int okDlg(ui::QtDialogService& d) {
    return d.messageDlg(QStringLiteral("Saved."), ui::MsgDlgType::mtInformation,
                        {ui::MsgDlgBtn::mbOK});
}

// Each helper appears once per dismissal way that is checked. The name field names each instance
// through qvtest::RowName.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RealDialogDismissTest,
    ::testing::Values(
        DismissRow{"yes no dialog by Esc", yesNoDlg, false, ui::mrNo},
        DismissRow{"yes no dialog by close box", yesNoDlg, true, ui::mrNo},
        DismissRow{"yes no cancel dialog by Esc", yesNoCancelDlg, false, ui::mrCancel},
        DismissRow{"yes no cancel dialog by close box", yesNoCancelDlg, true, ui::mrCancel},
        DismissRow{"yes no box by Esc", yesNoBox, false, ui::mrNo},
        DismissRow{"yes no box by close box", yesNoBox, true, ui::mrNo},
        DismissRow{"OK cancel box by Esc", okCancelBox, false, ui::mrCancel},
        DismissRow{"OK dialog by close box", okDlg, true, ui::mrOk}),
    qvtest::RowName{});

}  // namespace
