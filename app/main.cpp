// The ksmm program: the phone app in a phone-sized desktop window.
//
//   ksmm                            the desktop window (needs a display)
//   ksmm --headless                 no window: lays out and draws the first frame, then exits
//   ksmm --exit-after-first-frame   quits once the first frame is on screen (start-up timing)
//   ksmm --headless --screenshot F  also writes the first frame to F as PNG

#include "platform/host/DesktopHost.h"
#include "platform/host/HeadlessHost.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITabBarItem.h"
#include "platform/ui/UIWindow.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct CommandLine {
    bool headless = false;
    bool exitAfterFirstFrame = false;
    std::string screenshotPath;
    bool valid = true;
};

CommandLine parse(int argc, char** argv)
{
    CommandLine options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0)
            options.headless = true;
        else if (std::strcmp(argv[i], "--exit-after-first-frame") == 0)
            options.exitAfterFirstFrame = true;
        else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc)
            options.screenshotPath = argv[++i];
        else
            options.valid = false;
    }
    return options;
}

// Until the app's own shell is built, the program shows the four tabs of the shell, empty.
std::shared_ptr<UIWindow> makeShellWindow()
{
    auto tabs = UITabBarController::create();
    for (const char* title : {"首页", "我要买", "我要卖", "我的KS"}) {
        auto screen = UIViewController::create();
        screen->setTitle(std::string(title));
        screen->view()->setBackgroundColor(UIColor::fromRGB255(245, 245, 245));
        auto navigation = UINavigationController::create(screen);
        navigation->setTabBarItem(UITabBarItem::create(std::string(title)));
        tabs->addTab(navigation);
    }
    auto window = UIWindow::create(UIScreen::main().bounds());
    window->setBackgroundColor(UIColor::fromRGB255(245, 245, 245));
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    return window;
}

int runHeadless(const CommandLine& options)
{
    HeadlessHost host;
    const auto window = makeShellWindow();
    if (!options.screenshotPath.empty())
        return host.renderFrameToFile(options.screenshotPath) ? 0 : 1;
    return host.renderFrame().empty() ? 1 : 0;
}

int runOnDesktop(const CommandLine& options)
{
    if (!DesktopHost::initialise()) {
        std::fprintf(stderr, "ksmm: no display to open the window on (run it under xvfb-run, or with --headless)\n");
        return 1;
    }
    DesktopHost host({.exitAfterFirstFrame = options.exitAfterFirstFrame});
    const auto window = makeShellWindow();
    return host.run();
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine options = parse(argc, argv);
    if (!options.valid) {
        std::fprintf(stderr, "usage: ksmm [--headless [--screenshot FILE]] [--exit-after-first-frame]\n");
        return 2;
    }
    UIScreen::main().setSize(UIScreen::defaultSize);
    return options.headless ? runHeadless(options) : runOnDesktop(options);
}
