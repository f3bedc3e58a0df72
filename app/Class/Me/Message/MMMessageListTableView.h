#pragma once

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// The message list's table, its own data source and delegate: one card per message of `data`,
// each as tall as its text. A card's link button emits its message on selectSingal; tapping a card
// itself does nothing. Built by the message list's interface file.
class MMMessageListTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    explicit MMMessageListTableView(const CGRect& frame = CGRectZero);

    rx::PublishSubject<JSON> selectSingal;
    // The messages shown; every value reloads the list.
    rx::BehaviorRelay<JSON> data { JSON::null() };

    void awakeFromNib() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;

private:
    rx::DisposeBag bag_;
};
