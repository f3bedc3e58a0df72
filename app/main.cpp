// The ksmm program: the phone app in a phone-sized desktop window.
//
//   ksmm                            the desktop window (needs a display)
//   ksmm --headless                 no window: lays out and draws the first frame, then exits
//   ksmm --exit-after-first-frame   quits once the first frame is on screen (start-up timing)
//   ksmm --headless --screenshot F  also writes the first frame to F as PNG
//
// The servers and service keys come from the settings file named by KSMM_SETTINGS (else the
// user's settings file, else the built-in defaults).

#include "app/Class/Root/ApplicationLaunch.h"
#include "app/Expand/CustomerServiceChatPage.h"
#include "platform/foundation/Settings.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HeadlessHost.h"
#include "platform/sdk/desktop/DesktopSDKs.h"
#include "platform/ui/PangoSupport.h"
#include "platform/ui/UIScreen.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* applicationDelegateClass = "AppDelegate";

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

bool loadSettings()
{
    SettingsLoadResult loaded = Settings::fromEnvironment();
    if (!loaded.settings) {
        std::fprintf(stderr, "ksmm: %s\n", loaded.error.c_str());
        return false;
    }
    Settings::setShared(*loaded.settings);
    return true;
}

bool startApplication()
{
    if (launchApplication(applicationDelegateClass))
        return true;
    std::fprintf(stderr, "ksmm: no application delegate class \"%s\"\n", applicationDelegateClass);
    return false;
}

// Without a display the outside services keep their defaults, which ask nobody and pay nothing.
int runHeadless(const CommandLine& options)
{
    HeadlessHost host;
    if (!startApplication())
        return 1;
    if (!options.screenshotPath.empty())
        return host.renderFrameToFile(options.screenshotPath) ? 0 : 1;
    return host.drawFrame() ? 0 : 1;
}

int runOnDesktop(const CommandLine& options)
{
    if (!DesktopHost::initialise()) {
        std::fprintf(stderr, "ksmm: no display to open the window on (run it under xvfb-run, or with --headless)\n");
        return 1;
    }
    DesktopHost host({.exitAfterFirstFrame = options.exitAfterFirstFrame, .prepareWebPages = true});
    installDesktopSDKs();
    installCustomerServiceChatPage();
    if (!startApplication())
        return 1;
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
    // The home screen's and the tab bar's fonts, so its first frame lays out text without waiting.
    PangoSupport::prepareInBackground({ UIFont::systemFont(10), UIFont::systemFont(13), UIFont::systemFont(15),
        UIFont::boldSystemFont(16), UIFont::boldSystemFont(17) });
    if (!loadSettings())
        return 1;
    UIScreen::main().setSize(UIScreen::defaultSize);
    return options.headless ? runHeadless(options) : runOnDesktop(options);
}
