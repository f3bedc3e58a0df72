/*
 * Sends an order's screen back to the nearest order-list anchor below it on its navigation stack,
 * with the six anchor classes as the test handed to popToNearestAnchor.
 */
#include "app/Class/Me/Order/OrderDetail/OrderDetailBack.h"

#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Buy/MMProductListViewController.h"
#include "app/Class/Me/Order/MMBuyOrderViewController.h"
#include "app/Class/Me/Order/MMSellOrderViewController.h"
#include "app/Class/Me/Release/MMReleaseViewController.h"
#include "app/Expand/AnchorNavigation.h"

void popToOrderListAnchor(UIViewController& screen)
{
    // A screen counts as an anchor when it is an instance of any one of these classes.
    popToNearestAnchor(screen, isInstanceOfAny<MMBuyOrderViewController, MMSellOrderViewController, MMProductListViewController,
                                   MMProductDetailViewController, MMReleaseViewController, MMCarViewController>);
}
