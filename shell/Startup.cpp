/*
 * Sets up the shared application, runs the caller's window creation, brings the about window to
 * the front when it is already visible, and then enters the message loop.
 */
#include "shell/Startup.h"

#include "runtime/Errors.h"
#include "shell/About.h"
#include "ui/Application.h"

int startProgram(const std::function<void()>& createWindows) {
    ui::Application& app = ui::application();
    app.initialize(QStringLiteral("Quilvane"));
    try {
        createWindows();
    } catch (const rt::Exception& e) {
        app.showErrorMessage(e.displayMessage());
        app.destroyWindows();
        return 0;
    }
    if (AboutF && AboutF->Visible()) AboutF->BringToFront();
    return app.run();
}
