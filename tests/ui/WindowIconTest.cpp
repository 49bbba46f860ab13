#include <QWindow>

#include "TestSupport.h"

namespace {

class WindowIconTest : public qvtest::WindowTest {};

// The launcher's icon is the program's; every window without an icon of its own (all but the
// hub) shows that one icon, decoded once, in its title bar.
TEST_F(WindowIconTest, EveryWindowShowsTheProgramsIconOrItsOwn) {
    createAllWindows();
    const QIcon program = QApplication::windowIcon();
    ASSERT_FALSE(program.isNull());
    ui::Window* launcher = ui::application().mainWindow();
    for (ui::Window* w : ui::application().windows()) {
        const std::string name = w->definitionName().toStdString();
        w->Show();
        ASSERT_TRUE(w->windowHandle()) << name;
        const QIcon shown = w->windowHandle()->icon();
        if (w != launcher && !w->IconName().isEmpty()) {
            EXPECT_FALSE(shown.isNull()) << name;
            EXPECT_NE(shown.cacheKey(), program.cacheKey()) << name;
        } else {
            EXPECT_EQ(shown.cacheKey(), program.cacheKey()) << name;
        }
    }
}

}  // namespace
