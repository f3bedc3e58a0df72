#pragma once

#include <any>
#include <vector>

#include "app/Class/Alert/MMNavRightMenuView.h"
#include "platform/foundation/JSON.h"

// What the product screens share: the rows of their navigation-bar menu and the list helper that
// fills the image browser window.

// The five rows of the product screens' navigation-bar menu, each with "title" and "image", in
// this order: 购物车 (car), 我要买 (buy), 我要卖 (sell), 我的KS (me), 联系客服 (custom_b). A new list on
// every call.
std::vector<MMNavRightMenuView::Row> productRightMenuItems();

// The same JSON values in the same order, each as an untyped value holding the JSON value itself.
std::vector<std::any> jsonObjectArray(const std::vector<JSON>& values);

// The index of each row of productRightMenuItems.
enum class ProductRightMenuRow { cart = 0, buy = 1, sell = 2, me = 3, customerService = 4 };
