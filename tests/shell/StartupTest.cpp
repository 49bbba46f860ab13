/*
 * Runs startProgram with a window-creating callback and checks how it ends. A window definition
 * with an unknown property produces exactly one error dialog and returns 0 without entering the
 * event loop. A full startup shows launcher and about window with the about window active, and
 * closing the launcher ends the loop and destroys every window. Each test arms a timer that would
 * exit with 7, so entering the loop when it should not, or staying in it, shows up as a wrong
 * return code.
 */
#include <QApplication>
#include <QJsonDocument>
#include <QTimer>

#include "TestSupport.h"
#include "shell/About.h"
#include "shell/QuilvaneMain.h"
#include "shell/Startup.h"
#include "shell/WindowTable.h"
#include "ui/Definition.h"

namespace {

// A window whose definition names a property that does not exist.
class BrokenWindow : public ui::Window {
public:
    // The parent argument is ignored and the window is built without a parent. Its definition
    // gives eX a key, Txet, that is not a property, so loading it is expected to fail while the
    // window is being created.
    explicit BrokenWindow(QWidget*)
        : ui::Window(nullptr, QStringLiteral("TBroken"), QStringLiteral("Broken")) {
        ui::Binder b;
        ui::loadWindowDefinition(this, b,
                                 QJsonDocument::fromJson(R"({
            "class": "TBroken", "name": "Broken",
            "controls": [{"class": "TEdit", "name": "eX", "Txet": "1"}]})")
                                     .object());
    }
};

TEST(Startup, BrokenDefinitionShowsErrorAndEndsWithoutLoop) {
    ui::DialogRecorder dialogs;
    BrokenWindow* broken = nullptr;
    // If the loop ran, this timer would end it with 7.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    // createForm is expected to leave broken null when the definition fails to load.
    const int rc = startProgram([&] { ui::application().createForm(broken); });
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(dialogs.errors().size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, QStringLiteral("Quilvane"));
    // The message names the control and key as control.key, followed by the reason.
    EXPECT_EQ(dialogs.errors()[0],
              QStringLiteral("Error reading eX.Txet: Property Txet does not exist."));
    EXPECT_EQ(broken, nullptr);
    EXPECT_TRUE(ui::application().windows().isEmpty());
}

TEST(Startup, LeavesLauncherAndAboutOnScreenWithAboutActive) {
    ui::DialogRecorder dialogs;
    QStringList visible;
    QString active;
    bool launcherIsMain = false;
    int created = 0;
    QString title;
    // A zero-delay timer runs once the loop has started. It records the state inside the loop,
    // because every window is gone when startProgram returns, and then closes the launcher to end
    // the loop.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitForWindowActive(AboutF, 2000))
            ADD_FAILURE() << "About did not become active";
        if (QWidget* w = QApplication::activeWindow()) active = w->objectName();
        for (ui::Window* w : ui::application().windows()) {
            if (w->Visible()) visible << w->objectName();
        }
        created = static_cast<int>(ui::application().windows().size());
        launcherIsMain = ui::application().mainWindow() == Main;
        title = ui::application().title();
        Main->Close();
    });
    // If closing the launcher did not end the loop, this would end it with 7.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
    // Return code 0 means the loop ended through closing the launcher, not through the 5000 ms
    // timer's 7.
    EXPECT_EQ(startProgram(CreateAllWindows), 0);
    EXPECT_EQ(created, 34);
    EXPECT_TRUE(launcherIsMain);
    EXPECT_EQ(title, QStringLiteral("Quilvane"));
    EXPECT_EQ(visible, (QStringList{QStringLiteral("Main"), QStringLiteral("AboutF")}));
    EXPECT_EQ(active, QStringLiteral("AboutF"));
    EXPECT_TRUE(dialogs.calls.empty());
    // The other windows went with the launcher.
    EXPECT_TRUE(ui::application().windows().isEmpty());
    // The global window pointers are reset to null when their windows are destroyed.
    EXPECT_EQ(Main, nullptr);
    EXPECT_EQ(AboutF, nullptr);
}

}  // namespace
