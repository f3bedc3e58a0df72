#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "DemoServiceEnvironment.h"
#include "DesktopDisplay.h"
#include "MeasuredProcess.h"

// Start-up to the first drawn frame, measured as whole processes against the demo service, each
// run a fresh process of a fresh installation's second start (the first run of a benchmark makes
// the installation's files): the app headless (layout and a frame drawn into an image), and the
// app in its GTK window taken in turns with a bare GTK program that opens a window of the same
// size and draws one frame. The window runs need a display (run under xvfb-run without one).

namespace {

bool skipWithoutDisplay(benchmark::State& state, const DesktopDisplay& display)
{
    if (display.isOpen())
        return false;
    state.SkipWithError("no display (run under xvfb-run)");
    return true;
}

bool skipWithoutService(benchmark::State& state, const DemoServiceEnvironment& environment)
{
    if (environment.error().empty())
        return false;
    state.SkipWithError(environment.error().c_str());
    return true;
}

void BM_AppHeadlessFirstFrame(benchmark::State& state)
{
    DemoServiceEnvironment environment;
    if (skipWithoutService(state, environment))
        return;
    runMeasured({ KSMM_APP_EXECUTABLE, "--headless" });
    for (auto _ : state) {
        if (const auto run = runMeasured({ KSMM_APP_EXECUTABLE, "--headless" }); run.failure) {
            state.SkipWithError(run.failure->c_str());
            return;
        }
    }
}

// The app in its window and the bare program taken in turns, so a change in the machine's load
// falls on both alike; the counters are the medians of wall time, processor time and peak
// resident memory, and the app's ratio to the bare program in each.
void BM_AppWindowBesideBareGtk(benchmark::State& state)
{
    const DesktopDisplay display;
    if (skipWithoutDisplay(state, display))
        return;
    DemoServiceEnvironment environment;
    if (skipWithoutService(state, environment))
        return;
    const std::vector<std::string> app { KSMM_APP_EXECUTABLE, "--exit-after-first-frame" };
    const std::vector<std::string> bare { KSMM_BARE_GTK_WINDOW };
    runMeasured(app);
    runMeasured(bare);
    ProcessRuns appRuns;
    ProcessRuns bareRuns;
    for (auto _ : state) {
        for (const auto& [arguments, runs] : { std::pair { &app, &appRuns }, std::pair { &bare, &bareRuns } }) {
            const ProcessRun run = runMeasured(*arguments);
            if (run.failure) {
                state.SkipWithError(run.failure->c_str());
                return;
            }
            runs->add(run);
        }
    }
    const auto report = [&](const std::string& name, const std::vector<double>& ofApp, const std::vector<double>& ofBare) {
        state.counters["app_" + name] = median(ofApp);
        state.counters["bare_" + name] = median(ofBare);
        state.counters[name + "_ratio"] = median(ofApp) / median(ofBare);
    };
    report("wall_ms", appRuns.wall, bareRuns.wall);
    report("cpu_ms", appRuns.cpu, bareRuns.cpu);
    report("peak_MiB", appRuns.peak, bareRuns.peak);
}

} // namespace

BENCHMARK(BM_AppHeadlessFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_AppWindowBesideBareGtk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

BENCHMARK_MAIN();
