#include "service/HandlerTable.h"

#include "service/handlers/Handlers.h"

void HandlerTable::add(std::string path, Access access, Handler handler)
{
    routes_[std::move(path)] = Route { access, Kind::api, std::move(handler) };
}

void HandlerTable::addPage(std::string path, Access access, Handler handler)
{
    routes_[std::move(path)] = Route { access, Kind::page, std::move(handler) };
}

const HandlerTable::Route* HandlerTable::find(std::string_view path) const
{
    auto found = routes_.find(path);
    return found == routes_.end() ? nullptr : &found->second;
}

HandlerTable HandlerTable::standard()
{
    HandlerTable table;
    addUserHandlers(table);
    addUserCenterHandlers(table);
    addCommonHandlers(table);
    addCommodityHandlers(table);
    addHistoryHandlers(table);
    addFundHandlers(table);
    addProductActionHandlers(table);
    addCartHandlers(table);
    addPageHandlers(table);
    addOrderPaymentHandlers(table);
    addMeHandlers(table);
    addMessageHandlers(table);
    addOrderListHandlers(table);
    addOrderActionHandlers(table);
    addAccountOrderHandlers(table);
    addChatHandlers(table);
    addListingHandlers(table);
    addRegistrationHandlers(table);
    addPasswordHandlers(table);
    addWeChatHostHandlers(table);
    addWalletHandlers(table);
    addWithdrawalHandlers(table);
    addPayoutAccountHandlers(table);
    addOrderDetailHandlers(table);
    addRechargeHandlers(table);
    addCertificationHandlers(table);
    addBindMobileHandlers(table);
    addCheckInHandlers(table);
    return table;
}
