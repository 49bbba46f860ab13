// Prayer times: one day's computation, the calculator alone over ten years (3660 days), and the
// Prayer Times window's table of 3660 and 36600 days from the click to the memo painted;
// BM_WindowTableAgainstCalculator gives the table's time as a ratio to the calculator's, the
// figure that does not depend on the machine. Medians of 15 runs (one command line):
//
//   build-release/bench/bench_prayer_bench --benchmark_repetitions=15
//       --benchmark_report_aggregates_only=true
//
// Instruction counts of one click, independent of the machine's load (one command line):
//
//   valgrind --tool=callgrind --toggle-collect='*clickAndPaint*'
//       build-release/bench/bench_prayer_bench --benchmark_filter='BM_WindowTable/3660/'
//       --benchmark_min_time=0
//
// (callgrind_annotate then gives the instructions of the clicks collected; the bench prints how
// many there were). The calculator alone, one pass of ten years:
//
//   valgrind --tool=callgrind --toggle-collect='*calculatorTenYears*'
//       build-release/bench/bench_prayer_bench --benchmark_filter='BM_CalculatorTenYears'
//       --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <chrono>

#include "runtime/Locale.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimeCalculator.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"

namespace {

constexpr int TenYears = 3660;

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

// Ten years of days from 1 January 2020 at Kuwait, as the window's table computes them.
[[gnu::noinline]] void calculatorTenYears(TPrayerTimeCalculator& calc) {
    const rt::TDateTime start = rt::encodeDate(2020, 1, 1);
    for (int i = 0; i < TenYears; ++i) {
        calc.FillPrayerResultTable(start + i, 29.0825, 48.130278, 3);
        calc.ComputeMidnightText();
    }
}

void BM_CalculatorTenYears(benchmark::State& state) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QStringLiteral("Kuwait"));
    int passes = 0;
    for (auto _ : state) {
        calculatorTenYears(calc);
        benchmark::DoNotOptimize(results);
        ++passes;
    }
    state.counters["passes"] = passes;
}
BENCHMARK(BM_CalculatorTenYears)->Unit(benchmark::kMillisecond);

// Notes when a widget has been painted.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Runs the events until the probe's widget has been painted; false if it never is.
bool waitForPaint(PaintProbe& probe) {
    for (int round = 0; round < 10000 && !probe.painted; ++round) QCoreApplication::processEvents();
    return probe.painted;
}

// What the user waits for: the click's handler, then the memo painted with the table.
[[gnu::noinline]] bool clickAndPaint(PaintProbe& probe) {
    probe.painted = false;
    fMPT->bCalcPTimes->Click();
    return waitForPaint(probe);
}

// The prayer windows, shown, with a table of that many days from 1 January 2020 to compute.
void makeTableWindows(int days) {
    ui::Application& app = ui::application();
    app.createForm(fSettings);
    app.createForm(fLC);
    app.createForm(fMPT);
    fMPT->Show();
    fMPT->deDate->setDate(rt::encodeDate(2020, 1, 1));
    fMPT->eDayCount->setText(QString::number(days));
}

// The first table, which also lays out the window and loads the fonts; not measured.
void firstTable(PaintProbe& probe) {
    fMPT->bCalcPTimes->Click();
    waitForPaint(probe);
}

void BM_WindowTable(benchmark::State& state) {
    ui::DialogRecorder quiet;
    makeTableWindows(static_cast<int>(state.range(0)));
    PaintProbe probe(fMPT->mPTimes->viewport());
    firstTable(probe);
    int clicks = 0;
    for (auto _ : state) {
        if (!clickAndPaint(probe)) {
            state.SkipWithError("the memo was not painted");
            break;
        }
        ++clicks;
    }
    state.counters["clicks"] = clicks;
    state.counters["lines"] = fMPT->mPTimes->linesCount();
    ui::application().destroyWindows();
}
BENCHMARK(BM_WindowTable)
    ->Arg(TenYears)
    ->Arg(10 * TenYears)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The window's table of ten years from the click to the painted memo, then the calculator alone
// over the same days, one after the other in every iteration so that both see the same load;
// the counter "ratio" is the window's time over the calculator's (the figure to watch).
void BM_WindowTableAgainstCalculator(benchmark::State& state) {
    ui::DialogRecorder quiet;
    makeTableWindows(TenYears);
    PaintProbe probe(fMPT->mPTimes->viewport());
    firstTable(probe);
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QStringLiteral("Kuwait"));
    using Clock = std::chrono::steady_clock;
    Clock::duration table{}, calculator{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (!clickAndPaint(probe)) {
            state.SkipWithError("the memo was not painted");
            break;
        }
        const Clock::time_point middle = Clock::now();
        calculatorTenYears(calc);
        benchmark::DoNotOptimize(results);
        const Clock::time_point end = Clock::now();
        table += middle - start;
        calculator += end - middle;
    }
    const double count = static_cast<double>(state.iterations());
    const auto ms = [count](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / count;
    };
    state.counters["table_ms"] = ms(table);
    state.counters["calculator_ms"] = ms(calculator);
    state.counters["ratio"] = ms(calculator) > 0 ? ms(table) / ms(calculator) : 0;
    ui::application().destroyWindows();
}
BENCHMARK(BM_WindowTableAgainstCalculator)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
