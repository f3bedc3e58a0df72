#include "app/Class/Alert/MMProductImageListWindow.h"

#include "app/Class/Alert/MMProductImageListCollectionViewCell.h"
#include "app/Class/Alert/PopUpClosing.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"

void MMProductImageListWindow::registerInterfaces()
{
    MMProductImageListCollectionViewCell::registerInterface();
}

MMProductImageListWindow::MMProductImageListWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMProductImageListWindow::didCreate()
{
    UIWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor::black());
    setupCollectionView();
}

void MMProductImageListWindow::setupCollectionView()
{
    auto layout = UICollectionViewFlowLayout::create();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setItemSize({ kScreenWidth(), kScreenHeight() });
    collectionView = UICollectionView::create(CGRectZero, layout);
    collectionView->setBackgroundColor(UIColor::black());
    collectionView->setBounces(false);
    collectionView->setPagingEnabled(true);
    auto self = std::static_pointer_cast<MMProductImageListWindow>(sharedView());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    addSubview(collectionView);
    makeConstraints(collectionView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // Pages close the window on a tap; without pages a tap anywhere does, so it never traps the user.
    std::weak_ptr<MMProductImageListWindow> weakSelf = self;
    collectionView->addGestureRecognizer(UITapGestureRecognizer::create([weakSelf](UIGestureRecognizer&) {
        auto window = weakSelf.lock();
        if (window && (!window->images || window->images->empty()))
            window->close();
    }));
    collectionView->registerNibForCellWithReuseIdentifier(MMProductImageListCollectionViewCell::interfaceName,
        MMProductImageListCollectionViewCell::interfaceName);
}

void MMProductImageListWindow::close()
{
    hideThenCall(*this, callBack);
}

int MMProductImageListWindow::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    return images ? static_cast<int>(images->size()) : 0;
}

std::shared_ptr<UICollectionViewCell> MMProductImageListWindow::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<MMProductImageListCollectionViewCell>(
        view.dequeueReusableCellWithReuseIdentifier(MMProductImageListCollectionViewCell::interfaceName, indexPath));
    if (!cell)
        return cell;
    const auto item = static_cast<std::size_t>(indexPath.item());
    cell->model = images && item < images->size() ? (*images)[item] : std::any();
    cell->setImageURL();
    std::weak_ptr<MMProductImageListWindow> weakSelf = std::static_pointer_cast<MMProductImageListWindow>(sharedView());
    cell->callBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->close();
    };
    return cell;
}

void MMProductImageListWindow::collectionViewWillDisplayCell(UICollectionView&, UICollectionViewCell& cell,
    const IndexPath&)
{
    auto* page = dynamic_cast<MMProductImageListCollectionViewCell*>(&cell);
    if (!page)
        return;
    if (auto zoom = page->scrollView.lock())
        zoom->setZoomScale(1, false);
}

void MMProductImageListWindow::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath&)
{
    close();
}


bool MMProductImageListWindow::accessibilityPerformEscape()
{
    close();
    return true;
}
