#pragma once

#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/ui/UITableView.h"

// The plain list of a goods-type, area or server page: one 45-point row per element of `datas`
// showing its "name". A tapped row is emitted on clickCallBack and logged under `identifier`.
// Built in code only: UIView::make<MMGameOptionsTableView>(frame, UITableViewStyle::Plain).
class MMGameOptionsTableView : public UITableView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr CGFloat rowHeight = 45;

    MMGameOptionsTableView(const CGRect& frame, UITableViewStyle style);

    std::string identifier;
    rx::PublishSubject<JSON> clickCallBack;
    rx::BehaviorRelay<JSON> datas { JSON::null() };

    void didCreate() override;

    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;

private:
    int rowCount() const;
};
