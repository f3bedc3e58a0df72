#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIView.h"

class MMTagsListView;
class NSLayoutConstraint;
class UIButton;
class UILabel;

// The card of the reference product on the similar-goods screen: its picture, title, area and
// server, price, and its option tags below, whose height follows the tags (tagHeight). From the
// interface file "MMProductSimilarView"; its height comes from its content.
class MMProductSimilarView : public UIView {
public:
    static constexpr const char* interfaceName = "MMProductSimilarView";
    static void registerInterface();

    explicit MMProductSimilarView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> imageButton;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UILabel> priceLabel;
    std::weak_ptr<UIView> backView;
    std::weak_ptr<MMTagsListView> tagView;
    std::weak_ptr<NSLayoutConstraint> tagHeight;

    // Shows the row's "title", "gameAreaServer", "¥" and "price", and its "images" picture; JSON
    // null changes nothing. The tags are the view model's to fill.
    void setModel(const JSON& row);
};
