#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UITableViewCell.h"

class MMProductListImageCollectionView;
class UIButton;
class UILabel;

// One product of the goods-list image browser, a screen high: its picture strip, its title and
// price over the pictures, and a detail button that runs callBack. From the interface file
// "MMProductListImageTableViewCell", also its reuse id.
class MMProductListImageTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMProductListImageTableViewCell";
    static void registerInterface();

    explicit MMProductListImageTableViewCell(const CGRect& frame = CGRectZero);

    std::function<void()> callBack;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIButton> detailButton;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<MMProductListImageCollectionView> collectionView;

    void pushDetailClick(const UIButton& sender);
};
