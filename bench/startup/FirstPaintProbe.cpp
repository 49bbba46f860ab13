// Preloaded into a Qt Widgets program (LD_PRELOAD), this ends the process once the window
// named "Main" has painted for the first time: the program runs its start-up unchanged and
// the process lives exactly from exec to the launcher on screen.
//
//   LD_PRELOAD=build/bench/libfirst_paint_probe.so QT_QPA_PLATFORM=offscreen build/quilvane
//
// The status is probe::FirstPaintStatus. With QV_PROBE_REPORT set in the environment the
// probe writes to the standard error the number of widgets that exist at that moment (to
// check that the census floor is a census) and the process's memory; otherwise it writes
// nothing. The program itself reads no option.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "Probe.h"

namespace {

class FirstPaintFilter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || done_) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow() || widget->objectName() != QLatin1String(probe::LauncherName))
            return false;
        done_ = true;
        if (qEnvironmentVariableIsSet("QV_PROBE_REPORT")) report();
        // The window and its children paint in this pass; the process ends right after it.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { _exit(probe::FirstPaintStatus); },
            Qt::QueuedConnection);
        return false;
    }

private:
    // The widget count and the memory lines of /proc/self/status (peak, resident, anonymous,
    // file-backed).
    static void report() {
        std::fprintf(stderr, "widgets %lld\n",
                     static_cast<long long>(QApplication::allWidgets().size()));
        if (FILE* status = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, status)) {
                if (std::strncmp(line, "VmHWM", 5) == 0 || std::strncmp(line, "VmRSS", 5) == 0 ||
                    std::strncmp(line, "Rss", 3) == 0)
                    std::fputs(line, stderr);
            }
            std::fclose(status);
        }
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(stderr, "heap in use %zu kB, free %zu kB, mapped %zu kB\n",
                     heap.uordblks / 1024, heap.fordblks / 1024, heap.hblkhd / 1024);
        // QV_PROBE_REPORT=smaps: also the resident size of every mapping, to see where it goes.
        if (qgetenv("QV_PROBE_REPORT") == "smaps") {
            if (FILE* maps = std::fopen("/proc/self/smaps", "r")) {
                char line[512];
                while (std::fgets(line, sizeof line, maps)) {
                    if (std::strncmp(line, "Rss:", 4) == 0 || std::strchr(line, '-') == line + 12 ||
                        (line[0] >= '0' && line[0] <= '9') || (line[0] >= 'a' && line[0] <= 'f'))
                        std::fputs(line, stderr);
                }
                std::fclose(maps);
            }
        }
    }

    bool done_ = false;
};

void installProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintFilter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
