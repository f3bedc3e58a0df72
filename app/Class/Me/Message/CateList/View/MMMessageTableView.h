#pragma once

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITableView.h"

// The message centre's list, its own data source and delegate: one card per category of `data`,
// each in a section of its own so the page's grey shows between them. A tapped card is emitted on
// selectIndex; a card with unread messages can be swiped for "标记为已读", which emits its section
// on readMessage. Built in code only: UIView::make<MMMessageTableView>(frame, style).
class MMMessageTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat cardHeight = 70;

    MMMessageTableView(const CGRect& frame, UITableViewStyle style);

    // The category rows; every value reloads the list.
    rx::Variable<JSON> data { JSON::null() };
    rx::PublishSubject<JSON> selectIndex;
    rx::PublishSubject<int> readMessage;

    void didCreate() override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    std::vector<UITableViewRowAction> tableViewEditActionsForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;

private:
    int categoryCount() const;
    rx::DisposeBag bag_;
};
