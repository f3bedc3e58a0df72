#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionViewCell.h"

class UIImageView;
class UILabel;

// One hot game in a grid: its icon ("gameImage") above its name. Built by the interface file
// "MMSellHotCollectionViewCell" (also its reuse identifier).
class MMSellHotCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* interfaceName = "MMSellHotCollectionViewCell";
    static void registerInterface();

    explicit MMSellHotCollectionViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> gametitleLabel;
    std::weak_ptr<UIImageView> gameImageView;
    JSON model = JSON::null();

    // Shows `model`: its "name" (no text unless it is one) and its picture. A null row changes
    // nothing.
    virtual void configure();

    void awakeFromNib() override;

    // Makes the icon and the name label of the interface file.
    void layOutIconAndTitle();

protected:
    // The file's views: a rounded icon 55 points square above a one-line name.
    template <class Cell> static std::shared_ptr<Cell> buildFromInterface(const std::string& reuseIdentifier);
};

template <class Cell>
std::shared_ptr<Cell> MMSellHotCollectionViewCell::buildFromInterface(const std::string& reuseIdentifier)
{
    auto cell = UIView::make<Cell>(CGRect { 0, 0, 90, 95 });
    cell->setReuseIdentifier(reuseIdentifier);
    cell->layOutIconAndTitle();
    return cell;
}
