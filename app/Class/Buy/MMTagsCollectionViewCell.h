#pragma once

#include <memory>

#include "platform/ui/UICollectionViewCell.h"

class UIImageView;
class UILabel;

// One tag of a tag list: a text 12 points high on a rounded chip, as wide as the text plus 6
// points on each side and always 24 points high, with a corner mark ("choose") that the list's
// owner shows for a chosen tag. Made only through its class registration with the collection.
class MMTagsCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* reuseIdentifier = "MMTagsCollectionViewCell";
    static constexpr CGFloat height = 24;
    static constexpr CGFloat textInset = 6;

    explicit MMTagsCollectionViewCell(const CGRect& frame = CGRectZero);

    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIImageView> imageView;

    void didCreate() override;
    UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const UICollectionViewLayoutAttributes& attributes) override;
};
