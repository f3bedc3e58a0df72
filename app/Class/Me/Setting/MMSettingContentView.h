#pragma once

#include <functional>
#include <memory>

#include "app/Expand/ScrollContentView.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;

// The settings form, from the interface file "MMSettingContentView" (its last top-level object):
// the online switch with its explanation, the buy-side and sell-side trade choices (a group switch
// each, over a panel of three options tagged with their choice ids 31 to 36), the single choice
// `fhButton` (37), the password change, the cache, the version and its update, and
// log-out. The six options send their taps to orderButtonClick; everything else is wired by the
// settings model. No control changes its own state when tapped.
class MMSettingContentView : public ScrollContentView {
public:
    static constexpr const char* interfaceName = "MMSettingContentView";
    // The height of an option panel while it shows.
    static constexpr CGFloat panelHeight = 54;

    explicit MMSettingContentView(const CGRect& frame = CGRectZero);
    static void registerInterface();

    // Called by orderButtonClick with the option's tag and selected state.
    std::function<void(int tag, bool selected)> callBack;
    std::weak_ptr<UIButton> accountButton;
    std::weak_ptr<UILabel> accountStatusLabel;
    std::weak_ptr<UIButton> paySwitchButton;
    std::weak_ptr<UIView> payBackView;
    std::weak_ptr<NSLayoutConstraint> payBackViewHeight;
    std::weak_ptr<UIButton> payDBButton;
    std::weak_ptr<UIButton> payJSButton;
    std::weak_ptr<UIButton> payZHButton;
    std::weak_ptr<UIView> sellBackView;
    std::weak_ptr<NSLayoutConstraint> sellBackViewHeight;
    std::weak_ptr<UIButton> sellSwitchButton;
    std::weak_ptr<UIButton> sellDBButton;
    std::weak_ptr<UIButton> sellJSButton;
    std::weak_ptr<UIButton> sellAccountButton;
    std::weak_ptr<UIButton> clearButton;
    std::weak_ptr<UILabel> versionLabel;
    std::weak_ptr<UIButton> updatePassWordButton;
    std::weak_ptr<UIButton> updateVButton;
    std::weak_ptr<UIButton> exitButton;
    std::weak_ptr<UIButton> fhButton;

    // The looks code gives the form: rounded log-out button, option panels closed, bordered options.
    virtual void setupViews();
    void orderButtonClick(UIButton& sender);
};
