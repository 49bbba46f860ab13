// Load Location in the prayer settings against a city database of many countries, the way the
// shipped world.db is laid out (no index: every load reads the whole table), at the shipped
// file's size (24,361 places, about 1 MB) and at 300,000 places (about 15 MB):
//
//   BM_FirstLoad: a window just made, its first Load Location (the connection is made and
//       opened, the file read), for the 1300 places of one country. Besides the time it gives
//       the heap the open connection still holds after the load (heap_held_MB), and the
//       process's resident memory grown over the first load it runs (rss_growth_MB; run one
//       size alone in a fresh process for that figure, as memory freed earlier is reused).
//   BM_NextLoad: the same window again and again, with the connection open: the places of one
//       country, or one city of it.
//
// Medians of 15 runs (one command line):
//
//   build/bench/bench_city_database_bench --benchmark_repetitions=15
//       --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

#include "common/CityDatabase.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "tools/ToolSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Grids.h"

namespace {

constexpr int ShippedSize = 24361;
constexpr int LargeSize = 300000;
constexpr int Countries = 230;
const QString Country = QStringLiteral("Kuwait");
const QString City = QStringLiteral("Al-Fahaheel");

// Place i lies in country i % Countries; country 0 is the one loaded, and its first place is
// the one city looked up.
QString countryOf(int i) {
    const int country = i % Countries;
    return country == 0 ? Country : QStringLiteral("Country %1").arg(country);
}

// One folder per size, holding world.db, written once for the whole run.
const QTemporaryDir* folderWith(int places) {
    static QMap<int, std::shared_ptr<QTemporaryDir>> folders;
    if (!folders.contains(places)) {
        auto folder = std::make_shared<QTemporaryDir>();
        if (!folder->isValid() ||
            !bench::writeCityDatabase(
                folder->filePath(QStringLiteral("world.db")), places,
                [](int i) -> bench::CityPlace {
                    return {countryOf(i), i == 0 ? City : QStringLiteral("Place %1").arg(i),
                            -60.0 + (i % 12007) * 0.01, -170.0 + (i % 34003) * 0.01};
                }))
            return nullptr;
        folders.insert(places, folder);
    }
    return folders.value(places).get();
}

int countryPlaces(int places) {
    return (places + Countries - 1) / Countries;
}

// The prayer windows made in start-up order in the database's folder, which the settings
// window looks in when it is made; the folder and the settings file are put back after.
class Windows {
public:
    explicit Windows(const QTemporaryDir& folder) : saved_(QDir::currentPath()) {
        setToolSettingsFile(folder.filePath(QStringLiteral("Quilvane.ini")));
        QDir::setCurrent(folder.path());
        ui::Application& app = ui::application();
        app.createForm(fSettings);
        app.createForm(fLC);
        app.createForm(fMPT);
        fSettings->Show();
        QCoreApplication::processEvents();
    }
    ~Windows() {
        ui::application().destroyWindows();
        QDir::setCurrent(saved_);
        setToolSettingsFile(QString());
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    static void load(const QString& city) {
        fSettings->cbCountry->setText(Country);
        fSettings->cbCity->setText(city);
        fSettings->bLoadCity->Click();
        QCoreApplication::processEvents();
    }

private:
    ui::DialogRecorder quiet_;
    QString saved_;
};

double heapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

// The process's resident memory in bytes.
double residentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() * 1024;
    }
    return 0;
}

constexpr double MB = 1e6;

void BM_FirstLoad(benchmark::State& state) {
    const int places = static_cast<int>(state.range(0));
    const QTemporaryDir* folder = folderWith(places);
    if (!folder) {
        state.SkipWithError("cannot write the city database");
        return;
    }
    // Over the first load of the process, whichever benchmark runs it.
    static bool firstInProcess = true;
    static double rssGrowth = 0;
    double held = 0;
    int loads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Windows windows(*folder);
            const double heapBefore = heapInUse();
            const double rssBefore = residentBytes();
            state.ResumeTiming();
            Windows::load(QString());
            state.PauseTiming();
            held += heapInUse() - heapBefore;
            if (firstInProcess) rssGrowth = residentBytes() - rssBefore;
            firstInProcess = false;
            ++loads;
            if (fSettings->sgCity->RowCount() != countryPlaces(places) + 1)
                state.SkipWithError("rows missing");
        }
        state.ResumeTiming();
    }
    state.counters["heap_held_MB"] = loads ? held / loads / MB : 0;
    state.counters["rss_growth_MB"] = rssGrowth / MB;
}
BENCHMARK(BM_FirstLoad)->Arg(ShippedSize)->Arg(LargeSize)->Unit(benchmark::kMillisecond);

// range(1): 0 for the places of the country, 1 for the one city.
void BM_NextLoad(benchmark::State& state) {
    const int places = static_cast<int>(state.range(0));
    const bool oneCity = state.range(1) != 0;
    const QTemporaryDir* folder = folderWith(places);
    if (!folder) {
        state.SkipWithError("cannot write the city database");
        return;
    }
    Windows windows(*folder);
    const QString city = oneCity ? City : QString();
    Windows::load(city);
    for (auto _ : state) Windows::load(city);
    if (fSettings->sgCity->RowCount() != (oneCity ? 1 : countryPlaces(places)) + 1)
        state.SkipWithError("rows missing");
}
BENCHMARK(BM_NextLoad)
    ->ArgsProduct({{ShippedSize, LargeSize}, {0, 1}})
    ->ArgNames({"places", "one_city"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
