#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UIButton;
class UIImageView;
class UILabel;

// One of the seller's listings as a card: business-type tag, title and status, the picture with
// the price, "game\area\server" and the number of pieces, and along the bottom the action buttons
// the server allows for this listing (from the right: 查看交易中的订单, 修改 or 修改价格, 重新编辑, 下架,
// 删除, 上架). In edit mode a check shows on the picture. The row reports its buttons through its
// callbacks only. Built by the interface file "MMReleaseTableViewCell" (also its reuse identifier).
class MMReleaseTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "MMReleaseTableViewCell";
    static void registerInterface();
    static constexpr CGFloat rowHeight = 190;

    // The button tags; an operation's type is its tag − 100.
    enum ButtonTag {
        putOnSaleTag = 101,
        takeOffSaleTag = 102,
        deleteTag = 103,
        modifyTag = 104,
        tradingOrdersTag = 105,
        editAgainTag = 112,
    };

    explicit MMReleaseTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> goodTypeLabel;
    // (row, operation type 1 put on sale, 2 take off sale, 3 delete).
    std::function<void(const JSON& row, int type)> operCallBack;
    std::function<void(const JSON& row)> lookCallBack;
    std::function<void(const JSON& row)> editCallBack;
    std::function<void(const JSON& row)> reEditCallBack;
    JSON model = JSON::null();
    std::weak_ptr<UIImageView> chooseImage;
    std::weak_ptr<UIImageView> goodImageView;
    std::weak_ptr<UILabel> statusLabel;
    std::weak_ptr<UILabel> orderTitleLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> areaLabel;
    std::weak_ptr<UILabel> numberLabel;
    // Holds the action buttons and nothing else.
    std::weak_ptr<UIView> backView;

    // Shows `model` (nothing for null) and rebuilds its buttons.
    virtual void setupData();
    virtual void setupButtons();
    virtual void makeButton(int tag, const std::string& title, const UIColor& colour, CGFloat offset, CGFloat width);
    virtual void buttonClickWithButton(const UIButton& button);
    // A reused card keeps nothing of its earlier listing: no buttons, and the placeholder picture
    // until its new listing's picture arrives.
    void prepareForReuse() override;

    // The "game\area\server" text of a row.
    static std::string placeText(const JSON& row);
    // The business-type tag of a row: "账号" (5), "担保" (4), "寄售" (3), none otherwise.
    static const char* businessTypeTag(std::int64_t businessType);
};
