#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UIScrollViewDelegate.h"

class UIImage;
class UIImageView;
class UIScrollView;

// One zoomable, screen-sized picture page. `model` is what it shows: a ready image
// (std::shared_ptr<UIImage>), or a picture address as a text (std::string) or a JSON text; the
// picture is fitted to the screen inside the page's zoom scroll view. A tap anywhere on the page
// calls callBack. From the interface file "MMProductImageListCollectionViewCell", also its reuse id.
class MMProductImageListCollectionViewCell : public UICollectionViewCell, public UIScrollViewDelegate {
public:
    static constexpr const char* interfaceName = "MMProductImageListCollectionViewCell";
    static constexpr CGFloat maximumZoomScale = 3;
    static void registerInterface();

    explicit MMProductImageListCollectionViewCell(const CGRect& frame = CGRectZero);

    std::function<void()> callBack;
    std::any model;
    std::weak_ptr<UIScrollView> scrollView;
    std::shared_ptr<UIImageView> image;

    // The image scaled to fit the screen and centred; the empty frame without an image.
    static CGRect fittedImageFrame(const std::shared_ptr<UIImage>& image);
    // The address text of a model that is a text or a JSON text; none for anything else.
    static std::optional<std::string> addressOfModel(const std::any& model);

    // Shows the model: a ready image at once, an address through the image loader with the
    // "placeholder_b" picture until it arrives. No model, or an address that makes no URL, changes
    // nothing.
    virtual void setImageURL();
    virtual void setupImageView();
    void close();

    void awakeFromNib() override;
    void prepareForReuse() override;
    std::shared_ptr<UIView> viewForZoomingInScrollView(UIScrollView& scrollView) override;
    void scrollViewDidZoom(UIScrollView& scrollView) override;

private:
    void showFitted(const std::shared_ptr<UIImage>& picture);
};
