#pragma once

#include <memory>
#include <string>

#include "platform/ui/UICollectionViewCell.h"

class NSLayoutConstraint;
class UIImageView;

// A picture cell declared for the goods list's image browser, which shows its pictures in
// MMProductImageListCollectionViewCell instead: no list registers or fills this one. From the
// interface file "MMProductListImageCollectionViewCell": a picture across the cell whose height
// `heightC` sets, and the address of the picture it stands for in `image`.
class MMProductListImageCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* interfaceName = "MMProductListImageCollectionViewCell";
    static void registerInterface();

    explicit MMProductListImageCollectionViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<NSLayoutConstraint> heightC;
    std::weak_ptr<UIImageView> imageView;
    std::string image;
};
