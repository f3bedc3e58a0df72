#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableView.h"

class UIButton;

// The panel of the recent-choices overlay: a title with an exit button over the list of `datas`,
// one section per choice. A tapped choice goes to callBack (the exit button sends JSON null); a
// row swiped away and confirmed goes to deleteCallBack with its index. Built only by the interface
// file "MMHistoryBackView".
class MMHistoryBackView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
public:
    static constexpr const char* interfaceName = "MMHistoryBackView";
    static void registerInterface();
    static constexpr CGFloat rowHeight = 70;
    static constexpr CGFloat sectionHeaderHeight = 10;
    static constexpr CGFloat sectionFooterHeight = 0.1;

    // Which top-level object of the interface file is taken as the panel.
    enum class PanelObject { first, last };
    // The panel of an overlay: loaded from its interface file, added along the bottom of `host`
    // (left, right and bottom edges) 0.7 of the screen high, its list knowing the row cell. None
    // when the file gives no panel.
    static std::shared_ptr<MMHistoryBackView> addPanel(UIView& host, PanelObject object);

    explicit MMHistoryBackView(const CGRect& frame = CGRectZero);

    JSON datas = JSON::null();
    std::function<void(const JSON& row)> callBack;
    std::function<void(const JSON& row, int index)> deleteCallBack;
    std::weak_ptr<UIButton> exitButton;
    std::weak_ptr<UITableView> tableView;

    void exitButtonClick();
    // Touches on the panel stay on it: only the dimmed area around it closes the overlay.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    int numberOfSectionsInTableView(UITableView& tableView) override;
    int tableViewNumberOfRowsInSection(UITableView& tableView, int section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;
    bool tableViewCanEditRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    void tableViewCommitEditingStyle(UITableView& tableView, UITableViewCellEditingStyle style,
        const IndexPath& indexPath) override;
    CGFloat tableViewHeightForRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    CGFloat tableViewHeightForHeaderInSection(UITableView& tableView, int section) override;
    CGFloat tableViewHeightForFooterInSection(UITableView& tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    std::string tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(UITableView& tableView,
        const IndexPath& indexPath) override;

private:
    int choiceCount() const;
};
