#include "app/Expand/MMPageControlView.h"

#include "app/Expand/MMPageControlContentView.h"
#include "app/Expand/MMPageControlStackTitleView.h"
#include "app/Expand/MMPageControlViewDelegate.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

void scrollToPage(MMPageControlContentView& pages, int index)
{
    pages.scrollToItemAtIndexPath(IndexPath::forItem(index, 0), UICollectionViewScrollPosition::CenteredHorizontally, true);
}

} // namespace

std::shared_ptr<MMPageControlView> MMPageControlView::create()
{
    auto container = UIView::make<MMPageControlView>();
    container->style = MMPageControlViewTitleStyle::noscroll;
    container->setupTitleView();
    container->setupContentView();
    container->bindCallbacks();
    return container;
}

std::shared_ptr<MMPageControlView> MMPageControlView::createInstalled(
    UIView& host, const std::shared_ptr<MMPageControlViewDelegate>& delegate)
{
    auto container = create();
    host.addSubview(container);
    makeConstraints(container, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    container->setDelegate(delegate);
    return container;
}

MMPageControlView::MMPageControlView(const CGRect& frame)
    : UIView(frame)
{
}

void MMPageControlView::setDelegate(const std::shared_ptr<MMPageControlViewDelegate>& delegate)
{
    delegate_ = delegate;
    if (titleView)
        titleView->delegate = delegate;
    if (contentView)
        contentView->cdelegate = delegate;
}

void MMPageControlView::setScrollEnabled(bool enabled)
{
    isScrollEnabled_ = enabled;
    if (contentView)
        contentView->setScrollEnabled(enabled);
}

void MMPageControlView::setupTitleView()
{
    titleView = UIView::make<MMPageControlStackTitleView>();
    addSubview(titleView);
    makeConstraints(titleView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(titleBarHeight);
    });
    // Forwarded, so an owner may set the container's callback at any time before the titles are built.
    const std::weak_ptr<MMPageControlView> weakSelf = std::static_pointer_cast<MMPageControlView>(sharedView());
    titleView->titleButtonLayoutCallBack = [weakSelf](MMPageControlStackTitleButton& button, int index) {
        if (const auto self = weakSelf.lock(); self && self->titleButtonLayoutCallBack)
            self->titleButtonLayoutCallBack(button, index);
    };
    if (titleViewLayoutCallBack)
        titleViewLayoutCallBack(*titleView);
}

void MMPageControlView::setupContentView()
{
    // The paging area hangs below the title bar.
    if (!titleView)
        setupTitleView();
    auto layout = UICollectionViewFlowLayout::create();
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setSectionInset({});
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize({ 1, 1 });
    contentView = UIView::make<MMPageControlContentView>(CGRectZero, layout);
    addSubview(contentView);
    makeConstraints(contentView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalTo(bottomOf(titleView));
    });
}

void MMPageControlView::bindCallbacks()
{
    if (!titleView || !contentView)
        return;
    const std::weak_ptr<MMPageControlView> weakSelf = std::static_pointer_cast<MMPageControlView>(sharedView());
    contentView->scrollEndCallBack = [weakSelf](int page) {
        const auto self = weakSelf.lock();
        if (self && self->titleView && page != self->titleView->lastIndex)
            self->titleView->selectButton(page);
    };
    titleView->clickCallBack = [weakSelf](int index) {
        if (const auto self = weakSelf.lock(); self && self->contentView)
            scrollToPage(*self->contentView, index);
    };
}

void MMPageControlView::reloadData()
{
    if (titleView) {
        titleView->reloadTitles();
        titleView->selectButton(titleView->lastIndex);
    }
    if (contentView)
        contentView->reloadData();
}

void MMPageControlView::selectIndex(int index)
{
    if (!delegate_.lock())
        return;
    if (titleView && titleView->buttons.empty()) {
        defaultIndex = index;
        return;
    }
    if (titleView)
        titleView->selectButton(index);
    if (contentView) {
        const std::weak_ptr<MMPageControlContentView> weakPages = contentView;
        contentView->performBatchUpdates(nullptr, [weakPages, index](bool) {
            if (const auto pages = weakPages.lock())
                scrollToPage(*pages, index);
        });
    }
}

void MMPageControlView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (isLayout)
        return;
    isLayout = true;
    if (contentView) {
        // One page fills the paging area; sized once, as the container's owners never resize it.
        if (auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(contentView->collectionViewLayout()))
            flow->setItemSize(contentView->bounds().size);
    }
    reloadData();
    selectIndex(defaultIndex);
}
