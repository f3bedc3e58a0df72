#pragma once

#include "app/Expand/MMCarouselCollectionViewCell.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class DispatchSourceTimer;
class MMCarouselView;
class UICollectionViewFlowLayout;
class UIImage;
class UIPageControl;

// Hears which picture of a carousel was tapped.
class MMCarouselViewDelegate {
public:
    virtual ~MMCarouselViewDelegate() = default;
    // `index` counts the real pictures from 0 (the page indicator's page).
    virtual void carouselViewDidSelectItemAtIndexPath(MMCarouselView& /*carouselView*/, int /*index*/) {}
};

// A banner of pictures, one filling the view at a time, that advances by itself every
// `timeInterval` seconds and wraps around endlessly, with a page indicator. The strip holds the
// pictures padded with a copy of the last one in front and of the first one behind (C, A, B, C, A
// for A, B, C); unanimated jumps between a copy and its original make the wrap look like an
// ordinary slide. Dragging pauses the advance; it resumes 2 seconds after the strip settles.
//
// Every fill starts again at the strip's beginning. A list of fewer than two pictures is shown
// still; a carousel whose timer already runs never advances past such a list.
class MMCarouselView : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    // As interface files make it: strip, indicator and a timer every 2 seconds, which starts with
    // the first list of two or more pictures.
    static std::shared_ptr<MMCarouselView> createFromInterface(const CGRect& frame = CGRectZero);
    // The same with another period.
    static std::shared_ptr<MMCarouselView> create(const CGRect& frame, int timeInterval);
    // Strip and indicator only: never advances by itself.
    static std::shared_ptr<MMCarouselView> create(const CGRect& frame);

    MMCarouselView(const CGRect& frame, std::optional<int> timeInterval);
    ~MMCarouselView() override;

    // Whether the timer has been started (it is started at most once).
    bool isRsume = false;
    std::weak_ptr<MMCarouselViewDelegate> delegate;
    // The padded list shown.
    std::optional<std::vector<MMCarouselItem>> images;
    std::shared_ptr<UICollectionView> collectionView;
    std::shared_ptr<UIPageControl> pageControl;
    // The strip's item in view, in the padded list.
    int defaultIndex = 0;
    int timeInterval = 2;
    std::shared_ptr<DispatchSourceTimer> timer;
    std::shared_ptr<UICollectionViewFlowLayout> layout;

    // Picture addresses; an address without a scheme is loaded over http.
    void setImages(const std::vector<std::string>& addresses);
    void setImages(const std::vector<std::shared_ptr<UIImage>>& pictures);
    // Advert rows: each row's "url", or its "advertisementUrl" when "url" is empty.
    void setAdvertisements(const JSON& rows);
    // Each element's text is an address.
    void setImageURLs(const std::vector<JSON>& addresses);

    // One automatic step: slides to the next picture (from the last, to the first).
    void scrollToNextPage();
    // Follows the strip's offset after it settles: jumps from a copy to its original and moves
    // the indicator.
    void updatePage();

    static constexpr const char* cellIdentifier = "MMCarouselCollectionViewCell";
    // The delay before the first step, and after the strip settles from a drag.
    static constexpr double restartDelay = 2;

    void didCreate() override;
    void layoutSubviews() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
                                                                               const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;

private:
    void setupCollectionView();
    void setupPageControl();
    void setupTimer();
    void fill(std::vector<MMCarouselItem> items);
    void jumpToItem(int item, bool animated);
    void restartTimer();
    int entryCount() const;
    // A padded list: at least two pictures and their two copies.
    bool isEndless() const { return entryCount() >= 4; }

    bool makesTimer_;
    // A new list of two or more waits for the carousel's width to show its first picture.
    bool showsFirstPictureAfterLayout_ = false;
};
