#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class MMNoDataView;
class UIButton;
class UILabel;

// What the goods and the game-account detail screens share: the menu button on the right of the
// navigation bar, the grey banner that takes the bottom bar's place when the goods cannot be
// bought, the empty state of a failed load and the bottom bar's height.
class ProductDetailScreen : public MMBaseViewController {
public:
    std::shared_ptr<UIButton> rightButton;
    std::shared_ptr<UIView> noBuy;
    std::shared_ptr<UILabel> noBuyTitle;
    std::shared_ptr<MMNoDataView> nodataView;

    static constexpr const char* screenTitle = "商品详情";
    static constexpr CGFloat noBuyHeight = 45;
    // The bottom bar: 79 points on screens with a home indicator, else 45.
    static CGFloat footerHeight();

    // The custom button "right_Menu" (normal and highlighted) as the right bar button item.
    virtual void setupRightButton();
    // The banner: RGB 187 grey, hidden, 45 points high along the bottom, its white 15-point text
    // centred.
    virtual void setupNoBuyView();

    // The bottom bar of the screen (none when its interface file gave none).
    virtual std::shared_ptr<UIView> bottomBar() const = 0;
    // Buyable: the bottom bar shows and the banner hides. Not buyable: the banner shows `text`
    // instead of the bottom bar.
    void showBuyable();
    void showNotBuyable(const std::string& text);

protected:
    // Adds the bottom bar along the bottom of the view at footerHeight().
    void addBottomBar(const std::shared_ptr<UIView>& bar);
    // Adds the empty state over the whole view, hidden.
    void addNoDataView(const std::shared_ptr<MMNoDataView>& empty);
};
