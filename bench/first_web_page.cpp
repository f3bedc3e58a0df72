#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <gtk/gtk.h>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DemoServiceEnvironment.h"
#include "DesktopDisplay.h"
#include "FirstPaintProbe.h"
#include "MeasuredProcess.h"
#include "app/Class/Root/ApplicationLaunch.h"
#include "app/Expand/CustomerServiceChatPage.h"
#include "platform/foundation/Settings.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostInput.h"
#include "platform/host/HostScreen.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/ui/PangoSupport.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIWindow.h"

// The first in-app web page: in the app in its window against the demo service, the time from a
// tap on the home screen's customer-service icon to the first contentful paint of the page it
// opens (app_ms: the web engine loaded, its processes started, the page fetched and drawn), beside
// a bare WebKitGTK program loading the same address from the same server into a new web view of a
// window already on screen (bare_ms). Then the app's second page (app_second_ms): the user reads
// the first for a while, goes back and taps the icon again. Each run is a new process; the app and
// the bare program are taken in turns. A run whose pages are not both painted within 30 seconds is
// counted apart (app_unpainted, bare_unpainted). Needs a display.

namespace {

constexpr const char* appFlag = "--app-first-page";
constexpr const char* iconTitle = "客服";
// The user taps once the home screen has settled, not in its first frame.
constexpr double settleSeconds = 0.5;
// How long the user looks at the first page before going back for the second.
constexpr double readSeconds = 2;
// A run whose pages are not painted by then counts as never painted.
constexpr double giveUpSeconds = 30;
constexpr std::size_t pagesOpened = 2;

std::shared_ptr<UIView> viewShowing(const std::shared_ptr<UIView>& view, const std::string& text)
{
    if (view->isHidden())
        return nullptr;
    if (auto label = std::dynamic_pointer_cast<UILabel>(view); label && label->text() == text)
        return view;
    if (auto button = std::dynamic_pointer_cast<UIButton>(view); button && button->currentTitle() == text)
        return view;
    for (const auto& subview : view->subviews())
        if (auto found = viewShowing(subview, text))
            return found;
    return nullptr;
}

// The app as the program starts it on the desktop, then the user's taps and the pages' paints.
class FirstPageRun {
public:
    int run(const char* resultFile)
    {
        const SettingsLoadResult loaded = Settings::fromEnvironment();
        if (!loaded.settings)
            return 1;
        Settings::setShared(*loaded.settings);
        UIScreen::main().setSize(UIScreen::defaultSize);
        PangoSupport::prepareInBackground();
        if (!DesktopHost::initialise())
            return 1;
        DesktopHost host({.prepareWebPages = true});
        host_ = &host;
        installDesktopSDKs();
        installCustomerServiceChatPage();
        if (!launchApplication("AppDelegate"))
            return 1;
        started_ = now();
        g_timeout_add(5, +[](gpointer self) { return static_cast<FirstPageRun*>(self)->step(); }, this);
        host.run();
        if (milliseconds_.size() < pagesOpened)
            return 1;
        std::string result;
        for (const double milliseconds : milliseconds_)
            result += std::to_string(milliseconds) + " ";
        result += url_ + "\n";
        return g_file_set_contents(resultFile, result.c_str(), -1, nullptr) ? 0 : 1;
    }

private:
    static double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

    gboolean step()
    {
        if (now() - started_ > giveUpSeconds) {
            host_->quit();
            return G_SOURCE_REMOVE;
        }
        switch (stage_) {
        case Stage::home:
            tapIconOnceSettled();
            break;
        case Stage::opening:
            watchPage();
            break;
        case Stage::painting:
            break;
        case Stage::reading:
            if (now() - paintedAt_ >= readSeconds)
                goBack();
            break;
        }
        return G_SOURCE_CONTINUE;
    }

    void goBack()
    {
        const auto window = UIApplication::shared().keyWindow();
        const auto tabs = window ? std::dynamic_pointer_cast<UITabBarController>(window->rootViewController()) : nullptr;
        const auto navigation = tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()) : nullptr;
        if (!navigation) {
            host_->quit();
            return;
        }
        navigation->popViewControllerAnimated(true);
        iconSeenAt_.reset();
        stage_ = Stage::home;
    }

    void tapIconOnceSettled()
    {
        auto window = UIApplication::shared().keyWindow();
        auto icon = window && host_->framesDrawn() > 0 ? viewShowing(window, iconTitle) : nullptr;
        if (!icon)
            return;
        if (!iconSeenAt_)
            iconSeenAt_ = now();
        if (now() - *iconSeenAt_ < settleSeconds)
            return;
        const CGRect frame = HostScreen::screenFrame(*icon);
        const CGPoint centre { frame.midX(), frame.midY() };
        tapStart_ = std::chrono::steady_clock::now();
        input_.pointerPressed(centre);
        input_.pointerReleased(centre);
        stage_ = Stage::opening;
    }

    void watchPage()
    {
        GtkWidget* webView = findWebView(host_->window());
        if (!webView)
            return;
        stage_ = Stage::painting;
        watchFirstContentfulPaint(webView, [this, webView] {
            milliseconds_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tapStart_).count());
            if (url_.empty()) {
                gchar* uri = nullptr;
                g_object_get(webView, "uri", &uri, nullptr);
                url_ = uri ? uri : "";
                g_free(uri);
            }
            paintedAt_ = now();
            stage_ = Stage::reading;
            if (milliseconds_.size() == pagesOpened)
                host_->quit();
        });
    }

    enum class Stage { home, opening, painting, reading };

    DesktopHost* host_ = nullptr;
    HostInput input_;
    double started_ = 0;
    Stage stage_ = Stage::home;
    std::optional<double> iconSeenAt_;
    std::chrono::steady_clock::time_point tapStart_;
    double paintedAt_ = 0;
    // From each tap to its page's paint.
    std::vector<double> milliseconds_;
    std::string url_;
};

// Runs a program that writes its result to the file named by its last argument (not to its
// output: the web engine's processes inherit that and may outlive the program) and returns the
// result's first line, or none when the program failed.
std::optional<std::string> resultOf(std::vector<std::string> arguments, const std::filesystem::path& resultFile)
{
    std::filesystem::remove(resultFile);
    arguments.push_back(resultFile.string());
    if (runMeasured(arguments).failure)
        return std::nullopt;
    gchar* contents = nullptr;
    if (!g_file_get_contents(resultFile.c_str(), &contents, nullptr, nullptr))
        return std::nullopt;
    std::string text = contents;
    g_free(contents);
    return text.substr(0, text.find('\n'));
}

std::string selfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

void BM_FirstWebPageBesideBareWebKit(benchmark::State& state)
{
    const DesktopDisplay display;
    if (!display.isOpen()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    DemoServiceEnvironment environment;
    if (!environment.error().empty()) {
        state.SkipWithError(environment.error().c_str());
        return;
    }
    const auto resultFile = std::filesystem::path(g_get_home_dir()) / "first-page.txt";
    // The page's address as the app loaded it, for the bare program (the same for every run).
    std::string url;
    std::vector<double> app;
    std::vector<double> appSecond;
    std::vector<double> bare;
    int appUnpainted = 0;
    int bareUnpainted = 0;
    // Returns the milliseconds of one run of the app's pages, noting the page's address.
    const auto runApp = [&]() -> std::optional<std::pair<double, double>> {
        const auto appLine = resultOf({ selfPath(), appFlag }, resultFile);
        if (!appLine)
            return std::nullopt;
        std::istringstream fields(*appLine);
        double first = 0;
        double second = 0;
        fields >> first >> second >> url;
        return std::make_pair(first, second);
    };
    // The installation's first start makes its files (as in the start-up benchmark) and the web
    // engine's caches; what is measured is a later start, as a user's usual one.
    runApp();
    for (auto _ : state) {
        if (const auto milliseconds = runApp()) {
            app.push_back(milliseconds->first);
            appSecond.push_back(milliseconds->second);
        } else {
            ++appUnpainted;
        }
        if (url.empty())
            continue;
        if (const auto bareLine = resultOf({ KSMM_BARE_WEBKIT_PAGE, url }, resultFile))
            bare.push_back(std::stod(*bareLine));
        else
            ++bareUnpainted;
    }
    state.counters["app_unpainted"] = appUnpainted;
    state.counters["bare_unpainted"] = bareUnpainted;
    if (app.empty() || bare.empty()) {
        state.SkipWithError(("no page painted: app " + std::to_string(appUnpainted) + " times, bare "
            + std::to_string(bareUnpainted) + " times").c_str());
        return;
    }
    state.counters["app_ms"] = median(app);
    state.counters["app_second_ms"] = median(appSecond);
    state.counters["bare_ms"] = median(bare);
    state.counters["ratio"] = median(app) / median(bare);
}

} // namespace

BENCHMARK(BM_FirstWebPageBesideBareWebKit)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(15);

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], appFlag) == 0)
        return FirstPageRun().run(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
