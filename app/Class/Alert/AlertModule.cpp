#include "app/Class/Alert/AlertModule.h"

#include "app/Class/Alert/MMLoginAlertView.h"

void registerAlertModule()
{
    MMLoginAlertView::registerInterface();
}
