#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/TabPagerScrollView.h"

class MMReleaseFooterView;
class MMReleaseTableView;
class MMReleaseViewModel;

// The paged area of the seller's listings: one page per status tab, each a list of listings over
// its bulk footer (0 high outside edit mode). The first page is added when the screen builds the
// pager, the others in later turns of the main queue; every footer's buttons are connected to the
// view model as its page is added. A swipe that comes to rest emits its page on selectSignal.
// Made in code only: UIView::make<MMReleaseScrollView>().
class MMReleaseScrollView : public TabPagerScrollView {
public:
    // The status of each tab's list: 全部, 上架中, 已上架, 已售完, 审核失败.
    static const std::vector<std::string>& kReleaseStatusTabs();

    explicit MMReleaseScrollView(const CGRect& frame = CGRectZero);

    std::vector<std::string> status = kReleaseStatusTabs();
    // Set by the screen before the first page is added; handed to each list.
    std::weak_ptr<MMReleaseViewModel> viewModel;
    std::vector<std::shared_ptr<MMReleaseTableView>> tables;
    std::vector<std::shared_ptr<MMReleaseFooterView>> foots;

    // Adds the footer and the list of page `index` (0 to 4) and connects the footer's buttons.
    virtual void addPage(int index);
    // Queues the pages after the first on the main queue, one turn each.
    virtual void addRemainingPages();
    // The content view, five screens wide and pageHeight() high.
    virtual void setupContentView();
    // The content's height (less while the screen's result bar shows).
    void setContentHeight(CGFloat height);

private:
    void bindFooter(MMReleaseFooterView& footer) const;
};
