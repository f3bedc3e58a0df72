#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UITableViewCell.h"

// The row of hot games at the top of a game list: a grid of the games in `model` (a JSON array).
// A tapped game goes to callBack and is logged as "KS630_Buy_Game_Name". The owner fills `model`,
// reloads `collectionView` and sets callBack each time it shows the row. Built by the interface
// file "MMBuyHotTableViewCell" (also its reuse identifier), which makes the row its grid's data
// source and delegate.
class MMBuyHotTableViewCell : public UITableViewCell, public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    static constexpr const char* interfaceName = "MMBuyHotTableViewCell";
    static constexpr const char* tapEventId = "KS630_Buy_Game_Name";
    static void registerInterface();

    explicit MMBuyHotTableViewCell(const CGRect& frame = CGRectZero);

    std::function<void(const JSON& game)> callBack;
    std::weak_ptr<UICollectionView> collectionView;
    JSON model = JSON::null();

    void awakeFromNib() override;

    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
        const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

private:
    int itemCount() const;
};
