#pragma once

#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// The video-membership products of the chosen category, each in a section of its own (a 100-point
// row with 15 points above it). A tapped product goes out on `selectSingle`. Made in code only;
// it reloads on every new value of `data`.
class MMVideoTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    MMVideoTableView(const CGRect& frame, UITableViewStyle style);

    // The picture prefix of the last product reply.
    std::string baseUrl;
    // The product rows shown (a JSON array).
    rx::BehaviorRelay<JSON> data { JSON::null() };
    rx::PublishSubject<JSON> selectSingle;

    void didCreate() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    rx::DisposeBag disposeBag_;
};
