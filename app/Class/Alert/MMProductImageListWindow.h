#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegate.h"
#include "platform/ui/UIWindow.h"

class UICollectionView;

// A black full-screen window that pages sideways through pictures, each zoomable; a tap on any
// page closes it. The opener sets `images` (picture addresses as texts or JSON texts, or ready
// images), reloads collectionView, keeps the window and lets it go in callBack. A window with no
// pictures closes on a tap anywhere, so it can never trap the user.
class MMProductImageListWindow : public UIWindow, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static void registerInterfaces();

    explicit MMProductImageListWindow(const CGRect& frame);

    std::shared_ptr<UICollectionView> collectionView;
    std::function<void()> callBack;
    std::optional<std::vector<std::any>> images;

    void didCreate() override;
    virtual void setupCollectionView();
    // Hides the window, then tells the opener; once.
    void close();
    // The back key closes it as a tap does.
    bool accessibilityPerformEscape() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewWillDisplayCell(UICollectionView& collectionView, UICollectionViewCell& cell,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;
};
