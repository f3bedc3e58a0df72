#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UILabel;

// A game-account goods row: title, area and server, price, and the goods' picture on a button that
// calls callBack. Built by the interface file "MMProductAccountTableViewCell".
class MMProductAccountTableViewCell : public UITableViewCell {
public:
    explicit MMProductAccountTableViewCell(const CGRect& frame = CGRectZero);

    std::function<void()> callBack;
    std::weak_ptr<UILabel> ptitleLabel;
    std::weak_ptr<UIButton> iconButton;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UILabel> priceLabel;

    const JSON& model() const { return model_; }
    // Fills the labels and loads the picture at once; a null row changes nothing.
    void setModel(const JSON& model);
    // The image button's action.
    void buttonClick();

    static constexpr const char* interfaceName = "MMProductAccountTableViewCell";
    static void registerInterface();

private:
    JSON model_ = JSON::null();
};
