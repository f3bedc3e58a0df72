#include "app/Class/Me/MMMeViewController.h"

#include "app/Class/Root/KSMMApp.h"

void MMMeViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    KSMMApp::shared().refreshUserInfo();
}
