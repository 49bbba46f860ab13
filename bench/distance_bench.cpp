// One keystroke in the distance window (a parse, 39 products and float texts, 39 edits
// written, the colours) against the floor: 39 ready-made texts written into the same 39 edits.
//
//   build/bench/bench_distance_bench
//
// KeystrokeAgainstWrites is the figure to watch: the two, each followed by the window's
// repaint, one after the other in every iteration, and their ratio (counter "ratio"). The
// absolute times depend on the machine.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <vector>

#include "converters/Distance.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "ui/Application.h"

namespace {

TDistanceF* window() {
    static TDistanceF* w = [] {
        ui::application().createForm(DistanceF);
        DistanceF->Show();
        DistanceF->activateWindow();
        QApplication::setActiveWindow(DistanceF);
        for (int i = 0; i < 100 && QApplication::activeWindow() != DistanceF; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        DistanceF->eKm->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        return DistanceF;
    }();
    return w;
}

// The text of the focused kilometre field changes, as a typed key changes it.
void DistanceKeystroke(benchmark::State& state) {
    TDistanceF* w = window();
    if (!w->eKm->Focused()) state.SkipWithError("the kilometre field has no focus");
    const QString texts[2] = {QStringLiteral("1.5"), QStringLiteral("2.5")};
    std::size_t i = 0;
    for (auto _ : state) w->eKm->setText(texts[i++ & 1]);
    state.SetItemsProcessed(state.iterations() * 39);
}
BENCHMARK(DistanceKeystroke);

// Real key events: a digit typed into the empty field, then taken back (the Backspace empties
// the field, which the empty guard makes cheap). The digits alternate so that every
// conversion changes the 39 texts.
void DistanceKeyEvents(benchmark::State& state) {
    TDistanceF* w = window();
    w->eKm->setText(QString());
    auto press = [w](Qt::Key key, const QString& text) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w->eKm, &down);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(w->eKm, &up);
    };
    std::size_t i = 0;
    for (auto _ : state) {
        const bool odd = (i++ & 1) != 0;
        press(odd ? Qt::Key_8 : Qt::Key_7, odd ? QStringLiteral("8") : QStringLiteral("7"));
        press(Qt::Key_Backspace, QString());
    }
    const QString meters = w->eMeter->Text();
    if (meters != QStringLiteral("7000") && meters != QStringLiteral("8000"))
        state.SkipWithError("the key events did not convert");
    state.SetItemsProcessed(state.iterations() * 39);
}
BENCHMARK(DistanceKeyEvents);

// The other 39 fields and their texts for two kilometre values, computed beforehand.
struct PreparedTexts {
    std::vector<ui::TEdit*> fields;
    std::vector<QString> texts[2];
};

PreparedTexts prepareTexts(TDistanceF* w, long double first, long double second) {
    const conv::ConverterGroup& g = w->converter();
    PreparedTexts p;
    for (int i = 1; i < g.count(); ++i) {
        p.fields.push_back(g.field(i));
        p.texts[0].push_back(rt::floatText(first * g.factor(0, i)));
        p.texts[1].push_back(rt::floatText(second * g.factor(0, i)));
    }
    return p;
}

// The floor: the other 39 fields receive texts computed beforehand.
void Write39Texts(benchmark::State& state) {
    const auto [fields, texts] = prepareTexts(window(), 1.5L, 2.5L);
    std::size_t n = 0;
    for (auto _ : state) {
        const std::vector<QString>& t = texts[n++ & 1];
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(t[i]);
    }
    state.SetItemsProcessed(state.iterations() * 39);
}
BENCHMARK(Write39Texts);

// A keystroke and the window's repaint, then the floor: the other 39 fields written with texts
// computed beforehand and the same repaint; in pairs, so that both see the same load.
void KeystrokeAgainstWrites(benchmark::State& state) {
    TDistanceF* w = window();
    if (!w->eKm->Focused()) state.SkipWithError("the kilometre field has no focus");
    const auto [fields, texts] = prepareTexts(w, 3.5L, 4.5L);
    const QString typed[2] = {QStringLiteral("1.5"), QStringLiteral("2.5")};
    using Clock = std::chrono::steady_clock;
    Clock::duration keystroke{}, writes{};
    std::size_t n = 0;
    for (auto _ : state) {
        const std::size_t k = n++ & 1;
        const Clock::time_point start = Clock::now();
        w->eKm->setText(typed[k]);
        w->repaint();
        const Clock::time_point middle = Clock::now();
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(texts[k][i]);
        w->repaint();
        const Clock::time_point end = Clock::now();
        keystroke += middle - start;
        writes += end - middle;
    }
    const double count = static_cast<double>(state.iterations());
    state.counters["keystroke_us"] =
        std::chrono::duration<double, std::micro>(keystroke).count() / count;
    state.counters["writes_us"] = std::chrono::duration<double, std::micro>(writes).count() / count;
    state.counters["ratio"] = std::chrono::duration<double>(keystroke).count() /
                              std::chrono::duration<double>(writes).count();
}
BENCHMARK(KeystrokeAgainstWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
