#include "app/Class/Buy/MMProductListImageViewModel.h"

#include "app/Class/Buy/MMProductListImageTableView.h"
#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/rx/AppSubscriptionBag.h"

void MMProductListImageViewModel::setup()
{
    auto page = vc.lock();
    auto table = page ? page->tableView.lock() : nullptr;
    if (!table)
        return;
    auto& bag = rx::appSubscriptionBag();
    bag.insert(products.bind(table->data));
    // New rows are the host's answer to the browser's request for more.
    bag.insert(products.skip(1).subscribeWeak(weak_from_this(), [](MMProductListImageViewModel& model, const JSON&) {
        if (auto screen = model.vc.lock())
            screen->endLoadingMore();
    }));
    std::weak_ptr<MMProductListImageViewModel> weakSelf = weak_from_this();
    table->getImages = [weakSelf](int row) {
        auto self = weakSelf.lock();
        return self ? self->imagesForRow(row) : JSON::null();
    };
}

std::string MMProductListImageViewModel::cacheKey(const JSON& product, int row)
{
    const std::string commodityNo = product["commodityNo"].stringValue();
    return commodityNo.empty() ? '#' + std::to_string(row) : commodityNo;
}

JSON MMProductListImageViewModel::imagesForRow(int row)
{
    const auto found = data.find(cacheKey(products.value()[row], row));
    if (found != data.end())
        return found->second;
    loadImages(row);
    return JSON::null();
}

void MMProductListImageViewModel::loadImages(int row)
{
    const JSON product = products.value()[row];
    const std::string key = cacheKey(product, row);
    if (!loading_.insert(key).second)
        return;
    auto page = vc.lock();
    std::weak_ptr<UIView> view = page ? page->viewIfLoaded() : nullptr;
    if (auto shown = view.lock())
        showLoading(*shown, kWaitingText);
    std::weak_ptr<MMProductListImageViewModel> weakSelf = weak_from_this();
    postWithSession(apiCommodityCommodityInfo(), { { "commodityNo", product["commodityNo"].stringValue() } },
        [weakSelf, view, key](const JSON& reply, const std::string&) {
            if (auto shown = view.lock())
                hideLoading(*shown);
            if (auto self = weakSelf.lock())
                self->imagesDidLoad(key, reply["imgList"]);
        },
        [weakSelf, view, key](const Error&, const std::string& message) {
            if (auto self = weakSelf.lock())
                self->loading_.erase(key);
            if (auto shown = view.lock()) {
                hideLoading(*shown);
                showMessage(*shown, message, 1.0);
            }
        });
}

void MMProductListImageViewModel::imagesDidLoad(const std::string& key, const JSON& images)
{
    loading_.erase(key);
    // A reply without a picture list is stored as an empty one: the row shows "no_image" and is
    // never asked for again.
    data[key] = images.isArray() ? images : JSON::array();
    auto page = vc.lock();
    auto table = page ? page->tableView.lock() : nullptr;
    if (!table)
        return;
    std::vector<IndexPath> rows;
    const auto shown = products.value().arrayValue();
    for (std::size_t row = 0; row < shown.size(); ++row)
        if (cacheKey(shown[row], static_cast<int>(row)) == key)
            rows.push_back(IndexPath::forRow(static_cast<int>(row), 0));
    const int rowCount = table->numberOfRowsInSection(0);
    std::erase_if(rows, [rowCount](const IndexPath& path) { return path.row >= rowCount; });
    if (!rows.empty())
        table->reloadRowsAtIndexPaths(rows, UITableViewRowAnimation::None);
}
