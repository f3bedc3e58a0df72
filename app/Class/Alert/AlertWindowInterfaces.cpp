#include "app/Class/Alert/AlertWindowInterfaces.h"

#include "app/Class/Alert/MMNavRightMenuView.h"
#include "app/Class/Alert/MMProductListAlertView.h"
#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Class/Alert/MMRightMenuTableViewCell.h"

void registerAlertWindowInterfaces()
{
    MMProductListAlertView::registerInterface();
    MMProductListTableViewCell::registerInterface();
    MMNavRightMenuView::registerInterface();
    MMRightMenuTableViewCell::registerInterface();
}
