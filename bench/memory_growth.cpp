#include <benchmark/benchmark.h>

#include <initializer_list>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>
#include <vector>

#include "DemoServiceEnvironment.h"
#include "app/Class/Alert/MMProductMenuViewController.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMProductListViewModel.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "app/Class/Buy/MMProductSimilarTableView.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "app/Class/Root/ApplicationLaunch.h"
#include "app/Class/Root/JumpRouter.h"
#include "app/Class/Root/MMTabBarViewController.h"
#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Settings.h"
#include "platform/host/HeadlessHost.h"
#include "platform/ui/HeadlessDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/UIWindow.h"

// Memory over long use: the headless app against the demo service, driven as a user would through
// cycles of opening a game's goods list from the home screen, scrolling it, opening similar goods
// from a row's long-press menu and going back to the home screen, a frame drawn after every step.
// Time runs on a manual clock, moved on by a few seconds each cycle (toasts and HUDs end, timers
// fire); replies travel over real sockets. Reports resident memory after cycles 20 and 200 and
// the growth between them (also of the anonymous pages alone and of the heap in use, which leave
// out code first run late), and how many of the screens, view models, tables and menus of finished
// cycles are still alive (anything but 0 is a leak, such as a reference cycle through a closure).

namespace {

constexpr int warmUpCycles = 20;
constexpr int measuredCycles = 200;
constexpr double replyTimeoutSeconds = 10;
// The long-press menu's button for similar goods.
constexpr int similarGoodsAction = 1;

// The process's memory at one moment, in MiB: all resident pages, the anonymous ones among them
// (what the program allocated, without the code and files it maps) and the heap in use.
struct MemoryReading {
    double resident = 0;
    double residentAnonymous = 0;
    double heapInUse = 0;
};

MemoryReading readMemory()
{
    // What the allocator keeps for later reuse is not what the app holds.
    malloc_trim(0);
    MemoryReading reading;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        const auto kilobytes = [&] { return std::stod(line.substr(line.find(':') + 1)) / 1024; };
        if (line.starts_with("VmRSS:"))
            reading.resident = kilobytes();
        else if (line.starts_with("RssAnon:"))
            reading.residentAnonymous = kilobytes();
    }
    reading.heapInUse = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
    return reading;
}

class GoodsBrowsingUser {
public:
    GoodsBrowsingUser()
        : clock_(std::make_shared<ManualClock>())
        , driver_(UIScreen::defaultSize, 2)
    {
        Clock::install(clock_);
        launchApplication("AppDelegate");
        settle();
    }
    ~GoodsBrowsingUser() { Clock::install(nullptr); }

    // One cycle; false (with the reason) when the app did not do what a user would see.
    bool cycle(std::string& failure)
    {
        auto navigation = homeNavigation();
        if (!navigation || navigation->viewControllers().empty())
            return fail(failure, "no home screen");
        openProductListForGame(navigation->viewControllers().front(), "1", "1", "游戏币");
        settle();
        auto list = std::dynamic_pointer_cast<MMProductListViewController>(navigation->topViewController());
        if (!list || !waitFor([&] { return list->tableView->numberOfRowsInSection(1) > 0; }))
            return fail(failure, "the goods list did not fill");
        for (int step = 0; step < 3; ++step) {
            driver_.scrollBy(*list->tableView, { 0, 120 });
            frame();
        }
        if (!openSimilarGoodsFromMenu(*list))
            return fail(failure, "no similar goods from the row's menu");
        auto similar = std::dynamic_pointer_cast<MMProductSimilaViewController>(navigation->topViewController());
        if (!similar || !waitFor([&] { return similar->tableView->numberOfRowsInSection(0) > 0; }))
            return fail(failure, "the similar goods did not fill");
        driver_.scrollBy(*similar->tableView, { 0, 120 });
        frame();
        for (const std::shared_ptr<void>& part : std::initializer_list<std::shared_ptr<void>> { list, list->viewModel,
                 list->tableView, list->viewModel->actions, similar, similar->viewModel, similar->tableView })
            finished_.push_back(part);
        list.reset();
        similar.reset();
        navigation->popToRootViewControllerAnimated(false);
        driver_.advance(5);
        settle();
        // Counted now and let go: a weak pointer keeps the memory of an object made with
        // make_shared, so holding them all would itself look like growth.
        for (const auto& weak : finished_)
            survivors_ += weak.expired() ? 0 : 1;
        finished_.clear();
        return true;
    }

    // Screens, view models, tables and menus of finished cycles that were still alive at the end
    // of their cycle.
    int survivors() const { return survivors_; }

private:
    static bool fail(std::string& failure, const char* reason)
    {
        failure = reason;
        return false;
    }

    std::shared_ptr<UINavigationController> homeNavigation() const
    {
        auto window = UIApplication::shared().keyWindow();
        auto tabs = window ? std::dynamic_pointer_cast<MMTabBarViewController>(window->rootViewController()) : nullptr;
        return tabs ? std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController()) : nullptr;
    }

    // A long press on the first row on screen opens the menu (a window with its own run of the
    // loop); its similar-goods button is tapped once that run has nothing else to do.
    bool openSimilarGoodsFromMenu(MMProductListViewController& list)
    {
        std::shared_ptr<UITableViewCell> row;
        for (const auto& cell : list.tableView->visibleCells())
            if (list.tableView->indexPathForCell(*cell) && list.tableView->indexPathForCell(*cell)->section == 1) {
                row = cell;
                break;
            }
        if (!row)
            return false;
        bool tapped = false;
        RunLoop::setIdleInNestedRunHandler([&] {
            if (tapped)
                return false;
            tapped = true;
            driver_.layout();
            auto menu = driver_.find<MMProductMenuWindow>();
            if (menu) {
                finished_.push_back(menu);
                finished_.push_back(menu->product);
            }
            auto stack = menu ? menu->product->stackView.lock() : nullptr;
            auto button = stack ? stack->viewWithTag(similarGoodsAction) : nullptr;
            return button && driver_.tap(*button);
        });
        driver_.longPress(*row, 1.0);
        RunLoop::setIdleInNestedRunHandler(nullptr);
        settle();
        return tapped;
    }

    bool waitFor(const std::function<bool()>& done)
    {
        const bool reached = RunLoop::runUntil(done, replyTimeoutSeconds);
        settle();
        return reached;
    }

    // Lets replies in flight land, then draws.
    void settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            RunLoop::runUntil([] { return false; }, 0.005);
        driver_.pump();
        frame();
    }

    void frame() { host_.drawFrame(); }

    std::shared_ptr<ManualClock> clock_;
    HeadlessDriver driver_;
    HeadlessHost host_;
    std::vector<std::weak_ptr<void>> finished_;
    int survivors_ = 0;
};

void BM_GoodsBrowsingCycles(benchmark::State& state)
{
    DemoServiceEnvironment environment;
    if (!environment.error().empty()) {
        state.SkipWithError(environment.error().c_str());
        return;
    }
    SettingsLoadResult loaded = Settings::fromFile(environment.settingsFile());
    if (!loaded.settings) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    Settings::setShared(*loaded.settings);
    UIScreen::main().setSize(UIScreen::defaultSize);
    for (auto _ : state) {
        GoodsBrowsingUser user;
        MemoryReading afterWarmUp;
        std::string failure;
        for (int cycle = 1; cycle <= measuredCycles; ++cycle) {
            if (!user.cycle(failure)) {
                state.SkipWithError(("cycle " + std::to_string(cycle) + ": " + failure).c_str());
                return;
            }
            if (cycle == warmUpCycles)
                afterWarmUp = readMemory();
        }
        const MemoryReading atEnd = readMemory();
        state.counters["rss_after_20_MiB"] = afterWarmUp.resident;
        state.counters["rss_after_200_MiB"] = atEnd.resident;
        state.counters["growth_MiB"] = atEnd.resident - afterWarmUp.resident;
        state.counters["anon_growth_MiB"] = atEnd.residentAnonymous - afterWarmUp.residentAnonymous;
        state.counters["heap_growth_MiB"] = atEnd.heapInUse - afterWarmUp.heapInUse;
        state.counters["survivors"] = user.survivors();
    }
}

} // namespace

BENCHMARK(BM_GoodsBrowsingCycles)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
