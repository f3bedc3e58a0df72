#pragma once

#include <functional>
#include <memory>

#include "app/Expand/MMCarouselView.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/foundation/JSON.h"

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The body of the goods detail: one product record as its title (a plain line, or a gallery with
// the image carousel and its picture count), price, stock, trade scale, goods type, area and
// server, unit, guarantee badges and seller-credit icons, the areas it is traded in (the full
// list opens when the line is too long) and the seller's description (two lines until expanded).
// From the interface file "MMProductDetailContentView"; the screen's scroll view embeds it and
// makes it its carousel's delegate. Rows collapse by priority switches and hairline heights.
//
// Every record sets every part of the view, whichever layout and rows the previous record had.
class MMProductDetailContentView : public ScrollContentView, public MMCarouselViewDelegate {
public:
    static constexpr const char* interfaceName = "MMProductDetailContentView";
    static void registerInterface();
    // The heights of the unit and area rows when they show.
    static constexpr CGFloat scaleRowHeight = 36;
    static constexpr CGFloat areaRowHeight = 64;
    // The width the description wraps at.
    static CGFloat descriptionWidth();

    explicit MMProductDetailContentView(const CGRect& frame = CGRectZero);

    // A tapped carousel picture, by its index among the record's pictures.
    std::function<void(int index)> callBack;

    std::weak_ptr<UILabel> productType;
    std::weak_ptr<UILabel> areaAndServiceLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UILabel> stockLabel;
    std::weak_ptr<UIView> tagListView;
    std::weak_ptr<UIButton> tagButton;
    std::weak_ptr<UIView> 信誉背景;
    std::weak_ptr<UILabel> selTradeScaleLabel;
    std::weak_ptr<UIButton> lookButtton;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<NSLayoutConstraint> titleLabelBottom;
    std::weak_ptr<NSLayoutConstraint> notitleLabelBotton;
    std::weak_ptr<UILabel> carouseTitleLabel;
    std::weak_ptr<NSLayoutConstraint> carouseWidth;
    std::weak_ptr<UIView> titleBackView;
    std::weak_ptr<MMCarouselView> carouseView;
    std::weak_ptr<UILabel> notitleLabel;
    std::weak_ptr<NSLayoutConstraint> scaleHeight;
    std::weak_ptr<UIView> scaleBackView;
    std::weak_ptr<UILabel> scaleLabel;
    std::weak_ptr<UIView> areaListBackView;
    std::weak_ptr<NSLayoutConstraint> areaBackHeihgt;
    std::weak_ptr<UILabel> areaListLabel;
    std::weak_ptr<UIImageView> pushImageView;
    std::weak_ptr<UIButton> showAreaListButton;
    std::weak_ptr<UILabel> descriptLabel;
    std::weak_ptr<UIView> descriptBackView;
    std::weak_ptr<NSLayoutConstraint> descBottomConstraint;
    std::weak_ptr<NSLayoutConstraint> productInfoBottomConstraint;
    std::weak_ptr<NSLayoutConstraint> areaListBottomConstraint;

    virtual void setProductInfo(const JSON& product);
    // The expand button's action.
    virtual void lookButtonClick(UIButton& button);
    virtual void setGuaranteeBadges(const JSON& creditImg);
    // Seller-credit icons, right to left from the container's right edge, 14 points wide, a new one
    // every 15 points.
    virtual void setSellerCreditIcons(const JSON& sellerCredit);

    void carouselViewDidSelectItemAtIndexPath(MMCarouselView& carouselView, int index) override;

private:
    void showTitle(const JSON& product);
    void showAreaList(const std::string& areas);
    void showDescription(const std::string& remark);
};
