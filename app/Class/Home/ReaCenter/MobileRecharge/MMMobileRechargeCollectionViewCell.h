#pragma once

#include <memory>

#include "platform/ui/UICollectionViewCell.h"

class NSLayoutConstraint;
class UIImageView;
class UILabel;

// The amount cell of both recharge grids (game-card amounts, phone denominations): the face value
// over a second line (the selling price), with a tick in the corner on the selected cell. It keeps
// only its unselected look (dark border and title, grey second line, no tick); the grids fill the
// texts and give the selected look. Built by the interface file "MMMobileRechargeCollectionViewCell"
// (also its reuse identifier).
class MMMobileRechargeCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* interfaceName = "MMMobileRechargeCollectionViewCell";
    static void registerInterface();

    explicit MMMobileRechargeCollectionViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> imageView;
    // The title's distance from the top; only the phone grid changes it.
    std::weak_ptr<NSLayoutConstraint> topHeight;
    std::weak_ptr<UILabel> contentLabel;
    std::weak_ptr<UILabel> titleLabel;

    // The look of the chosen cell: blue border and texts, the tick shown.
    void showSelectedLook();

    void awakeFromNib() override;
    void prepareForReuse() override;
};
