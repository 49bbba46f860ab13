// The main of the benchmarks that drive windows: an offscreen application with the program's
// title and fixed locale settings, then the benchmarks named on the command line.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "runtime/Locale.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::application().initialize(QStringLiteral("Quilvane"));
    rt::locale() = rt::LocaleSettings{};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
