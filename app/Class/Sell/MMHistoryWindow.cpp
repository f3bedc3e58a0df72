#include "app/Class/Sell/MMHistoryWindow.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Class/Sell/MMHistoryBackView.h"
#include "app/Class/Sell/MMHistoryTableViewCell.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr int buyHistoryType = 2;
constexpr int sellHistoryType = 1;

} // namespace

MMHistoryWindow::MMHistoryWindow(const CGRect& frame)
    : UIView(frame)
{
}

std::shared_ptr<MMHistoryWindow> MMHistoryWindow::create(const CGRect& frame, const JSON& datas, bool isBuy,
    CallBack callBack)
{
    auto overlay = UIView::make<MMHistoryWindow>(frame);
    overlay->callBack = std::move(callBack);
    overlay->isBuy = isBuy;
    overlay->showRows(datas);
    return overlay;
}

std::shared_ptr<MMHistoryWindow> MMHistoryWindow::showOver(UIView* host, const JSON& datas, bool isBuy,
    CallBack callBack)
{
    auto overlay = create(host ? host->bounds() : CGRectZero, datas, isBuy, std::move(callBack));
    if (!host)
        return overlay;
    host->addSubview(overlay);
    makeConstraints(overlay, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    return overlay;
}

MMHistoryWindow::Choice MMHistoryWindow::choiceOf(const JSON& row)
{
    const auto pair = [&row](const char* nameKey, const char* idKey) {
        return JSON::object({ { "name", row[nameKey].stringValue() }, { "id", row[idKey].stringValue() } });
    };
    return {
        pair("gameName", "gameid"),
        pair("commodityName", "commodityType"),
        pair("areaname", "areaId"),
        pair("servername", "serverId"),
    };
}

JSON MMHistoryWindow::analyticsAttributes(const JSON& row)
{
    return JSON::object({
        { "gameName", row["gameName"].stringValue() },
        { "commodityName", row["commodityName"].stringValue() },
        { "areaName", row["areaname"].stringValue() },
        { "serverName", row["servername"].stringValue() },
    });
}

void MMHistoryWindow::didCreate()
{
    setBackgroundColor(UIColor(0, 0, 0, 0.6));
    loadContentView();
}

void MMHistoryWindow::loadContentView()
{
    contentView = MMHistoryBackView::addPanel(*this, MMHistoryBackView::PanelObject::last);
    if (!contentView)
        return;
    if (auto table = contentView->tableView.lock()) {
        table->setBackgroundView(MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "暂无数据", {}, "点击重试",
            false, 0));
    }
    std::weak_ptr<MMHistoryWindow> weakSelf = std::static_pointer_cast<MMHistoryWindow>(sharedView());
    contentView->callBack = [weakSelf](const JSON& row) {
        if (auto self = weakSelf.lock())
            self->report(!row.isNull(), row);
    };
    contentView->deleteCallBack = [weakSelf](const JSON& row, int index) {
        if (auto self = weakSelf.lock())
            self->deleteHistoryGame(row, index);
    };
}

std::shared_ptr<MMNoDataView> MMHistoryWindow::noDataView() const
{
    auto table = contentView ? contentView->tableView.lock() : nullptr;
    return table ? std::dynamic_pointer_cast<MMNoDataView>(table->backgroundView()) : nullptr;
}

void MMHistoryWindow::showRows(const JSON& rows)
{
    if (!contentView)
        return;
    contentView->datas = rows;
    if (auto empty = noDataView())
        empty->setHidden(rows.isArray() && rows.count() > 0);
    if (auto table = contentView->tableView.lock())
        table->reloadData();
}

void MMHistoryWindow::report(bool chosen, const JSON& row)
{
    if (callBack)
        callBack(chosen, row);
}

void MMHistoryWindow::deleteHistoryGame(const JSON& row, int index)
{
    const RequestParameters parameters {
        { "server", row["serverId"].stringValue() },
        { "commodityType", row["commodityType"].stringValue() },
        { "businessType", row["businessType"].stringValue() },
        { "type", isBuy ? buyHistoryType : sellHistoryType },
    };
    std::weak_ptr<MMHistoryWindow> weakSelf = std::static_pointer_cast<MMHistoryWindow>(sharedView());
    postShowingProgress(sharedView(), apiUserCenterDelHistoryGame(), parameters, [weakSelf, row, index](const JSON&) {
        auto self = weakSelf.lock();
        if (!self || !self->contentView)
            return;
        JSON rows = self->contentView->datas;
        // The list may have changed while the request ran; only the row that was asked for goes.
        if (!rows.isArray() || index < 0 || index >= static_cast<int>(rows.count()) || rows[index] != row)
            return;
        rows.removeAt(static_cast<std::size_t>(index));
        self->showRows(rows);
    });
}

void MMHistoryWindow::touchesBegan(const UITouchSet&, const UIEvent*)
{
    report(false, JSON::null());
}

bool MMHistoryWindow::accessibilityPerformEscape()
{
    report(false, JSON::null());
    return true;
}
