#pragma once

#include <memory>
#include <string>

class UIApplicationDelegate;

// Starts the application as the program's entry does: the app's classes are registered, the
// delegate class of that name is made, becomes the application's delegate and finishes
// launching. Null (and nothing started) when no delegate class has that name.
std::shared_ptr<UIApplicationDelegate> launchApplication(const std::string& delegateClassName = "AppDelegate");
