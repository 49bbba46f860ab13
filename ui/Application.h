#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <exception>
#include <functional>
#include <new>

namespace ui {

class Window;

// The application object: title, the windows in creation order, the main window, the message
// loop, and the one event guard that every handler runs inside.
class Application {
public:
    static Application& instance();

    // Sets the title, the numeric library's domain-error message box and the look of the
    // controls: the Fusion style and the light palette (lightPalette()), which it keeps against
    // any palette the desktop's theme sets later. Needs a QApplication.
    void initialize(const QString& title);

    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

    // Creates a window the way the start-up list does: the reference is assigned before the
    // window's constructor runs, so handlers that run during construction can reach it.
    template <class T>
    void createForm(T*& reference) {
        void* memory = ::operator new(sizeof(T));
        reference = static_cast<T*>(memory);
        try {
            new (memory) T(nullptr);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        T* created = reference;
        // The pointer goes back to nullptr when the window is destroyed.
        resetters_.insert(created, [&reference, created] {
            if (reference == created) reference = nullptr;
        });
    }

    // Called by every Window's constructor; the first becomes the main window.
    void addWindow(Window* window);
    void removeWindow(Window* window);
    const QList<Window*>& windows() const { return windows_; }
    Window* mainWindow() const { return main_; }
    void setMainWindow(Window* window) { main_ = window; }

    // Runs the message loop until the main window closes, then destroys every window.
    int run();
    // Ends the loop (the main window's close does this).
    void terminate();
    // Destroys all windows in reverse creation order without running their close handlers.
    void destroyWindows();

    // Runs f; an error that escapes it is shown in the error dialog and swallowed.
    void guard(const std::function<void()>& f) noexcept;
    // Shows an error in the application's error dialog.
    void showException(const std::exception_ptr& error) noexcept;
    void showErrorMessage(const QString& message) noexcept;

    // While true (during shutdown) no event handler runs.
    bool eventsSuppressed() const { return suppressed_ || suppressDepth_ > 0; }
    // Suppresses events while something is torn down.
    void beginTeardown() { ++suppressDepth_; }
    void endTeardown() { --suppressDepth_; }

private:
    Application() = default;
    QString title_;
    QList<Window*> windows_;
    Window* main_ = nullptr;
    bool suppressed_ = false;
    int suppressDepth_ = 0;
    QHash<Window*, std::function<void()>> resetters_;
};

inline Application& application() {
    return Application::instance();
}

// Fires a bound handler inside the event guard; an unbound handler does nothing.
template <class F, class... Args>
void fire(const F& handler, Args&&... args) {
    if (!handler || Application::instance().eventsSuppressed()) return;
    Application::instance().guard([&] { handler(std::forward<Args>(args)...); });
}

}  // namespace ui
