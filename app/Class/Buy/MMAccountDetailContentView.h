#pragma once

#include <functional>
#include <memory>

#include "app/Expand/MMCarouselView.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/foundation/JSON.h"

class MMTagsListView;
class NSLayoutConstraint;
class UIButton;
class UILabel;

// The body of the game-account detail: the picture carousel with its count line, the title, the
// product number (a tap copies it), the option tags, the description (two lines until expanded),
// the area and server, and the guarantee items. From the interface file
// "MMAccountDetailContentView"; the screen embeds it in its scroll view and makes it its
// carousel's delegate. Every record sets every part of the view.
class MMAccountDetailContentView : public ScrollContentView, public MMCarouselViewDelegate {
public:
    static constexpr const char* interfaceName = "MMAccountDetailContentView";
    static constexpr const char* copiedText = "商品编号已复制";
    static void registerInterface();
    // The width the description wraps at.
    static CGFloat descriptionWidth();

    explicit MMAccountDetailContentView(const CGRect& frame = CGRectZero);

    // A tapped carousel picture, by its index among the record's pictures.
    std::function<void(int index)> callBack;

    std::weak_ptr<NSLayoutConstraint> carrouseHeight;
    std::weak_ptr<MMCarouselView> carouseView;
    std::weak_ptr<UILabel> notitleLabel;
    std::weak_ptr<UIButton> commNoButton;
    std::weak_ptr<UILabel> carouseTitleLabel;
    std::weak_ptr<MMTagsListView> filterView;
    std::weak_ptr<NSLayoutConstraint> filterViewHeight;
    std::weak_ptr<UILabel> descriptLabel;
    std::weak_ptr<UIView> tagListView;
    std::weak_ptr<UIButton> tagButton;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UIButton> lookButtton;

    virtual void setData(const JSON& record);
    virtual void toggleDescription(UIButton& button);
    virtual void setCreditItems(const JSON& rows);
    // The expand button's action.
    void lookButtonClick(UIButton& sender);
    // The product-number button's action: copies its title and says so on the key window; an empty
    // title copies nothing.
    void buttonClick(UIButton& sender);

    void carouselViewDidSelectItemAtIndexPath(MMCarouselView& carouselView, int index) override;
};
