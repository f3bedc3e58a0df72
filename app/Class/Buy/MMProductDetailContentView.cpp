#include "app/Class/Buy/MMProductDetailContentView.h"

#include "app/Class/Buy/ProductContentHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MoneyText.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat creditIconWidth = 14;
constexpr CGFloat creditIconStep = 15;
// The area line opens the full list only when it is wider than the screen less its margins.
constexpr CGFloat areaLineMargins = 58;

NSAttributedString galleryTitle(const std::string& title)
{
    NSParagraphStyle paragraph;
    paragraph.lineSpacing = 6;
    TextAttributes attributes;
    attributes.font = UIFont::systemFont(15);
    attributes.foregroundColor = kTextDarkColor();
    attributes.paragraphStyle = paragraph;
    return NSAttributedString(title, attributes);
}

} // namespace

MMProductDetailContentView::MMProductDetailContentView(const CGRect& frame)
    : ScrollContentView(frame)
{
}

CGFloat MMProductDetailContentView::descriptionWidth()
{
    return kScreenWidth() - 30;
}

void MMProductDetailContentView::setProductInfo(const JSON& product)
{
    setOutletText(priceLabel, moneyText(product["price"]) + "元");
    setOutletText(stockLabel, product["count"].stringValue() + "件");
    setOutletText(selTradeScaleLabel, product["selTradeScale"].stringValue());
    setOutletText(productType, product["commodityTypeName"].stringValue());
    setOutletText(areaAndServiceLabel, product["serverAndArea"].stringValue());
    showTitle(product);
    showAreaList(product["unionServerList"].stringValue());
    showDescription(product["commodityRemark"].stringValue());
    auto description = descriptBackView.lock();
    auto areas = areaListBackView.lock();
    if (description && areas && description->isHidden() && areas->isHidden()) {
        setOutletPriority(descBottomConstraint, kLowPriority);
        setOutletPriority(areaListBottomConstraint, kLowPriority);
        setOutletPriority(productInfoBottomConstraint, kHighPriority);
    }
    setSellerCreditIcons(product["sellerCredit"]);
    setGuaranteeBadges(product["creditImg"]);
}

void MMProductDetailContentView::showTitle(const JSON& product)
{
    const std::string title = product["title"].stringValue();
    const bool isGallery = product["inputType"].boolValue();
    setOutletPriority(titleLabelBottom, isGallery ? kLowPriority : kHighPriority);
    setOutletPriority(notitleLabelBotton, isGallery ? kHighPriority : kLowPriority);
    hideOutlet(titleBackView, !isGallery);
    hideOutlet(titleLabel, isGallery);
    hideOutlet(scaleBackView, isGallery);
    setOutletConstant(scaleHeight, isGallery ? kCollapsedRowHeight : scaleRowHeight);
    auto carousel = carouseView.lock();
    if (!isGallery) {
        setOutletText(titleLabel, title);
        setOutletText(scaleLabel, product["commodityUnit"].stringValue());
        // The gallery is hidden; it must not keep another record's pictures for later.
        if (carousel)
            carousel->setImageURLs({});
        return;
    }
    if (auto label = notitleLabel.lock())
        label->setAttributedText(galleryTitle(title));
    const std::vector<JSON> pictures = product["imgList"].arrayValue();
    if (carousel)
        carousel->setImageURLs(pictures);
    setOutletText(carouseTitleLabel, pictureCountText(pictures.size()));
    setOutletPriority(carouseWidth, pictures.empty() ? kCollapsedPriority : kLowPriority);
    hideOutlet(carouseTitleLabel, pictures.empty());
}

void MMProductDetailContentView::showAreaList(const std::string& areas)
{
    const bool hasAreas = !areas.empty();
    hideOutlet(areaListBackView, !hasAreas);
    setOutletConstant(areaBackHeihgt, hasAreas ? areaRowHeight : kCollapsedRowHeight);
    if (!hasAreas)
        return;
    setOutletText(areaListLabel, areas);
    const CGFloat lineWidth = TextLayout::measure(areas, UIFont::systemFont(15), 0, 1).width;
    const bool fits = lineWidth <= kScreenWidth() - areaLineMargins;
    if (auto arrow = pushImageView.lock())
        arrow->setHidden(fits);
    if (auto button = showAreaListButton.lock())
        button->setEnabled(!fits);
}

void MMProductDetailContentView::showDescription(const std::string& remark)
{
    if (remark.empty()) {
        hideOutlet(descriptBackView, true);
        setOutletPriority(descBottomConstraint, kLowPriority);
        setOutletPriority(areaListBottomConstraint, kHighPriority);
        setOutletPriority(productInfoBottomConstraint, kLowPriority);
        return;
    }
    hideOutlet(descriptBackView, false);
    setOutletPriority(descBottomConstraint, kHighPriority);
    setOutletPriority(areaListBottomConstraint, kLowPriority);
    setOutletPriority(productInfoBottomConstraint, kLowPriority);
    auto label = descriptLabel.lock();
    auto button = lookButtton.lock();
    if (label && button)
        ::showDescription(*label, *button, remark, descriptionWidth());
}

void MMProductDetailContentView::lookButtonClick(UIButton& button)
{
    if (auto label = descriptLabel.lock())
        toggleDescription(*label, button);
}

void MMProductDetailContentView::setSellerCreditIcons(const JSON& sellerCredit)
{
    auto container = 信誉背景.lock();
    if (!container)
        return;
    for (const auto& old : std::vector<std::shared_ptr<UIView>>(container->subviews()))
        old->removeFromSuperview();
    std::vector<JSON> entries = sellerCredit.arrayValue();
    if (sellerCredit.isObject())
        for (const auto& [key, value] : sellerCredit.dictionaryValue())
            entries.push_back(value);
    for (std::size_t position = 0; position < entries.size(); ++position) {
        auto icon = UIImageView::create();
        container->addSubview(icon);
        const std::string url = pictureURL(entries[position].stringValue());
        if (URL::fromString(url))
            setImageWithURL(*icon, url, nullptr);
        makeConstraints(icon, [position](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-creditIconStep * static_cast<CGFloat>(position));
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
            make.width.equalTo(creditIconWidth);
        });
    }
}

void MMProductDetailContentView::setGuaranteeBadges(const JSON& creditImg)
{
    if (auto container = tagListView.lock())
        showGuaranteeBadges(*container, creditImg);
}

void MMProductDetailContentView::carouselViewDidSelectItemAtIndexPath(MMCarouselView&, int index)
{
    if (callBack)
        callBack(index);
}
