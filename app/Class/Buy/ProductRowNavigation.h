#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"

class UIViewController;

// Where a goods row leads, the same from every goods list: the detail screens and the web order
// forms.

// The goods type id of game accounts.
inline constexpr const char* kCommodityTypeGameAccount = "-6";
bool isGameAccountType(const JSON& gameType);

// Pushes the game-account detail (isAccountList) or the goods detail for the goods number.
void openProductDetail(const std::shared_ptr<UIViewController>& from, const std::string& commodityNo,
    bool isAccountList);

// The order form pages: the single-goods page, or the account page for game accounts, with
// "?ID=" and the goods number; the retail page with "?ID=", "&num=" and "&ssc=" from the retail
// row's "configId", "minNumber" and "scale". Values are percent-encoded, so a server value can
// never change what the address means.
std::string goodsOrderFormPath(const std::string& commodityNo, bool isAccountList);
std::string retailOrderFormPath(const JSON& retailRow);

// Pushes the in-app web page titled "填写订单信息" at the path (it signs the address itself).
void openOrderForm(const std::shared_ptr<UIViewController>& from, const std::string& path);
