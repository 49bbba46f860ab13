// Start-up cost: creating all 34 windows and showing the launcher, beside the floor of a bare
// Qt program that shows one empty window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "shell/QuilvaneMain.h"
#include "shell/WindowTable.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace {

void BM_BareQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        QWidget w;
        w.resize(396, 101);
        w.show();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareQtWindow)->Unit(benchmark::kMillisecond);

void BM_CreateAllWindowsAndShowLauncher(benchmark::State& state) {
    ui::DialogRecorder quiet;
    for (auto _ : state) {
        CreateAllWindows();
        Main->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        ui::application().destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAllWindowsAndShowLauncher)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::application().initialize(QStringLiteral("Quilvane"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
