// A ten-year table of prayer times (3660 days) through the Prayer Times window, beside the
// calculator alone for the same days, and one day's computation.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "runtime/Locale.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimeCalculator.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace {

constexpr int TableDays = 3660;

void BM_CalculatorOneDay(benchmark::State& state) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QStringLiteral("Kuwait"));
    const rt::TDateTime day = rt::encodeDate(2020, 6, 14);
    for (auto _ : state) {
        calc.FillPrayerResultTable(day, 29.0825, 48.130278, 3);
        calc.ComputeMidnightText();
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_CalculatorOneDay)->Unit(benchmark::kMicrosecond);

void BM_CalculatorTenYears(benchmark::State& state) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QStringLiteral("Kuwait"));
    const rt::TDateTime start = rt::encodeDate(2020, 1, 1);
    for (auto _ : state) {
        for (int i = 0; i < TableDays; ++i) {
            calc.FillPrayerResultTable(start + i, 29.0825, 48.130278, 3);
            calc.ComputeMidnightText();
        }
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_CalculatorTenYears)->Unit(benchmark::kMillisecond);

void BM_WindowTableTenYears(benchmark::State& state) {
    ui::DialogRecorder quiet;
    ui::Application& app = ui::application();
    app.createForm(fSettings);
    app.createForm(fLC);
    app.createForm(fMPT);
    fMPT->Show();
    fMPT->deDate->setDate(rt::encodeDate(2020, 1, 1));
    fMPT->eDayCount->setText(QString::number(TableDays));
    for (auto _ : state) {
        fMPT->bCalcPTimes->Click();
        benchmark::DoNotOptimize(fMPT->mPTimes->linesCount());
    }
    app.destroyWindows();
}
BENCHMARK(BM_WindowTableTenYears)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::application().initialize(QStringLiteral("Quilvane"));
    rt::locale() = rt::LocaleSettings{};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
