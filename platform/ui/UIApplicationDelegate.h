#pragma once

#include <memory>
#include <string>

class UIWindow;

// The app's entry points called by the application. Defaults do nothing and answer yes.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;
    std::shared_ptr<UIWindow> window;

    virtual bool didFinishLaunching() { return true; }
    virtual void willResignActive() {}
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    virtual void didBecomeActive() {}
    virtual void willTerminate() {}
    virtual bool openURL(const std::string& /*url*/) { return true; }
};
