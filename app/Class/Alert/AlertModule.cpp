/*
 * Registers the builders of the alert panels, so later loads by name find them; one example is the
 * account-order window's load of MMOrderAccountAlertView. It should run before any of these panels
 * is loaded.
 */
#include "app/Class/Alert/AlertModule.h"

#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertView.h"
#include "app/Class/Alert/MMLoginAlertView.h"
#include "app/Class/Alert/OrderComplain/MMOrderComplainView.h"
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"
#include "app/Class/Alert/TouchId/MMTouchIdView.h"

void registerAlertModule()
{
    MMLoginAlertView::registerInterface();
    MMOrderAccountAlertView::registerInterface();
    MMValidView::registerInterface();
    MMTouchIdView::registerInterface();
    MMOrderComplainView::registerInterface();
    MMReleaseEditBackView::registerInterface();
}
