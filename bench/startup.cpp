#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <gtk/gtk.h>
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

void runProcess(benchmark::State& state, const std::vector<std::string>& arguments, bool needsDisplay)
{
    if (needsDisplay && !g_getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (auto _ : state) {
        gint status = 0;
        GError* error = nullptr;
        if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr, nullptr, nullptr, nullptr,
                &status, &error)
            || !g_spawn_check_wait_status(status, nullptr)) {
            state.SkipWithError(error ? error->message : "the program failed");
            if (error)
                g_error_free(error);
            return;
        }
    }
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

} // namespace

BENCHMARK(BM_AppHeadlessFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_AppWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_BareGtkWindowFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], bareFlag) == 0)
        return runBareGtkFrame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
