// Renders every window to a PNG (snapshots/<definition>.png under the working folder), for
// looking at layouts. Run from the build folder: ./snapshot
#include <QApplication>
#include <QDir>

#include "runtime/Errors.h"
#include "shell/WindowTable.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Window.h"

// Exits with 1 and prints the message if CreateAllWindows throws rt::Exception. When arguments are
// given, only windows whose definitionName() is among them are shown, grabbed and saved.
int main(int argc, char** argv) {
    // A platform the caller set is kept; otherwise the offscreen platform lets the windows render
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    ui::DialogRecorder quiet;
    ui::application().initialize(QStringLiteral("Quilvane"));
    try {
        CreateAllWindows();
    } catch (const rt::Exception& e) {
        fprintf(stderr, "%s\n", qPrintable(e.displayMessage()));
        return 1;
    }
    QDir().mkpath(QStringLiteral("snapshots"));
    const QStringList only = QCoreApplication::arguments().mid(1);
    for (ui::Window* w : ui::application().windows()) {
        if (!only.isEmpty() && !only.contains(w->definitionName())) continue;
        w->Show();
        // Handles the window's pending events before grab() so the picture shows the shown state.
        QCoreApplication::processEvents();
        const QString file = QStringLiteral("snapshots/%1.png").arg(w->definitionName());
        w->grab().save(file);
        printf("%s\n", qPrintable(file));
    }
    // Runs after every listed window is saved, once the loop needs no window.
    ui::application().destroyWindows();
    return 0;
}
