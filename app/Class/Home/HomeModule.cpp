#include "app/Class/Home/HomeModule.h"

#include "app/Class/Buy/BuyModule.h"
#include "app/Class/Home/MMCollectionHeaderReusableView.h"
#include "app/Class/Home/MMHomeCollectionViewCell.h"
#include "app/Class/Home/MMHomeViewController.h"
#include "platform/ui/ClassRegistry.h"

void registerHomeModule()
{
    ClassRegistry::shared().registerClass<MMHomeViewController>("MMHomeViewController");
    MMHomeCollectionViewCell::registerHomeInterface();
    MMCollectionHeaderReusableView::registerInterface();
    // A hot game leads into the buy tab.
    registerBuyModule();
}
