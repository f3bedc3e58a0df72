#pragma once

#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <memory>

// Shows an image placed by the view's content mode. Content that overflows the bounds (aspect
// fill, centre of a large image) is cut off at the view's edges, as a view's own drawing is.
class UIImageView : public UIView {
public:
    static std::shared_ptr<UIImageView> create(const CGRect& frame = CGRectZero);
    static std::shared_ptr<UIImageView> create(std::shared_ptr<UIImage> image);
    explicit UIImageView(const CGRect& frame = CGRectZero);

    const std::shared_ptr<UIImage>& image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image);
    // Shown instead of the image while the view is highlighted (and set).
    const std::shared_ptr<UIImage>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::shared_ptr<UIImage> image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);
    // The image on screen now.
    std::shared_ptr<UIImage> displayedImage() const;

    // Where the displayed image is drawn, in bounds coordinates (zero without an image).
    CGRect imageRect() const;
    // Where content of a size goes in a rectangle under a content mode.
    static CGRect rectForContentMode(UIViewContentMode mode, CGSize content, const CGRect& area);

    // The image's size in points; no natural size without an image.
    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void setContentMode(UIViewContentMode mode) override;
    void draw(CGContext& context, const CGRect& rect) override;

private:
    void imageDidChange(const UIImage* previous);

    std::shared_ptr<UIImage> image_;
    std::shared_ptr<UIImage> highlightedImage_;
    bool highlighted_ = false;
};
