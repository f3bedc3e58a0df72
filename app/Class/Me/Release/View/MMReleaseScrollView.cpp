/*
 * Lays out five pages side by side in the pager's content view, each one a list of listings on top
 * of its footer, one screen width to the right of the previous page. Each list gets the view model
 * and its tab's status code. tables and foots grow in the order pages are added. The screen adds
 * page 0 itself, then addRemainingPages adds the others in later turns of the main queue.
 */
#include "app/Class/Me/Release/View/MMReleaseScrollView.h"

#include "app/Class/Me/Release/MMReleaseViewModel.h"
#include "app/Class/Me/Release/View/MMReleaseFooterView.h"
#include "app/Class/Me/Release/View/MMReleaseTableView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Sets the content width in screens; a page whose index is 5 or more would lie outside the
// content.
constexpr int pageCount = 5;

} // namespace

const std::vector<std::string>& MMReleaseScrollView::kReleaseStatusTabs()
{
    // The status codes the list request sends, in tab order; a tab's index is its position here.
    static const std::vector<std::string> tabs { "-1", "8", "2", "7", "3" };
    return tabs;
}

MMReleaseScrollView::MMReleaseScrollView(const CGRect& frame)
    : TabPagerScrollView(frame)
{
}

void MMReleaseScrollView::setupContentView()
{
    makeContentView(pageCount);
}

void MMReleaseScrollView::setContentHeight(CGFloat height)
{
    if (!contentView)
        return;
    updateConstraints(contentView, [height](ConstraintMaker& make) { make.height.equalTo(height); });
    // Keeps the scroll content size in step with the new height constraint.
    setContentSize(CGSize { contentSize().width, height });
}

void MMReleaseScrollView::addPage(int index)
{
    // Does nothing before the content view exists or for an index outside status.
    if (!contentView || index < 0 || index >= static_cast<int>(status.size()))
        return;
    const CGFloat left = index * kScreenWidth();
    auto footer = UIView::make<MMReleaseFooterView>(CGRectZero);
    // tables and foots are indexed by the order pages are added. That order matches the tab index
    // only while page 0 comes first and the queued pages follow in turn.
    foots.push_back(footer);
    contentView->addSubview(footer);
    makeConstraints(footer, [left](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(left);
        make.width.equalTo(kScreenWidth());
        make.bottom.equalToSuperview();
        // Because the footer starts 0 high and the list's bottom follows the footer's top, the
        // list fills the page until edit mode gives the footer its height.
        make.height.equalTo(0);
    });
    auto list = UIView::make<MMReleaseTableView>(CGRectZero, UITableViewStyle::Grouped);
    list->viewModel = viewModel;
    list->status = status[static_cast<std::size_t>(index)];
    tables.push_back(list);
    contentView->addSubview(list);
    makeConstraints(list, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.bottom.equalTo(topOf(*footer));
        make.left.equalToSuperview().offset(left);
        make.width.equalTo(kScreenWidth());
    });
    // Connected as the page is added, so its buttons work as soon as the page can be shown.
    bindFooter(*footer);
}

void MMReleaseScrollView::addRemainingPages()
{
    std::weak_ptr<MMReleaseScrollView> weakSelf = std::static_pointer_cast<MMReleaseScrollView>(sharedView());
    // Each page runs as its own main-queue task, so page 0 can show before the rest are built. If
    // the pager is freed in the meantime, nothing more is added.
    for (int index = 1; index < static_cast<int>(status.size()); ++index)
        DispatchQueue::main().async([weakSelf, index] {
            if (auto self = weakSelf.lock())
                self->addPage(index);
        });
}

void MMReleaseScrollView::bindFooter(MMReleaseFooterView& footer) const
{
    // Buttons hold the view model only weakly; a tap after it is freed does nothing.
    const std::weak_ptr<MMReleaseViewModel> target = viewModel;
    using Action = void (MMReleaseViewModel::*)();
    const auto connect = [&target](const std::shared_ptr<UIButton>& button, Action action) {
        if (!button)
            return;
        button->addTarget(UIControlEvents::TouchUpInside, [target, action] {
            if (auto model = target.lock())
                ((*model).*action)();
        });
    };
    // Unlike the other three buttons, select-all passes the tapped button itself to the view
    // model.
    if (footer.chooseButton)
        footer.chooseButton->addTarget(UIControlEvents::TouchUpInside, [target](UIControl& sender) {
            if (auto model = target.lock())
                model->bottonAllButtonClickWithButton(static_cast<UIButton&>(sender));
        });
    connect(footer.deleteButton, &MMReleaseViewModel::bottomDeleteButtonClick);
    connect(footer.sButton, &MMReleaseViewModel::bottomSButtonClick);
    connect(footer.xButton, &MMReleaseViewModel::bottomXButtonClick);
}
