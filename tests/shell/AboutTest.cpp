/*
 * Drives the About window through showing, counting down and hiding. SetUp creates all windows,
 * brings About to the front and waits until it is active. Most tests depend on this, because
 * activating the launcher hides About only after About itself was active. The tests check the memo
 * text and layout, the hide timer, and how mouse entry and clicks act on the window. The enter
 * helper sends a synthetic QEnterEvent, which runs the handler at once without moving a real
 * pointer. The last test builds the form on its own with an empty AppVersion, then deletes it and
 * restores the version.
 */
#include <QApplication>
#include <QEnterEvent>

#include "TestSupport.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"

namespace {

class AboutTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        createAllWindows();
        AboutF->BringToFront();
        // If this assertion fails in SetUp, GoogleTest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(AboutF, 2000));
    }
    static void enter(QWidget* w) {
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(AboutTest, MemoCarriesVersionAndNotices) {
    const QStringList lines = AboutF->Abt->Lines();
    // Entry 1 keeps its own trailing "\n". Entries 5 and 11 are dash rules of 57 and 33
    // characters.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("Quilvane (Version 1.5.3.61)\n"));
    EXPECT_EQ(lines[2], CopyrightCaption);
    EXPECT_EQ(lines[5], QString(57, u'-'));
    EXPECT_EQ(lines[11], QString(33, u'-'));
    EXPECT_TRUE(AboutF->Caption().isEmpty());
    EXPECT_EQ(AboutF->ClientWidth(), 317);
    EXPECT_EQ(AboutF->ClientHeight(), 484);
}

TEST_F(AboutTest, HidesWhenTheTimerTicks) {
    EXPECT_EQ(AboutF->AboutTimer->Interval(), 25000);
    EXPECT_TRUE(AboutF->AboutTimer->running());
    // Shortening the interval of the running timer to 20 ms makes the tick arrive within the 2 s
    // wait, instead of after 25 s.
    AboutF->AboutTimer->setInterval(20);
    EXPECT_TRUE(QTest::qWaitFor([] { return !AboutF->Visible(); }, 2000));
    EXPECT_FALSE(AboutF->AboutTimer->Enabled());
}

TEST_F(AboutTest, MouseOverMemoSetsCaptionAndStopsTheCountdown) {
    enter(AboutF->Abt);
    EXPECT_EQ(AboutF->Caption(), QStringLiteral("Quilvane"));
    EXPECT_FALSE(AboutF->AboutTimer->running());
    EXPECT_TRUE(AboutF->Visible());
    // A later click on the launcher deactivates it, which hides it.
    qvtest::showAndActivate(Main);
    EXPECT_FALSE(AboutF->Visible());
}

TEST_F(AboutTest, MouseOverPageOnlyStopsTheCountdown) {
    enter(AboutF->AboutT);
    EXPECT_FALSE(AboutF->AboutTimer->running());
    EXPECT_TRUE(AboutF->Caption().isEmpty());
    EXPECT_TRUE(AboutF->Visible());
}

TEST_F(AboutTest, ClickHidesIt) {
    // The memo receives mouse events through its viewport, so the click goes there.
    qvtest::click(AboutF->Abt->viewport());
    EXPECT_FALSE(AboutF->Visible());
    EXPECT_FALSE(AboutF->AboutTimer->running());
}

TEST_F(AboutTest, ActivatingTheLauncherHidesIt) {
    qvtest::showAndActivate(Main);
    EXPECT_FALSE(AboutF->Visible());
}

TEST_F(AboutTest, WindowAndControlsAsDefined) {
    EXPECT_TRUE(AboutF->BorderIcons().isEmpty());
    EXPECT_EQ(AboutF->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_FALSE(AboutF->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(AboutF->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(AboutF->windowFlags() & Qt::WindowTitleHint);
    EXPECT_EQ(AboutF->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_EQ(AboutF->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(AboutF->Font()->Size(), 8);

    EXPECT_EQ(AboutF->AboutT->geometry(), QRect(1, 0, 312, 481));
    ASSERT_EQ(AboutF->AboutT->PageCount(), 1);
    EXPECT_EQ(AboutF->AboutT->ActivePage(), AboutF->AboutS);
    EXPECT_EQ(AboutF->AboutS->Caption(), QStringLiteral("About"));

    ui::TMemo* memo = AboutF->Abt;
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_EQ(memo->alignment(), ui::Alignment::taCenter);
    EXPECT_EQ(memo->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(memo->Font()->Size(), 8);
    EXPECT_TRUE(memo->Font()->bold());
    EXPECT_EQ(memo->Color(), ui::clCream);
    EXPECT_EQ(memo->borderStyle(), ui::TMemo::EditBorder::bsNone);
    EXPECT_EQ(memo->bevelKind(), ui::BevelKind::bkFlat);
    EXPECT_EQ(memo->bevelInner(), ui::BevelCut::bvLowered);

    // The memo fills the page above the picture, which runs along the page's bottom.
    const QSize page = AboutF->AboutS->size();
    EXPECT_EQ(AboutF->M5i->height(), 155);
    // QRect::bottom() is top + height - 1, so adding 1 gives the edge that should meet the page's
    // height.
    EXPECT_EQ(AboutF->M5i->geometry().bottom() + 1, page.height());
    EXPECT_EQ(AboutF->M5i->width(), page.width());
    EXPECT_EQ(memo->geometry(), QRect(0, 0, page.width(), page.height() - 155));
    EXPECT_TRUE(AboutF->M5i->Stretch());
    EXPECT_FALSE(AboutF->M5i->pixmap().isNull());
}

TEST_F(AboutTest, EveryClickTargetHidesIt) {
    struct Row {
        const char* name;
        QWidget* widget;
        QPoint at;  // null: the widget's centre
    };
    const Row rows[] = {
        {"memo", AboutF->Abt->viewport(), {}},
        {"picture", AboutF->M5i, {}},
        {"window background", AboutF, QPoint(AboutF->width() - 2, AboutF->height() / 2)},
    };
    for (const Row& row : rows) {
        // The previous row's click hid the window and stopped the timer, so each row re-enables,
        // re-shows and re-activates the window first.
        AboutF->AboutTimer->setEnabled(true);
        AboutF->Show();
        AboutF->BringToFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(AboutF, 2000)) << row.name;
        ASSERT_TRUE(AboutF->AboutTimer->running()) << row.name;
        QTest::mouseClick(row.widget, Qt::LeftButton, {}, row.at);
        EXPECT_FALSE(AboutF->Visible()) << row.name;
        EXPECT_FALSE(AboutF->AboutTimer->running()) << row.name;
        EXPECT_TRUE(AboutF->Caption().isEmpty()) << row.name;
    }
}

TEST_F(AboutTest, MouseEnteringStopsTheCountdownAndKeepsItOpen) {
    struct Row {
        const char* name;
        QWidget* widget;
        QString caption;
    };
    const Row rows[] = {
        {"window", AboutF, QString()},
        {"page control", AboutF->AboutT, QString()},
        {"memo", AboutF->Abt, QStringLiteral("Quilvane")},
        {"picture", AboutF->M5i, QStringLiteral("Quilvane")},
    };
    for (const Row& row : rows) {
        // The caption is cleared so that "Quilvane" left by the memo row is not credited to the
        // picture row.
        AboutF->setCaption(QString());
        AboutF->AboutTimer->setEnabled(true);
        ASSERT_TRUE(AboutF->AboutTimer->running()) << row.name;
        enter(row.widget);
        EXPECT_FALSE(AboutF->AboutTimer->running()) << row.name;
        // Checking both running() and Enabled() shows that entry disables the timer rather than
        // only pausing it.
        EXPECT_FALSE(AboutF->AboutTimer->Enabled()) << row.name;
        EXPECT_EQ(AboutF->Caption(), row.caption) << row.name;
        EXPECT_TRUE(AboutF->Visible()) << row.name;
    }
}

TEST_F(AboutTest, SwitchingToAnotherApplicationKeepsIt) {
    // No window of the program becomes active.
    QApplication::setActiveWindow(nullptr);
    qvtest::processEvents();
    EXPECT_TRUE(AboutF->Visible());
    EXPECT_TRUE(AboutF->AboutTimer->running());
    // Coming back to it and then to the launcher counts.
    qvtest::showAndActivate(AboutF);
    // Hiding needs About to be active first and then lose activation to the launcher.
    qvtest::showAndActivate(Main);
    EXPECT_FALSE(AboutF->Visible());
}

TEST(AboutVersion, EmptyVersionLeavesEmptyParentheses) {
    ui::DialogRecorder quiet;
    const QString saved = AppVersion;
    AppVersion.clear();
    ui::application().createForm(AboutF);
    EXPECT_EQ(AboutF->Abt->line(1), QStringLiteral("Quilvane (Version )\n"));
    // The form is deleted and the version restored, so later tests start from the usual
    // AppVersion.
    delete AboutF;
    AppVersion = saved;
}

}  // namespace
