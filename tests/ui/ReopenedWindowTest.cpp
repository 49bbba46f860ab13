#include <QApplication>
#include <functional>

#include "TestSupport.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/StdCtrls.h"

namespace {

// An edit the window opens on and a drop-down box after it.
class ReopenProbe : public qvtest::JsonWindow {
public:
    ReopenProbe()
        : qvtest::JsonWindow(QStringLiteral("TReopenProbe"), QStringLiteral("ReopenProbe")) {
        load(R"({
          "class": "TReopenProbe", "name": "ReopenProbe", "ClientWidth": 200, "ClientHeight": 60,
          "controls": [
            {"class": "TEdit", "name": "eRpm", "Left": 5, "Top": 5, "Width": 60, "Height": 21,
             "TabOrder": 0, "Text": "6000"},
            {"class": "TComboBox", "name": "cbWidth", "Left": 70, "Top": 5, "Width": 60,
             "Height": 21, "TabOrder": 1, "Text": "275", "Items": ["185", "245", "275"]},
            {"class": "TDateTimePicker", "name": "dtpDate", "Left": 5, "Top": 32, "Width": 120,
             "Height": 21, "DateTime": "2020-12-17T09:23:25.903", "Format": "dd-MM-yyyy",
             "TabOrder": 2}
          ]})");
    }
    ui::TEdit* eRpm = nullptr;
    ui::TComboBox* cbWidth = nullptr;
    ui::TDateTimePicker* dtpDate = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eRpm);
        QV_CONTROL(b, cbWidth);
        QV_CONTROL(b, dtpDate);
    }
};

// What happens between typing into a field and typing into it again.
struct AwayRow {
    const char* name;
    std::function<void(ui::Window& w, ui::Window& other)> away;
    bool reopened;  // the window was closed and opened again, not only left for another
};
QVTEST_PRINTS_NAME(AwayRow);

void closeWindow(ui::Window& w) {
    w.close();
    qvtest::processEvents();
    ASSERT_FALSE(w.Visible());
}

const AwayRow awayRows[] = {
    {"closed and opened again",
     [](ui::Window& w, ui::Window&) {
         closeWindow(w);
         qvtest::showAndActivate(&w);
     },
     true},
    {"closed, another window used, opened again",
     [](ui::Window& w, ui::Window& other) {
         closeWindow(w);
         qvtest::showAndActivate(&other);
         qvtest::showAndActivate(&w);
     },
     true},
    {"another window in front, then hidden and shown again",
     [](ui::Window& w, ui::Window& other) {
         qvtest::showAndActivate(&other);
         w.Hide();
         qvtest::processEvents();
         w.Show();
         qvtest::showAndActivate(&w);
     },
     true},
    {"another window in front, then back",
     [](ui::Window& w, ui::Window& other) {
         qvtest::showAndActivate(&other);
         qvtest::showAndActivate(&w);
     },
     false},
    // The window system hides the fields of a minimized window; the window stays open.
    {"minimized and restored",
     [](ui::Window& w, ui::Window& other) {
         w.showMinimized();
         qvtest::showAndActivate(&other);
         ASSERT_TRUE(w.isMinimized());
         w.showNormal();
         qvtest::showAndActivate(&w);
     },
     false},
};

class ReopenedWindowTest : public qvtest::WindowTest,
                           public ::testing::WithParamInterface<AwayRow> {};

// A window closed and opened again is opened again for its user: the field it comes back to
// selects its whole text, as on the first opening, so typing replaces it. A window that
// stayed open keeps the caret where it was.
TEST_P(ReopenedWindowTest, TypingIntoTheFieldItComesBackTo) {
    const AwayRow& row = GetParam();
    struct Field {
        const char* name;
        bool combo;
        const char* first;
        const char* second;
    };
    for (const Field& f :
         {Field{"edit", false, "5000", "4000"}, Field{"combo box", true, "245", "185"}}) {
        SCOPED_TRACE(f.name);
        qvtest::OtherWindow other;  // made first, the program's main window: closing it would quit
        ReopenProbe w;
        qvtest::showAndActivate(&w);
        ASSERT_TRUE(w.eRpm->hasFocus());
        if (f.combo) QTest::keyClick(w.eRpm, Qt::Key_Tab);
        QWidget* field = f.combo ? static_cast<QWidget*>(w.cbWidth) : w.eRpm;
        const auto text = [&] { return f.combo ? w.cbWidth->Text() : w.eRpm->Text(); };
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(f.first));
        ASSERT_EQ(text(), QString::fromLatin1(f.first));

        row.away(w, other);
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(f.second));
        const QString second = QString::fromLatin1(f.second);
        EXPECT_EQ(text(), row.reopened ? second : QString::fromLatin1(f.first) + second);
    }
}

// The same for a date picker: the window opened again selects its first part, as on the first
// opening; a window that stayed open keeps the part the user chose.
TEST_P(ReopenedWindowTest, TypingIntoThePickerItComesBackTo) {
    const AwayRow& row = GetParam();
    qvtest::OtherWindow other;
    ReopenProbe w;
    qvtest::showAndActivate(&w);
    qvtest::clickPickerCharacter(w.dtpDate, 3);
    ASSERT_EQ(qvtest::pickerEdit(w.dtpDate)->selectedText(), QStringLiteral("12"));

    row.away(w, other);
    ASSERT_EQ(QApplication::focusWidget(), w.dtpDate);
    EXPECT_EQ(qvtest::pickerEdit(w.dtpDate)->selectedText(),
              row.reopened ? QStringLiteral("17") : QStringLiteral("12"));
    QTest::keyClicks(w.dtpDate, QStringLiteral("03"));
    EXPECT_EQ(w.dtpDate->Text(),
              row.reopened ? QStringLiteral("03-12-2020") : QStringLiteral("17-03-2020"));
}

INSTANTIATE_TEST_SUITE_P(Away, ReopenedWindowTest, ::testing::ValuesIn(awayRows),
                         qvtest::RowName{});

class ReopenedSelectionTest : public qvtest::WindowTest {};

// Whatever part of its text was selected before the close, the field the window comes back to
// selects all of it: typing replaces the whole text.
TEST_F(ReopenedSelectionTest, APartSelectedBeforeTheCloseGivesWayToTheWholeText) {
    qvtest::OtherWindow other;
    ReopenProbe w;
    qvtest::showAndActivate(&w);
    // The box's completed tail.
    QTest::keyClick(w.eRpm, Qt::Key_Tab);
    QTest::keyClicks(w.cbWidth, QStringLiteral("2"));
    ASSERT_EQ(w.cbWidth->Text(), QStringLiteral("245"));
    ASSERT_EQ(w.cbWidth->lineEdit()->selectedText(), QStringLiteral("45"));
    closeWindow(w);
    qvtest::showAndActivate(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.cbWidth);
    QTest::keyClicks(w.cbWidth, QStringLiteral("185"));
    EXPECT_EQ(w.cbWidth->Text(), QStringLiteral("185"));
    EXPECT_EQ(w.cbWidth->ItemIndex(), 0);

    // The edit's last digit, selected with Shift+Left.
    QTest::keyClick(w.cbWidth, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), w.eRpm);
    QTest::keyClick(w.eRpm, Qt::Key_End);
    QTest::keyClick(w.eRpm, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(w.eRpm->selectedText(), QStringLiteral("0"));
    closeWindow(w);
    qvtest::showAndActivate(&w);
    ASSERT_EQ(QApplication::focusWidget(), w.eRpm);
    QTest::keyClicks(w.eRpm, QStringLiteral("4000"));
    EXPECT_EQ(w.eRpm->Text(), QStringLiteral("4000"));
}

}  // namespace
