#include <QApplication>

#include "TestSupport.h"
#include "shell/QuilvaneMain.h"
#include "ui/ComboBox.h"
#include "ui/StdCtrls.h"
#include "vehicle/AirVolumetric.h"
#include "vehicle/TireSize.h"

namespace {

struct ReopenRow {
    const char* name;
    ui::TSpeedButton* TMain::*button;  // the launcher's picture button
    const char* field;                 // where the window comes back
    int tabs;                          // Tab presses from where it opens to that field
    const char* first;
    const char* second;
};
QVTEST_PRINTS_NAME(ReopenRow);

class ReopenFromLauncherTest : public qvtest::WindowTest,
                               public ::testing::WithParamInterface<ReopenRow> {
protected:
    void SetUp() override { createAllWindows(); }

    // Opens the window as a press on its picture button does.
    static ui::Window* open(const ReopenRow& row) {
        qvtest::showAndActivate(Main);
        TMain* launcher = Main;
        qvtest::click(launcher->*row.button);
        ui::Window* w = nullptr;
        if (row.button == &TMain::Carb) w = AirVol;
        if (row.button == &TMain::TireSizeB) w = TireSize;
        if (!w || !QTest::qWaitForWindowActive(w, 2000)) ADD_FAILURE() << "not opened";
        return w;
    }
};

// Closed by its close box and opened again from the launcher, a window selects the text of
// the field it comes back to, as on its first opening, so typing replaces that text.
TEST_P(ReopenFromLauncherTest, TypingReplacesTheTextOfTheFieldItComesBackTo) {
    const ReopenRow& row = GetParam();
    ui::Window* w = open(row);
    ASSERT_TRUE(w);
    auto* field = w->findChild<QWidget*>(QLatin1String(row.field));
    ASSERT_TRUE(field);
    for (int i = 0; i < row.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const auto text = [field] {
        if (auto* box = dynamic_cast<ui::TComboBox*>(field)) return box->Text();
        return dynamic_cast<ui::TEdit*>(field)->Text();
    };
    QTest::keyClicks(field, QString::fromLatin1(row.first));
    ASSERT_EQ(text(), QString::fromLatin1(row.first));

    w->close();
    qvtest::processEvents();
    ASSERT_FALSE(w->Visible());
    ASSERT_EQ(open(row), w);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QString::fromLatin1(row.second));
    EXPECT_EQ(text(), QString::fromLatin1(row.second));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReopenFromLauncherTest,
    ::testing::Values(
        ReopenRow{"air capacity RPM", &TMain::Carb, "RPM", 0, "5000", "4000"},
        ReopenRow{"air capacity displacement after RPM", &TMain::Carb, "DispF", 1, "350", "400"},
        ReopenRow{"tire section width", &TMain::TireSizeB, "cbSectionWidth", 0, "245", "235"},
        ReopenRow{"tire aspect ratio after the width", &TMain::TireSizeB, "cbAspectRatio", 1, "40",
                  "45"}),
    qvtest::RowName{});

class ReopenAfterASelectionTest : public qvtest::WindowTest {
protected:
    void SetUp() override { createAllWindows(); }
    static void openAirCapacity() {
        qvtest::showAndActivate(Main);
        qvtest::click(Main->Carb);
        ASSERT_TRUE(QTest::qWaitForWindowActive(AirVol, 2000));
    }
};

// Whatever part of the text was selected before the close, the field the window comes back to
// selects its whole text, so typing replaces all of it.
TEST_F(ReopenAfterASelectionTest, TheWholeTextIsSelectedWhateverWasSelectedBefore) {
    openAirCapacity();
    ui::TEdit* field = AirVol->ChamVol;
    qvtest::retype(field, QStringLiteral("2.5"));
    // A double click on the last digit selects it alone.
    const int y = field->height() / 2;
    int x = 0;
    while (x < field->width() && field->cursorPositionAt(QPoint(x, y)) <= 2) ++x;
    QTest::mouseDClick(field, Qt::LeftButton, {}, QPoint(x - 2, y));
    ASSERT_EQ(field->selectedText(), QStringLiteral("5"));

    AirVol->close();
    qvtest::processEvents();
    ASSERT_FALSE(AirVol->Visible());
    openAirCapacity();
    ASSERT_EQ(QApplication::focusWidget(), field);
    EXPECT_EQ(field->selectedText(), QStringLiteral("2.5"));
    QTest::keyClicks(field, QStringLiteral("3"));
    EXPECT_EQ(field->Text(), QStringLiteral("3"));
}

}  // namespace
