#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"

class NSLayoutConstraint;
class UIButton;
class UIStackView;

// The page of the product action menu: a dark panel laid over the pressed row with a row of up to
// five buttons (找相似 1, 收藏 2, 加入购物车 3, 查看大图 4, 立即购买 5). A button reports its tag
// through callBack; a touch outside the panel calls closeBack. Its view comes from the interface
// file "MMProductMenuViewController" and is clear around the panel.
class MMProductMenuViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMProductMenuViewController";
    static void registerInterface();

    MMProductMenuViewController();

    std::function<void(int tag)> callBack;
    std::function<void()> closeBack;
    std::weak_ptr<NSLayoutConstraint> backTop;
    std::weak_ptr<NSLayoutConstraint> backHeight;
    std::weak_ptr<UIView> backView;
    std::weak_ptr<UIStackView> stackView;

    // The panel over the row: game-account rows leave 10 points of the row uncovered at the top.
    void setMenuFrame(bool isAccountList, double top, double height);
    // One button for each action the product allows, always in the order of the tags.
    virtual void setupButtons(const JSON& product);
    std::shared_ptr<UIButton> makeMenuButton(const std::string& title, const std::string& imageName, int tag);
    void buttonClickWithButton(const UIButton& sender);

    void viewDidLoad() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
};
