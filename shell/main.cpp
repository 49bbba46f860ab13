#include <QApplication>

#include "runtime/Errors.h"
#include "runtime/Locale.h"
#include "shell/About.h"
#include "shell/WindowTable.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    rt::loadSystemLocale();
    ui::Application& app = ui::application();
    app.initialize(QStringLiteral("Quilvane"));
    try {
        CreateAllWindows();
    } catch (const rt::Exception& e) {
        app.showErrorMessage(e.displayMessage());
        app.destroyWindows();
        return 0;
    }
    if (AboutF && AboutF->Visible()) AboutF->BringToFront();
    return app.run();
}
