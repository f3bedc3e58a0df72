#pragma once

#include "platform/ui/UICollectionViewCell.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

class UIImage;
class UIImageView;

// What a carousel shows in one page: a picture's address, or a picture.
using MMCarouselItem = std::variant<std::string, std::shared_ptr<UIImage>>;

// A page of the carousel: one picture filling the cell.
class MMCarouselCollectionViewCell : public UICollectionViewCell {
public:
    explicit MMCarouselCollectionViewCell(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIImageView> imageView;
    std::optional<MMCarouselItem> model;

    // Shows `item`: a picture at once, an address once its picture has loaded (nothing while it
    // loads or when it cannot be had).
    void setModel(const MMCarouselItem& item);

    void didCreate() override;
    void prepareForReuse() override;
};
