#include "app/Class/Alert/MMProductImageListCollectionViewCell.h"

#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/JSON.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr const char* placeholderName = "placeholder_b";

std::shared_ptr<UIImage> pagePlaceholder()
{
    return UIImage::named(placeholderName);
}

} // namespace

void MMProductImageListCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        const CGRect page { 0, 0, kScreenWidth(), kScreenHeight() };
        auto cell = UIView::make<MMProductImageListCollectionViewCell>(page);
        cell->setReuseIdentifier(interfaceName);
        cell->setBackgroundColor(UIColor::black());
        auto zoom = UIScrollView::create(page);
        zoom->setBackgroundColor(UIColor::black());
        zoom->setMinimumZoomScale(1);
        zoom->setMaximumZoomScale(maximumZoomScale);
        zoom->setShowsHorizontalScrollIndicator(false);
        zoom->setShowsVerticalScrollIndicator(false);
        cell->contentView()->addSubview(zoom);
        makeConstraints(zoom, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        zoom->setDelegate(cell);
        cell->scrollView = zoom;
        return InterfaceRegistry::Objects { cell };
    });
}

MMProductImageListCollectionViewCell::MMProductImageListCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMProductImageListCollectionViewCell::awakeFromNib()
{
    UICollectionViewCell::awakeFromNib();
    setupImageView();
    std::weak_ptr<MMProductImageListCollectionViewCell> weakSelf
        = std::static_pointer_cast<MMProductImageListCollectionViewCell>(sharedView());
    const auto closeOnTap = [weakSelf](UIGestureRecognizer&) {
        if (auto self = weakSelf.lock())
            self->close();
    };
    image->addGestureRecognizer(UITapGestureRecognizer::create(closeOnTap));
    if (auto zoom = scrollView.lock())
        zoom->addGestureRecognizer(UITapGestureRecognizer::create(closeOnTap));
}

void MMProductImageListCollectionViewCell::setupImageView()
{
    image = UIImageView::create(CGRectZero);
    image->setUserInteractionEnabled(true);
    if (auto zoom = scrollView.lock())
        zoom->addSubview(image);
}

void MMProductImageListCollectionViewCell::prepareForReuse()
{
    UICollectionViewCell::prepareForReuse();
    if (!image)
        return;
    image->setImage(pagePlaceholder());
    image->setContentMode(UIViewContentMode::ScaleAspectFit);
}

CGRect MMProductImageListCollectionViewCell::fittedImageFrame(const std::shared_ptr<UIImage>& picture)
{
    if (!picture || picture->size().width <= 0 || picture->size().height <= 0)
        return CGRectZero;
    const CGFloat screenWidth = kScreenWidth();
    const CGFloat screenHeight = kScreenHeight();
    const CGSize size = picture->size();
    if (size.width / size.height < screenWidth / screenHeight) {
        const CGFloat width = size.width * screenHeight / size.height;
        return { (screenWidth - width) * 0.5, 0, width, screenHeight };
    }
    const CGFloat height = size.height * screenWidth / size.width;
    return { 0, (screenHeight - height) * 0.5, screenWidth, height };
}

std::optional<std::string> MMProductImageListCollectionViewCell::addressOfModel(const std::any& value)
{
    if (const auto* text = std::any_cast<std::string>(&value))
        return *text;
    if (const auto* json = std::any_cast<JSON>(&value))
        return json->stringValue();
    return std::nullopt;
}

void MMProductImageListCollectionViewCell::showFitted(const std::shared_ptr<UIImage>& picture)
{
    image->setFrame(fittedImageFrame(picture));
    if (auto zoom = scrollView.lock())
        zoom->setContentSize(image->frame().size);
}

void MMProductImageListCollectionViewCell::setImageURL()
{
    if (!model.has_value() || !image)
        return;
    if (const auto* ready = std::any_cast<std::shared_ptr<UIImage>>(&model)) {
        image->setImage(*ready);
        showFitted(*ready);
        return;
    }
    const auto address = addressOfModel(model);
    if (!address)
        return;
    const std::string url = pictureURL(*address);
    if (!URL::fromString(url))
        return;
    std::weak_ptr<MMProductImageListCollectionViewCell> weakSelf
        = std::static_pointer_cast<MMProductImageListCollectionViewCell>(sharedView());
    setImageWithURL(*image, url, pagePlaceholder(), [weakSelf](const std::shared_ptr<UIImage>& picture) {
        if (auto self = weakSelf.lock())
            self->showFitted(picture);
    });
}

void MMProductImageListCollectionViewCell::close()
{
    if (callBack)
        callBack();
}

std::shared_ptr<UIView> MMProductImageListCollectionViewCell::viewForZoomingInScrollView(UIScrollView&)
{
    return image;
}

void MMProductImageListCollectionViewCell::scrollViewDidZoom(UIScrollView& zooming)
{
    auto zoom = scrollView.lock();
    if (zoom.get() != &zooming || !image)
        return;
    const CGSize bounds = zooming.bounds().size;
    const CGSize content = zooming.contentSize();
    const CGFloat dx = bounds.width > content.width ? (bounds.width - content.width) * 0.5 : 0;
    const CGFloat dy = bounds.height > content.height ? (bounds.height - content.height) * 0.5 : 0;
    image->setCenter({ content.width * 0.5 + dx, content.height * 0.5 + dy });
}
