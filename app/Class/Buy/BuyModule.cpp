#include "app/Class/Buy/BuyModule.h"

#include "app/Class/Alert/MMProductListAreaAlertWindow.h"
#include "app/Class/Buy/KSMMHomeAddGameTableViewCell.h"
#include "app/Class/Buy/MMBuyHotTableViewCell.h"
#include "app/Class/Buy/MMBuyOptionsViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Buy/MMSellHotCollectionViewCell.h"
#include "app/Class/Buy/ProductListModule.h"
#include "app/Class/Sell/GameSearchModule.h"
#include "platform/ui/ClassRegistry.h"

void registerBuyModule()
{
    auto& classes = ClassRegistry::shared();
    classes.registerClass<MMBuyOptionsViewController>("MMBuyOptionsViewController");
    classes.registerClass<MMProductListViewController>("MMProductListViewController");
    KSMMHomeAddGameTableViewCell::registerInterface();
    MMBuyHotTableViewCell::registerInterface();
    MMSellHotCollectionViewCell::registerInterface();
    MMProductListAreaAlertWindow::registerInterfaces();
    registerGameSearchModule();
    registerProductListModule();
}
