#include "app/Class/Root/ApplicationLaunch.h"

#include "app/Class/Root/AppClasses.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIApplicationDelegate.h"

std::shared_ptr<UIApplicationDelegate> launchApplication(const std::string& delegateClassName)
{
    registerAppClasses();
    auto delegate = std::dynamic_pointer_cast<UIApplicationDelegate>(ClassRegistry::shared().create(delegateClassName));
    if (!delegate)
        return nullptr;
    UIApplication::shared().setDelegate(delegate);
    delegate->didFinishLaunching();
    return delegate;
}
