#include "app/Class/Buy/ProductScreenHelpers.h"

std::vector<MMNavRightMenuView::Row> productRightMenuItems()
{
    return {
        { { "title", "购物车" }, { "image", "car" } },
        { { "title", "我要买" }, { "image", "buy" } },
        { { "title", "我要卖" }, { "image", "sell" } },
        { { "title", "我的KS" }, { "image", "me" } },
        { { "title", "联系客服" }, { "image", "custom_b" } },
    };
}

std::vector<std::any> jsonObjectArray(const std::vector<JSON>& values)
{
    return std::vector<std::any>(values.begin(), values.end());
}
