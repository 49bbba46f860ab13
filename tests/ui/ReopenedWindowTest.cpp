#include <QApplication>
#include <functional>

#include "TestSupport.h"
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
             "Height": 21, "TabOrder": 1, "Text": "275", "Items": ["185", "245", "275"]}
          ]})");
    }
    ui::TEdit* eRpm = nullptr;
    ui::TComboBox* cbWidth = nullptr;

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eRpm);
        QV_CONTROL(b, cbWidth);
    }
};

class OtherWindow : public qvtest::JsonWindow {
public:
    OtherWindow() : qvtest::JsonWindow(QStringLiteral("TOtherWindow"), QStringLiteral("Other")) {
        load(R"({"class": "TOtherWindow", "name": "Other", "ClientWidth": 100, "ClientHeight": 40,
                 "controls": []})");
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
        OtherWindow other;  // made first, the program's main window: closing it would quit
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

INSTANTIATE_TEST_SUITE_P(Away, ReopenedWindowTest, ::testing::ValuesIn(awayRows),
                         qvtest::RowName{});

}  // namespace
