#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Expand/MMCarouselView.h"
#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionReusableView.h"

class NSLayoutConstraint;
class UIButton;
class UIStackView;

// The head of the home screen: the advert carousel, a row of icon adverts (each a picture over its
// name) and the "热门游戏" heading of the hot games with a "更多" button that opens the buy tab.
// Built by the interface file "MMCollectionHeaderReusableView" (also its reuse identifier).
class MMCollectionHeaderReusableView : public UICollectionReusableView, public MMCarouselViewDelegate {
public:
    static constexpr const char* interfaceName = "MMCollectionHeaderReusableView";
    static constexpr CGFloat iconRowHeight = 100;
    static constexpr CGFloat iconSide = 55;
    static void registerInterface();

    explicit MMCollectionHeaderReusableView(const CGRect& frame = CGRectZero);

    // An icon advert was tapped: its row.
    std::function<void(const JSON& row)> callBack;
    // The carousel was tapped: the banner's index.
    std::function<void(int index)> callBackToProductList;
    std::optional<JSON> types() const { return types_; }
    // Every assignment builds the icon row again when the list differs from the one on show.
    void setTypes(const std::optional<JSON>& types);
    std::weak_ptr<MMCarouselView> carouselView;
    std::weak_ptr<NSLayoutConstraint> stackViewHeight;
    std::weak_ptr<UIStackView> stackView;

    void buildIconButtons();
    std::shared_ptr<UIButton> makeIconButton(const std::string& name, const std::string& url, int index);
    void categoryButtonClick(const UIButton& sender);
    // Opens the buy tab on its game page.
    void buttonClick();

    void awakeFromNib() override;
    void carouselViewDidSelectItemAtIndexPath(MMCarouselView& carouselView, int index) override;

private:
    std::optional<JSON> types_;
    // The list the icon row was built from.
    std::optional<JSON> builtTypes_;
};
