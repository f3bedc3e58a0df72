#pragma once

#include <functional>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

// The banks of the bank chooser, one 45-point row each ("value" shown), the bank whose "key" is
// `selectedTitle` ticked. A tap hands the whole row to callBack and changes nothing else. Built in
// code: UIView::make<KSMMUserInfoChooseBankTableView>(frame, UITableViewStyle::Plain).
class KSMMUserInfoChooseBankTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 45;

    KSMMUserInfoChooseBankTableView(const CGRect& frame, UITableViewStyle style);

    std::function<void(const JSON& bank)> callBack;
    // The key of the bank to tick.
    std::string selectedTitle;
    // The banks: the data of the bank list reply.
    JSON datas = JSON::null();

    void didCreate() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
};
