#pragma once

#include <memory>

class MMLoginViewController;
class UINavigationController;

// How the screens opened from the login screen (registration, the sign-up after a QQ or WeChat
// sign-in, the new password) return to it or finish its flow. Each looks for the first login
// screen from the bottom of the navigation stack.

std::shared_ptr<MMLoginViewController> firstLoginScreen(const std::shared_ptr<UINavigationController>& navigation);

// Pops back to the login screen, animated; nothing without a navigation controller or a login
// screen on its stack.
void popToLoginScreen(const std::shared_ptr<UINavigationController>& navigation);

// What finishLoginFlow does when no login screen is on the stack.
enum class WithoutLoginScreen { stay, popToRoot };

// Ends the login screen's flow from a screen above it: the login screen's callBack (when set)
// hears KSMMApp's login state, then the stack pops to its root, animated, taking the login screen
// and everything above it away.
void finishLoginFlow(const std::shared_ptr<UINavigationController>& navigation, WithoutLoginScreen without);
