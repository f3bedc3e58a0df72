#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewHeaderFooterView.h"

class UIButton;
class UILabel;

// The header above the cart's goods that can no longer be bought: "以下商品已不可购买," and the
// button "点此清除" as one centred line; the button calls `callBack` when one is set. Made in code
// only, by its reuse identifier.
class MMCarSectionHeaderView : public UITableViewHeaderFooterView {
public:
    static constexpr const char* reuseId = "MMCarSectionHeaderView";
    static constexpr CGFloat height = 25;

    explicit MMCarSectionHeaderView(const std::string& reuseIdentifier = reuseId);
    void didCreate() override;

    std::shared_ptr<UIButton> button;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIView> backView;
    std::function<void()> callBack;

    virtual void makeButton();
    virtual void makeTitleLabel();
    virtual void makeBackView();
    // The clear button's action.
    void click();
};
