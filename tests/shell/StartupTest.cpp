#include <QJsonDocument>
#include <QTimer>

#include "TestSupport.h"
#include "shell/Startup.h"
#include "ui/Definition.h"

namespace {

// A window whose definition names a property that does not exist.
class BrokenWindow : public ui::Window {
public:
    explicit BrokenWindow(QWidget*) : ui::Window(nullptr, QStringLiteral("TBroken"), QStringLiteral("Broken")) {
        ui::Binder b;
        ui::loadWindowDefinition(this, b, QJsonDocument::fromJson(R"({
            "class": "TBroken", "name": "Broken",
            "controls": [{"class": "TEdit", "name": "eX", "Txet": "1"}]})").object());
    }
};

TEST(Startup, BrokenDefinitionShowsErrorAndEndsWithoutLoop) {
    ui::DialogRecorder dialogs;
    BrokenWindow* broken = nullptr;
    // If the loop ran, this timer would end it with 7.
    QTimer::singleShot(2000, [] { QCoreApplication::exit(7); });
    const int rc = startProgram([&] { ui::application().createForm(broken); });
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(dialogs.errors().size(), 1u);
    EXPECT_EQ(dialogs.calls[0].caption, QStringLiteral("Quilvane"));
    EXPECT_EQ(dialogs.errors()[0],
              QStringLiteral("Error reading eX.Txet: Property Txet does not exist."));
    EXPECT_EQ(broken, nullptr);
    EXPECT_TRUE(ui::application().windows().isEmpty());
}

}  // namespace
