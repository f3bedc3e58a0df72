#include "app/Class/Buy/ProductListModule.h"

#include "app/Class/Buy/MMProductAccountTableViewCell.h"
#include "app/Class/Buy/MMProductFliterCollectionViewCell.h"
#include "app/Class/Buy/MMProductFliterInputCollectionViewCell.h"
#include "app/Class/Buy/MMProductFliterViewController.h"
#include "app/Class/Buy/MMProductListFliterAlertView.h"
#include "app/Class/Buy/MMProductListImageCollectionViewCell.h"
#include "app/Class/Buy/MMProductShopTableViewCell.h"
#include "app/Class/Buy/MMProductTableViewCell.h"

void registerProductListModule()
{
    MMProductShopTableViewCell::registerInterface();
    MMProductTableViewCell::registerInterface();
    MMProductAccountTableViewCell::registerInterface();
    MMProductFliterViewController::registerInterface();
    MMProductFliterCollectionViewCell::registerInterface();
    MMProductFliterInputCollectionViewCell::registerInterface();
    MMProductListFliterAlertView::registerInterface();
    MMProductListImageCollectionViewCell::registerInterface();
}
