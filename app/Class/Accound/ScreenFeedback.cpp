/*
 * Shows feedback on a screen only through a view that is already loaded. viewOf never forces a
 * view to load, so a screen that is gone, or whose view was never built, gets nothing.
 */
#include "app/Class/Accound/ScreenFeedback.h"

#include "app/Expand/HUDHelpers.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

namespace {

constexpr const char* waitingText = "请稍等...";
constexpr double toastSeconds = 1.0;

std::shared_ptr<UIView> viewOf(const std::shared_ptr<UIViewController>& screen)
{
    return screen ? screen->viewIfLoaded() : nullptr;
}

} // namespace

void endEditingOn(const std::shared_ptr<UIViewController>& screen)
{
    // Passing true makes the view's first responder resign even if it would refuse, which
    // dismisses the keyboard.
    if (auto view = viewOf(screen))
        view->endEditing(true);
}

void toastOn(const std::shared_ptr<UIViewController>& screen, const std::string& text)
{
    if (auto view = viewOf(screen))
        showMessage(*view, text, toastSeconds);
}

void showWaitingOn(const std::shared_ptr<UIViewController>& screen)
{
    if (auto view = viewOf(screen))
        showLoading(*view, waitingText);
}

void hideWaitingOn(const std::shared_ptr<UIViewController>& screen)
{
    if (auto view = viewOf(screen))
        hideLoading(*view);
}
