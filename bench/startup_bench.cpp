// Start-up of the main window against a bare Qt window holding one line edit: construct,
// show and first paint, offscreen. Prints each figure and, at the end, the ratio (goal: under 2).
//
//   brevik_startup_bench [--benchmark_...]     (QT_QPA_PLATFORM defaults to offscreen)
//
// MainWindow/cold clears the picture cache first, so every picture is parsed and rendered from
// its SVG as at program start; MainWindow/warm reuses the pictures of the previous window.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPixmapCache>
#include <QWidget>

#include "windows/MainWindow.h"
#include "windows/WindowHost.h"
#include "engine/Simulator.h"

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Runs the event loop until `window` has painted once; `show` makes it visible.
template <class Show>
void untilFirstPaint(QWidget* window, Show show) {
    PaintWatch watch;
    window->installEventFilter(&watch);
    show();
    while (!watch.painted) QCoreApplication::processEvents();
    window->removeEventFilter(&watch);
}

struct BareWindow {
    QWidget window;
    BareWindow() {
        auto* edit = new QLineEdit(&window);
        edit->setGeometry(10, 10, 300, 24);
        window.resize(792, 572);
        untilFirstPaint(&window, [this] { window.show(); });
    }
};

struct MainWindowStart {
    brevik::Simulator sim;
    brevik::windows::WindowHost host{sim};
    MainWindowStart() {
        brevik::windows::registerWindows(host);
        host.sync();  // builds Form1 and shows it, as the program does at start
        QWidget* form1 = host.window("Form1");
        if (!form1) std::abort();
        PaintWatch watch;
        form1->installEventFilter(&watch);
        form1->update();
        while (!watch.painted) QCoreApplication::processEvents();
        form1->removeEventFilter(&watch);
    }
};

void finish() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_BareWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto w = std::make_unique<BareWindow>();
        state.PauseTiming();
        w.reset();
        finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindow)->Name("BareWindow")->Unit(benchmark::kMillisecond);

void BM_MainWindow(benchmark::State& state) {
    const bool cold = state.range(0) == 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) QPixmapCache::clear();
        state.ResumeTiming();
        auto w = std::make_unique<MainWindowStart>();
        state.PauseTiming();
        w.reset();
        finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindow)->Name("MainWindow/cold")->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindow)->Name("MainWindow/warm")->Arg(1)->Unit(benchmark::kMillisecond);

// Where the main window's time goes: the engine's start-up alone, and building the widgets
// without showing them.
void BM_EngineStart(benchmark::State& state) {
    for (auto _ : state) {
        auto sim = std::make_unique<brevik::Simulator>();
        benchmark::DoNotOptimize(sim.get());
        state.PauseTiming();
        sim.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineStart)->Name("part/EngineStart")->Unit(benchmark::kMillisecond);

void BM_BuildWidgets(benchmark::State& state) {
    brevik::Simulator sim;
    brevik::windows::WindowHost host{sim};
    for (auto _ : state) {
        auto w = std::make_unique<brevik::windows::MainWindow>(host);
        state.PauseTiming();
        w.reset();
        finish();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWidgets)->Name("part/BuildWidgets")->Unit(benchmark::kMillisecond);

// The console report, plus the ratios to the bare window at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void printRatios() const {
        auto bare = times_.find("BareWindow");
        if (bare == times_.end() || bare->second <= 0) return;
        for (const auto& [name, time] : times_)
            if (name != "BareWindow" && name.rfind("part/", 0) != 0) std::printf("%s / BareWindow = %.2f (goal: under 2)\n", name.c_str(), time / bare->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Fonts, styles and the platform load once per process, for both windows alike: not measured.
    { BareWindow warmBare; }
    { MainWindowStart warmMain; }
    finish();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
