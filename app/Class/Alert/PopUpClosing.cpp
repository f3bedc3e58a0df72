/*
 * Closes a pop-up by hiding the window and then calling the opener's callBack, unless the window
 * was already hidden.
 */
#include "app/Class/Alert/PopUpClosing.h"

#include "platform/ui/UIWindow.h"

void hideThenCall(UIWindow& window, const std::function<void()>& callBack)
{
    if (window.isHidden())
        return;
    auto keepAlive = window.sharedView();
    window.setHidden(true);
    if (callBack)
        callBack();
}
