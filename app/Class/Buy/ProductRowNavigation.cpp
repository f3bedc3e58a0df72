#include "app/Class/Buy/ProductRowNavigation.h"

#include "app/Class/Buy/MMAccountDetailViewController.h"
#include "app/Class/Buy/MMProductDetailViewController.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Root/URLHelpers.h"
#include "app/Expand/MMSellH5ViewController.h"

bool isGameAccountType(const JSON& gameType)
{
    return gameType["id"].stringValue() == kCommodityTypeGameAccount;
}

void openProductDetail(const std::shared_ptr<UIViewController>& from, const std::string& commodityNo,
    bool isAccountList)
{
    if (!from)
        return;
    if (isAccountList) {
        auto detail = std::make_shared<MMAccountDetailViewController>();
        detail->viewModel->commodityNo.setValue(commodityNo);
        from->show(detail, nullptr);
        return;
    }
    auto detail = std::make_shared<MMProductDetailViewController>();
    detail->viewModel->commodityNo.setValue(commodityNo);
    from->show(detail, nullptr);
}

std::string goodsOrderFormPath(const std::string& commodityNo, bool isAccountList)
{
    const std::string& page = isAccountList ? appNewCreateAccountOrderAspx() : appNewCreateSingleOrderAspx();
    return appendingQuery(page, { { "ID", commodityNo } });
}

std::string retailOrderFormPath(const JSON& retailRow)
{
    return appendingQuery(appCreateRetailMallOrderAspx(), {
                                                              { "ID", retailRow["configId"].stringValue() },
                                                              { "num", retailRow["minNumber"].stringValue() },
                                                              { "ssc", retailRow["scale"].stringValue() },
                                                          });
}

void openOrderForm(const std::shared_ptr<UIViewController>& from, const std::string& path)
{
    if (!from)
        return;
    auto page = MMSellH5ViewController::create();
    page->path = path;
    page->setTitle("填写订单信息");
    from->show(page, nullptr);
}
