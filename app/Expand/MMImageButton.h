#pragma once

#include <memory>
#include <optional>

#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"

class UIImage;
class UIImageView;
class UILabel;

// A title with a small arrow at its right, as the product list's sort and filter bar shows: the
// owner sets the title, the images and the colours, then sets isSelected, which applies the look.
// Made in code only, with UIView::make<MMImageButton>(frame).
class MMImageButton : public UIControl {
public:
    explicit MMImageButton(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIImage> normalImage;
    std::shared_ptr<UIImage> selectedImage;
    std::optional<UIColor> selectedColor;
    UIColor normalColor;

    // Selected: the selected image and colour where they are set; deselected: the normal colour
    // and the normal image (none when it is unset).
    void setSelected(bool selected) override;

    void didCreate() override;
    virtual void addImageView();
    virtual void addTitleLabel();
};
