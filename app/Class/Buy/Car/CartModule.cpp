#include "app/Class/Buy/Car/CartModule.h"

#include "app/Class/Alert/CarAlert/MMCarAlertView.h"
#include "app/Class/Buy/Car/View/MMCarFooterView.h"
#include "app/Class/Buy/Car/View/MMCarHeaderView.h"
#include "app/Class/Buy/Car/View/MMCarNBuyTableViewCell.h"
#include "app/Class/Buy/Car/View/MMCarTableViewCell.h"

void registerCartModule()
{
    MMCarHeaderView::registerInterface();
    MMCarFooterView::registerInterface();
    MMCarTableViewCell::registerInterface();
    MMCarNBuyTableViewCell::registerInterface();
    MMCarAlertView::registerInterface();
}
