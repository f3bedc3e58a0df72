#pragma once

#include <memory>
#include <string>

class UIViewController;

// What the account flows show on the screen they work for, which they hold weakly: every call does
// nothing when the screen (or its view) is gone. Toasts last one second; the waiting HUD says
// "请稍等...".
void endEditingOn(const std::shared_ptr<UIViewController>& screen);
void toastOn(const std::shared_ptr<UIViewController>& screen, const std::string& text);
void showWaitingOn(const std::shared_ptr<UIViewController>& screen);
void hideWaitingOn(const std::shared_ptr<UIViewController>& screen);
