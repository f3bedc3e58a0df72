#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <gtk/gtk.h>
#include <optional>
#include <string>
#include <vector>

// Start-up to the first drawn frame, timed as whole processes: the app headless (layout and a
// frame drawn into an image), the app in its GTK window, and, beside it, a bare GTK program that
// opens a window of the same size and draws one frame (this benchmark run with --bare-gtk-frame).
// The window runs need a display (run under xvfb-run without one).

namespace {

constexpr const char* bareFlag = "--bare-gtk-frame";

std::filesystem::path selfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

// The app of the same build: build/<dir>/bench/bench_startup -> build/<dir>/app/ksmm.
std::string appPath()
{
    return (selfPath().parent_path().parent_path() / "app" / "ksmm").string();
}

// A window of the phone's size that quits after its first frame.
int runBareGtkFrame()
{
    gtk_init(nullptr, nullptr);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 375, 667);
    gtk_container_add(GTK_CONTAINER(window), area);
    g_signal_connect(area, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t* cr, gpointer) {
        cairo_set_source_rgb(cr, 0.96, 0.96, 0.96);
        cairo_paint(cr);
        g_idle_add_full(G_PRIORITY_HIGH, +[](gpointer) {
            gtk_main_quit();
            return G_SOURCE_REMOVE;
        }, nullptr, nullptr);
        return FALSE;
    }), nullptr);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}

// Runs a program to its end; the failure's message, or nothing when it exited with 0.
std::optional<std::string> runToEnd(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    gint status = 0;
    GError* error = nullptr;
    if (g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr, nullptr, nullptr, nullptr,
            &status, &error)
        && g_spawn_check_wait_status(status, nullptr))
        return std::nullopt;
    std::string message = error ? error->message : "the program failed";
    if (error)
        g_error_free(error);
    return message;
}

bool skipWithoutDisplay(benchmark::State& state)
{
    if (g_getenv("DISPLAY"))
        return false;
    state.SkipWithError("no display (run under xvfb-run)");
    return true;
}

void runProcess(benchmark::State& state, const std::vector<std::string>& arguments, bool needsDisplay)
{
    if (needsDisplay && skipWithoutDisplay(state))
        return;
    for (auto _ : state) {
        if (const auto failure = runToEnd(arguments)) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
}

double millisecondsToRun(const std::vector<std::string>& arguments, std::optional<std::string>& failure)
{
    const auto start = std::chrono::steady_clock::now();
    failure = runToEnd(arguments);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_AppHeadlessFirstFrame(benchmark::State& state)
{
    runProcess(state, {appPath(), "--headless"}, false);
}

void BM_AppWindowFirstFrame(benchmark::State& state)
{
    runProcess(state, {appPath(), "--exit-after-first-frame"}, true);
}

void BM_BareGtkWindowFirstFrame(benchmark::State& state)
{
    runProcess(state, {selfPath().string(), bareFlag}, true);
}

// The app in its window and the bare program taken in turns, so a change in the machine's load
// falls on both alike; the counters are the medians and their ratio.
void BM_AppWindowBesideBareGtk(benchmark::State& state)
{
    if (skipWithoutDisplay(state))
        return;
    std::vector<double> app;
    std::vector<double> bare;
    for (auto _ : state) {
        std::optional<std::string> failure;
        app.push_back(millisecondsToRun({appPath(), "--exit-after-first-frame"}, failure));
        if (!failure)
            bare.push_back(millisecondsToRun({selfPath().string(), bareFlag}, failure));
        if (failure) {
            state.SkipWithError(failure->c_str());
            return;
        }
    }
    state.counters["app_ms"] = median(app);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(app) / median(bare);
}

} // namespace

BENCHMARK(BM_AppHeadlessFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_AppWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_BareGtkWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_AppWindowBesideBareGtk)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(40);

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], bareFlag) == 0)
        return runBareGtkFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
