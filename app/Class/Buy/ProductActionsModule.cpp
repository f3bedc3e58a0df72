#include "app/Class/Buy/ProductActionsModule.h"

#include "app/Class/Alert/MMProductAreaWindow.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Alert/MMProductMenuWindow.h"
#include "app/Class/Alert/MMProductXYWindow.h"
#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListRowActions.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "app/Class/Buy/MMProductSimilaViewController.h"
#include "platform/ui/ClassRegistry.h"

void registerProductActionsModule()
{
    MMProductMenuWindow::registerInterfaces();
    MMProductImageListWindow::registerInterfaces();
    MMProductAreaWindow::registerInterfaces();
    MMProductXYWindow::registerInterfaces();
    MMProductDetailViewController::registerInterfaces();
    MMAccountDetailViewController::registerInterfaces();
    MMProductListWindow::registerInterfaces();
    MMProductSimilaViewController::registerInterfaces();
    auto& classes = ClassRegistry::shared();
    classes.registerClass<MMProductDetailViewController>("MMProductDetailViewController");
    classes.registerClass<MMAccountDetailViewController>("MMAccountDetailViewController");
    classes.registerClass<MMCarViewController>("MMCarViewController");
    classes.registerClass<MMProductSimilaViewController>("MMProductSimilaViewController");
    MMProductListRowActions::install();
}
