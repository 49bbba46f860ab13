#include "ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QPalette>
#include <QPointer>
#include <QStyleFactory>
#include <QToolTip>

#include "runtime/Errors.h"
#include "runtime/Ext.h"
#include "ui/Dialogs.h"
#include "ui/Window.h"

namespace ui {

namespace {

// The widget classes a platform theme can give palettes of their own: Qt sets them from the
// theme as the application starts and whenever the application's palette is reset.
constexpr const char* themedClasses[] = {
    "QToolButton",      "QAbstractButton", "QCheckBox",
    "QRadioButton",     "QHeaderView",     "QAbstractItemView",
    "QMessageBoxLabel", "QTabBar",         "QLabel",
    "QGroupBox",        "QMenu",           "QMenuBar",
    "QTextEdit",        "QTextControl",    "QLineEdit",
};

// Keeps the one light palette of the program in place. A desktop theme gives the application
// its own palette before the windows exist, and may set it again later (a theme or colour
// scheme changed, a theme re-reading its settings): each such change reaches the application
// object as ApplicationPaletteChange, and a theme change is sent to every window; the tool
// tips' palette changes with the theme without a notice of its own.
class PaletteKeeper : public QObject {
public:
    explicit PaletteKeeper(QObject* parent) : QObject(parent), light_(lightPalette()) {}

    void keep() {
        // Setting a palette sends the change again; the palettes are checked once.
        if (keeping_) return;
        keeping_ = true;
        if (QApplication::palette() != light_) QApplication::setPalette(light_);
        for (const char* name : themedClasses) {
            if (QApplication::palette(name) != light_) QApplication::setPalette(light_, name);
        }
        if (QToolTip::palette() != light_) QToolTip::setPalette(light_);
        keeping_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::ApplicationPaletteChange && watched == qApp) ||
            type == QEvent::ThemeChange)
            keep();
        return false;
    }

private:
    const QPalette light_;
    bool keeping_ = false;
};

QPointer<PaletteKeeper>& paletteKeeper() {
    static QPointer<PaletteKeeper> keeper;
    return keeper;
}

}  // namespace

Application& Application::instance() {
    static Application app;
    return app;
}

void Application::initialize(const QString& title) {
    title_ = title;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // One palette for the whole program, whatever the desktop's theme: the windows fix their
    // own colours to the light values, and every role they leave alone takes the light
    // palette's, never the desktop's.
    if (!paletteKeeper()) {
        paletteKeeper() = new PaletteKeeper(qApp);
        qApp->installEventFilter(paletteKeeper());
    }
    paletteKeeper()->keep();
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
