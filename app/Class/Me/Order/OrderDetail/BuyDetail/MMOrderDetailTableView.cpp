/*
 * Drives the goods order detail table as its own data source and delegate. Two observable values,
 * the order record and the newest route entry, reload the whole table whenever either receives a
 * non-null value. Every layout answer is then read from the current record's "orderStatus".
 * Section 0 is the status row, section 1 is the route row when the status has one, and the last
 * section is the goods row, so statuses 0 and 5 give two sections and the others three.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderDetailTableView.h"

#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderFHStatusTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderInfoTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderRouteTableViewCell.h"
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderStatusTableViewCell.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/TableHelpers.h"
#include "platform/ui/UILabel.h"

namespace {

// Order statuses: awaiting payment and awaiting delivery (its row shows the trade position);
// awaiting payment and status 5 have no route row.
constexpr int awaitingPayment = 0;
constexpr int awaitingDelivery = 1;
constexpr int withoutRoute = 5;

// A header height just above zero, so sections are spaced only by the 10-point footer gap.
constexpr CGFloat noHeaderHeight = 0.1;
constexpr CGFloat sectionGap = 10;

} // namespace

MMOrderDetailTableView::MMOrderDetailTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void MMOrderDetailTableView::didCreate()
{
    UITableView::didCreate();
    serveTableItself(std::static_pointer_cast<MMOrderDetailTableView>(sharedView()));
    setBounces(false);
    setBackgroundColor(kBackgroundGrayColor());
    // Each cell kind is registered under its interface name, which is also the reuse identifier
    // its built cell carries, so dequeueing by interfaceName finds it.
    for (const char* cell : { MMOrderInfoTableViewCell::interfaceName, MMOrderRouteTableViewCell::interfaceName,
             MMOrderStatusTableViewCell::interfaceName, MMOrderFHStatusTableViewCell::interfaceName })
        registerNibForCellReuseIdentifier(cell, cell);
    // The subscriptions are kept in bag_, which this table owns, so the closure holds the table
    // weakly rather than tying the table to itself.
    const std::weak_ptr<MMOrderDetailTableView> weakSelf = std::static_pointer_cast<MMOrderDetailTableView>(sharedView());
    const auto reloadForValue = [weakSelf](const JSON& value) {
        auto self = weakSelf.lock();
        // A null value, such as each variable's starting one, triggers no reload.
        if (self && !value.isNull())
            self->reloadData();
    };
    bag_.insert(productDetail.subscribe(reloadForValue));
    bag_.insert(route.subscribe(reloadForValue));
}

int MMOrderDetailTableView::orderStatus() const
{
    // Read fresh on every call, so each delegate answer follows the latest record.
    return static_cast<int>(productDetail.value()["orderStatus"].intValue());
}

bool MMOrderDetailTableView::showsRoute() const
{
    const int status = orderStatus();
    // For example, status 0 or 5 gives false and two sections, and status 1 gives true and three
    // sections.
    return status != awaitingPayment && status != withoutRoute;
}

bool MMOrderDetailTableView::isRouteRow(const IndexPath& indexPath) const
{
    // When present, the route row is always section 1; with no route, section 1 is the goods row
    // instead.
    return indexPath.section == 1 && showsRoute();
}

int MMOrderDetailTableView::numberOfSectionsInTableView(UITableView&)
{
    return showsRoute() ? 3 : 2;
}

int MMOrderDetailTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return 1;
}

std::shared_ptr<UITableViewCell> MMOrderDetailTableView::tableViewCellForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    const JSON record = productDetail.value();
    // Status 1 dequeues the trade-position cell and any other status the plain status cell. The
    // former derives from the latter, so one cast serves both, and the virtual updateContent runs
    // the right version.
    if (indexPath.section == 0) {
        const char* kind = orderStatus() == awaitingDelivery ? MMOrderFHStatusTableViewCell::interfaceName
                                                             : MMOrderStatusTableViewCell::interfaceName;
        auto status = std::dynamic_pointer_cast<MMOrderStatusTableViewCell>(dequeueReusableCell(kind, indexPath));
        if (status) {
            status->model = record;
            status->updateContent();
        }
        return status;
    }
    if (isRouteRow(indexPath)) {
        auto row = std::dynamic_pointer_cast<MMOrderRouteTableViewCell>(
            dequeueReusableCell(MMOrderRouteTableViewCell::interfaceName, indexPath));
        if (!row)
            return nullptr;
        // The route row takes its texts from the route entry, not the record: "contentText" as the
        // step and "addTime" as its time.
        const JSON entry = route.value();
        if (auto title = row->titleLabel.lock())
            title->setText(entry["contentText"].stringValue());
        if (auto time = row->contentLabel.lock())
            time->setText(entry["addTime"].stringValue());
        return row;
    }
    // Any other section, which is the last one, is the goods row filled from the record.
    auto info = std::dynamic_pointer_cast<MMOrderInfoTableViewCell>(dequeueReusableCell(MMOrderInfoTableViewCell::interfaceName, indexPath));
    if (info) {
        info->model = record;
        info->updateContent();
    }
    return info;
}

CGFloat MMOrderDetailTableView::tableViewHeightForRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (indexPath.section == 0)
        // The status row is as tall as its filled cell's texts need.
        return UITableViewAutomaticDimension;
    // These fixed heights match the frames the route row (62) and goods row (284) are built with.
    return isRouteRow(indexPath) ? routeRowHeight : infoRowHeight;
}

CGFloat MMOrderDetailTableView::tableViewHeightForHeaderInSection(UITableView&, int)
{
    return noHeaderHeight;
}

CGFloat MMOrderDetailTableView::tableViewHeightForFooterInSection(UITableView&, int)
{
    // Every section ends with a 10-point gap, which is what spaces the rows apart.
    return sectionGap;
}

void MMOrderDetailTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    // Only the route row reacts to taps, and with no callBack set the tap does nothing.
    if (isRouteRow(indexPath) && callBack)
        callBack();
}
