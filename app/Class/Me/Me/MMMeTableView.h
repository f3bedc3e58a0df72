#pragma once

#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/UITableView.h"

// The Me page's grouped table, its own data source and delegate: section 0 the user row, 1 the
// bought-orders row (under the big advertisement when there is one), 2 the sold-orders row, 3 the
// menu. Every tap leaves through one of the signals; the table opens nothing itself. Built in code
// only: UIView::make<MMMeTableView>(frame, UITableViewStyle::Grouped).
class MMMeTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    enum Section { userSection, boughtSection, soldSection, menuSection };
    static constexpr CGFloat userRowHeight = 196;
    static constexpr CGFloat tallUserRowHeight = 220;
    static constexpr CGFloat orderRowHeight = 110;
    static constexpr CGFloat menuRowHeight = 50;
    static constexpr CGFloat advertisementHeaderHeight = 60;

    MMMeTableView(const CGRect& frame, UITableViewStyle style);

    rx::PublishSubject<rx::Unit> loginSignal;
    rx::PublishSubject<rx::Unit> setSingal;
    rx::PublishSubject<JSON> advertSingal;
    rx::PublishSubject<rx::Unit> messageSingal;
    rx::PublishSubject<int> buySignal;
    rx::PublishSubject<int> sellSignal;
    rx::PublishSubject<int> pushSignal;
    // The advertisement data; every value reloads the table.
    rx::BehaviorRelay<JSON> advs { JSON::null() };
    // The menu titles and their icons.
    const std::vector<std::string> datas;
    const std::vector<std::string> images;

    // Whether the big advertisement header shows above the bought orders.
    bool hasBigAdvertisement() const;

    void didCreate() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UIView> tableViewViewForHeaderInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    std::shared_ptr<UITableViewCell> userCell(const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> boughtCell(const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> soldCell(const IndexPath& indexPath);
    std::shared_ptr<UITableViewCell> menuCell(const IndexPath& indexPath);

    rx::DisposeBag bag_;
};
