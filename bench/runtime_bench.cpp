// Speed of the general float text and the float parse, next to std::to_chars(double), the
// floor that any text conversion of a double can hope for. Compare the ratios, not the times.
#include <benchmark/benchmark.h>

#include <QString>
#include <array>
#include <charconv>
#include <vector>

#include "runtime/FloatText.h"
#include "runtime/Parse.h"

namespace {

// Ten doubles of very different magnitudes, from about 2e-05 to 1e20, with long and short
// fractions and one negative. The list is built once, on the first call.
const std::vector<double>& sampleValues() {
    static const std::vector<double> values = {0.0166666666666667,
                                               2.20462262184878,
                                               1.9033822995109e-05,
                                               52538052.9311946,
                                               1.0 / 3.0,
                                               123456789012345678.0,
                                               1e20,
                                               0.00009,
                                               590.528,
                                               -2.5};
    return values;
}

void ToCharsShortest(benchmark::State& state) {
    std::array<char, 64> buf;
    std::size_t i = 0;
    for (auto _ : state) {
        // i % 10 takes the values in turn, so every benchmark times the same mix; for example, i =
        // 10 takes the first value again.
        const double v = sampleValues()[i++ % sampleValues().size()];
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
        benchmark::DoNotOptimize(res.ptr);
    }
}
BENCHMARK(ToCharsShortest);

void ToCharsSeventeenDigits(benchmark::State& state) {
    std::array<char, 64> buf;
    std::size_t i = 0;
    for (auto _ : state) {
        const double v = sampleValues()[i++ % sampleValues().size()];
        // Scientific form with a fixed precision of 17 gives a long text for every value, whatever
        // its shortest form would be.
        auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v,
                                 std::chars_format::scientific, 17);
        benchmark::DoNotOptimize(res.ptr);
    }
}
BENCHMARK(ToCharsSeventeenDigits);

void FloatText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const double v = sampleValues()[i++ % sampleValues().size()];
        QString text = rt::floatText(v, u'.');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FloatText);

void TryParseFloat(benchmark::State& state) {
    std::vector<QString> texts;
    // The texts are made before the timed loop, so only the parse is timed, and each text reads
    // back one of the same ten values.
    for (double v : sampleValues()) texts.push_back(rt::floatText(v, u'.'));
    std::size_t i = 0;
    for (auto _ : state) {
        double target = 0;
        const bool ok = rt::tryParseFloat(texts[i++ % texts.size()], target);
        // Both the flag and the value are kept alive, so the parse cannot be dropped as unused.
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(TryParseFloat);

}  // namespace

// The library's own main: nothing here makes a window, so no QApplication is created.
BENCHMARK_MAIN();
