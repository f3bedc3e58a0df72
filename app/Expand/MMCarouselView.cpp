#include "app/Expand/MMCarouselView.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPageControl.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <cmath>

std::shared_ptr<MMCarouselView> MMCarouselView::createFromInterface(const CGRect& frame)
{
    return UIView::make<MMCarouselView>(frame, 2);
}

std::shared_ptr<MMCarouselView> MMCarouselView::create(const CGRect& frame, int interval)
{
    return UIView::make<MMCarouselView>(frame, interval);
}

std::shared_ptr<MMCarouselView> MMCarouselView::create(const CGRect& frame)
{
    return UIView::make<MMCarouselView>(frame, std::nullopt);
}

MMCarouselView::MMCarouselView(const CGRect& frame, std::optional<int> interval)
    : UIView(frame)
    , timeInterval(interval.value_or(2))
    , makesTimer_(interval.has_value())
{
}

MMCarouselView::~MMCarouselView()
{
    if (timer && !timer->isCancelled())
        timer->cancel();
}

void MMCarouselView::didCreate()
{
    setupCollectionView();
    setupPageControl();
    if (makesTimer_)
        setupTimer();
}

void MMCarouselView::setupCollectionView()
{
    // The strip hangs from an empty view along the top edge.
    auto topView = UIView::create();
    addSubview(topView);
    makeConstraints(topView, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.height.equalTo(0);
    });

    layout = UICollectionViewFlowLayout::create();
    layout->setSectionInset({});
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(0);

    collectionView = UICollectionView::create(CGRectZero, layout);
    auto self = std::static_pointer_cast<MMCarouselView>(sharedView());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    collectionView->setBackgroundColor(UIColor::white());
    collectionView->setShowsVerticalScrollIndicator(false);
    collectionView->setShowsHorizontalScrollIndicator(false);
    collectionView->setPagingEnabled(true);
    collectionView->setBounces(false);
    collectionView->registerClassForCellWithReuseIdentifier<MMCarouselCollectionViewCell>(cellIdentifier);
    addSubview(collectionView);
    makeConstraints(collectionView, [&](ConstraintMaker& make) {
        make.top.equalTo(topOf(topView));
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.right.equalToSuperview();
    });
}

void MMCarouselView::setupPageControl()
{
    pageControl = UIPageControl::create();
    pageControl->setCurrentPage(0);
    addSubview(pageControl);
    makeConstraints(pageControl, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.height.equalTo(10);
        make.bottom.equalToSuperview().offset(-5).priorityLow();
    });
}

void MMCarouselView::setupTimer()
{
    timer = DispatchSourceTimer::create(DispatchQueue::global());
    timer->schedule(restartDelay, timeInterval, 0);
    std::weak_ptr<MMCarouselView> weakSelf = std::static_pointer_cast<MMCarouselView>(sharedView());
    // Ticks arrive on a background queue; the step itself is view work.
    timer->setEventHandler([weakSelf] {
        DispatchQueue::main().async([weakSelf] {
            if (auto self = weakSelf.lock())
                self->scrollToNextPage();
        });
    });
}

void MMCarouselView::setImages(const std::vector<std::string>& addresses)
{
    fill({ addresses.begin(), addresses.end() });
}

void MMCarouselView::setImages(const std::vector<std::shared_ptr<UIImage>>& pictures)
{
    fill({ pictures.begin(), pictures.end() });
}

void MMCarouselView::setAdvertisements(const JSON& rows)
{
    std::vector<std::string> addresses;
    for (const JSON& row : rows.arrayValue()) {
        std::string address = row["url"].stringValue();
        if (address.empty())
            address = row["advertisementUrl"].stringValue();
        addresses.push_back(std::move(address));
    }
    setImages(addresses);
}

void MMCarouselView::setImageURLs(const std::vector<JSON>& addresses)
{
    std::vector<std::string> texts;
    for (const JSON& address : addresses)
        texts.push_back(address.stringValue());
    setImages(texts);
}

void MMCarouselView::fill(std::vector<MMCarouselItem> items)
{
    const auto count = items.size();
    // A new list starts at the beginning of the strip, whatever the old one showed.
    defaultIndex = 0;
    pageControl->setCurrentPage(0);
    collectionView->setContentOffset({ 0, 0 });
    if (count < 2) {
        pageControl->setNumberOfPages(0);
        images = std::move(items);
        collectionView->reloadData();
        return;
    }
    std::vector<MMCarouselItem> padded;
    padded.reserve(count + 2);
    padded.push_back(items.back());
    padded.insert(padded.end(), items.begin(), items.end());
    padded.push_back(items.front());
    images = std::move(padded);
    pageControl->setNumberOfPages(static_cast<int>(count));
    collectionView->reloadData();
    // The first picture shows at once, under the first dot, not the copy of the last one in front.
    defaultIndex = 1;
    showsFirstPictureAfterLayout_ = true;
    setNeedsLayout();
    if (!isRsume) {
        isRsume = true;
        if (timer)
            timer->resume();
    }
}

int MMCarouselView::entryCount() const { return images ? static_cast<int>(images->size()) : 0; }

void MMCarouselView::jumpToItem(int item, bool animated)
{
    collectionView->scrollToItemAtIndexPath(IndexPath::forItem(item, 0), UICollectionViewScrollPosition::Left,
                                            animated);
}

void MMCarouselView::scrollToNextPage()
{
    if (!isEndless())
        return;
    // The pages are as wide as the carousel only once it has been laid out.
    layoutIfNeeded();
    const int count = entryCount();
    int next = std::max(defaultIndex, 0) + 1;
    // From the last real picture: jump back to the copy of it in front, then slide on to the first.
    if (next >= count - 1) {
        jumpToItem(0, false);
        next = 1;
    }
    jumpToItem(next, true);
    defaultIndex = next;
}

void MMCarouselView::updatePage()
{
    const CGFloat width = bounds().size.width;
    if (!isEndless() || width <= 0)
        return;
    const int count = entryCount();
    // A hair of slack, so an offset a rounding error short of a page boundary counts as that page.
    const int page = static_cast<int>(std::trunc(collectionView->contentOffset().x / width + 1e-6));
    if (page <= 0) {
        defaultIndex = count - 2;
        jumpToItem(defaultIndex, false);
        pageControl->setCurrentPage(count - 3);
    } else if (page <= count - 2) {
        defaultIndex = page;
        pageControl->setCurrentPage(page - 1);
    } else {
        defaultIndex = 1;
        jumpToItem(defaultIndex, false);
        pageControl->setCurrentPage(0);
    }
}

void MMCarouselView::restartTimer()
{
    if (timer)
        timer->schedule(restartDelay, timeInterval, 0);
}

void MMCarouselView::layoutSubviews()
{
    if (layout && layout->itemSize() != bounds().size)
        layout->setItemSize(bounds().size);
    UIView::layoutSubviews();
    // The pages are as wide as the carousel only once it has a width.
    if (showsFirstPictureAfterLayout_ && bounds().size.width > 0 && isEndless()) {
        showsFirstPictureAfterLayout_ = false;
        collectionView->layoutIfNeeded();
        jumpToItem(defaultIndex, false);
    }
}

int MMCarouselView::collectionViewNumberOfItemsInSection(UICollectionView&, int) { return entryCount(); }

std::shared_ptr<UICollectionViewCell> MMCarouselView::collectionViewCellForItemAtIndexPath(UICollectionView& strip,
                                                                                         const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMCarouselCollectionViewCell>(
        strip.dequeueReusableCellWithReuseIdentifier(cellIdentifier, indexPath));
    const int count = entryCount();
    if (cell && count > 0)
        cell->setModel((*images)[static_cast<std::size_t>(std::abs(indexPath.item()) % count)]);
    return cell;
}

void MMCarouselView::collectionViewDidSelectItemAtIndexPath(UICollectionView& strip, const IndexPath& indexPath)
{
    strip.deselectItemAtIndexPath(indexPath, false);
    if (auto listener = delegate.lock())
        listener->carouselViewDidSelectItemAtIndexPath(*this, pageControl->currentPage());
}

void MMCarouselView::scrollViewWillBeginDragging(UIScrollView&)
{
    if (timer)
        timer->scheduleNever();
}

void MMCarouselView::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // A drag that lets go exactly on a page never decelerates; it settles here instead.
    if (willDecelerate)
        return;
    updatePage();
    restartTimer();
}

void MMCarouselView::scrollViewDidEndDecelerating(UIScrollView&)
{
    updatePage();
    restartTimer();
}

void MMCarouselView::scrollViewDidEndScrollingAnimation(UIScrollView&) { updatePage(); }
