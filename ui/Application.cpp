#include "ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QStyleFactory>

#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "ui/Dialogs.h"
#include "ui/Window.h"

namespace ui {

Application& Application::instance() {
    static Application app;
    return app;
}

void Application::initialize(const QString& title) {
    title_ = title;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setQuitOnLastWindowClosed(false);
    rt::setDomainErrorReporter([](const QString& text) {
        // The numeric library's own box: the program file's name as caption.
        const QString caption = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        dialogs().messageBox(text, caption, BoxIcon::Error, BoxButtons::Ok);
    });
}

void Application::addWindow(Window* window) {
    windows_.append(window);
    if (!main_) main_ = window;
}

void Application::removeWindow(Window* window) {
    windows_.removeAll(window);
    if (main_ == window) main_ = nullptr;
    if (auto reset = resetters_.take(window)) reset();
}

int Application::run() {
    QApplication::exec();
    destroyWindows();
    return 0;
}

void Application::terminate() {
    QApplication::quit();
}

void Application::destroyWindows() {
    suppressed_ = true;
    while (!windows_.isEmpty()) {
        Window* w = windows_.takeLast();
        delete w;
    }
    main_ = nullptr;
    suppressed_ = false;
}

void Application::guard(const std::function<void()>& f) noexcept {
    try {
        f();
    } catch (...) {
        showException(std::current_exception());
    }
}

void Application::showException(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const rt::Exception& e) {
        showErrorMessage(e.displayMessage());
    } catch (const std::exception& e) {
        showErrorMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorMessage(QStringLiteral("Unknown error"));
    }
}

void Application::showErrorMessage(const QString& message) noexcept {
    try {
        dialogs().applicationError(title_, rt::errorDialogText(message));
    } catch (...) {
        // A failing dialog must never take the message loop down.
    }
}

}  // namespace ui
