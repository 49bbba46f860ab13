// Loading the cities of one country into the prayer settings' grid ("Load" with an empty city)
// from a real city database, and the grid's own share of it (the rows written into an emptied
// grid), each at three sizes of the country, so that the growth shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "common/CityDatabase.h"
#include "runtime/Locale.h"
#include "tools/LocationCard.h"
#include "tools/PrayerTimes.h"
#include "tools/PrayerTimesSettings.h"
#include "tools/ToolSettings.h"
#include "ui/Application.h"
#include "ui/Dialogs.h"
#include "ui/Grids.h"

namespace {

const QString Country = QStringLiteral("Bigland");

// Three sizes of the country, and the line fitted through them.
void countrySizes(benchmark::internal::Benchmark* b) {
    b->Arg(30000)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
    b->Complexity(benchmark::oN);
}

void BM_LoadCitiesOfOneCountry(benchmark::State& state) {
    const int cities = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QString savedFolder = QDir::currentPath();
    if (!folder.isValid() ||
        !bench::writeCityDatabase(
            folder.filePath(QStringLiteral("world.db")), cities, [](int i) -> bench::CityPlace {
                return {Country, QStringLiteral("City %1").arg(i), -60.0 + (i % 12000) * 0.01,
                        -170.0 + (i % 34000) * 0.01};
            })) {
        state.SkipWithError("cannot write the city database");
        return;
    }
    setToolSettingsFile(folder.filePath(QStringLiteral("Quilvane.ini")));
    QDir::setCurrent(folder.path());
    {
        ui::DialogRecorder quiet;
        ui::Application& app = ui::application();
        app.createForm(fSettings);
        app.createForm(fLC);
        app.createForm(fMPT);
        fSettings->Show();
        fSettings->cbCountry->setText(Country);
        fSettings->cbCity->setText(QString());
        for (auto _ : state) {
            fSettings->bLoadCity->Click();
            QCoreApplication::processEvents();
        }
        if (fSettings->sgCity->RowCount() != cities + 1) state.SkipWithError("rows missing");
        app.destroyWindows();
    }
    QDir::setCurrent(savedFolder);
    setToolSettingsFile(QString());
    state.SetComplexityN(cities);
}
BENCHMARK(BM_LoadCitiesOfOneCountry)->Apply(countrySizes);

void BM_FillCityGrid(benchmark::State& state) {
    const int cities = static_cast<int>(state.range(0));
    QList<QStringList> rows;
    rows.reserve(cities);
    for (int i = 0; i < cities; ++i)
        rows.append(
            {QStringLiteral("City %1").arg(i), QStringLiteral("12.345"), QStringLiteral("-67.89")});
    ui::TStringGrid grid;
    grid.setColCount(3);
    grid.setFixedCols(0);
    grid.setOptions({QStringLiteral("goRowSelect")});
    grid.loaded();
    for (auto _ : state) {
        state.PauseTiming();
        grid.fillRows(1, {QStringList()});
        state.ResumeTiming();
        grid.fillRows(1, rows);
        benchmark::DoNotOptimize(grid.RowCount());
    }
    state.SetComplexityN(cities);
}
BENCHMARK(BM_FillCityGrid)->Apply(countrySizes);

}  // namespace
