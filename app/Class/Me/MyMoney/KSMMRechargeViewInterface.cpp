// The interface file "KSMMRechargeViewController": the amount field, the six presets in a grid and
// the two payment rows.
#include "app/Class/Me/MyMoney/KSMMRechargeViewController.h"

#include <vector>

#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Presets are 40 points tall with 10 points between them, above them and between columns, three to
// a row, so the six amounts make two rows.
constexpr CGFloat presetHeight = 40;
constexpr CGFloat presetSpacing = 10;
constexpr std::size_t presetColumns = 3;

std::shared_ptr<UIButton> makePreset(int amount)
{
    auto button = UIButton::create();
    // The tag carries the amount in yuan, and buttonClick reads it back as the chosen amount.
    button->setTag(amount);
    button->setTitle(std::to_string(amount) + "元", UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    // Disabled is the selected state, because buttonClick disables the chosen preset, so this
    // white title sits on the blue fill.
    button->setTitleColor(UIColor::white(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setBackgroundColor(UIColor::white());
    return button;
}

// A payment row: the service's mark, its name and an arrow; it clips, so it can fold to nothing.
std::shared_ptr<UIView> addPaymentRow(UIView& panel, const std::string& image, const std::string& name,
    const std::shared_ptr<UIView>& above)
{
    auto row = UIView::create();
    // Clipping lets viewWillAppear fold the WeChat row to height 0 without its icon and labels
    // still showing.
    row->setClipsToBounds(true);
    panel.addSubview(row);
    // With no row above, the row starts at the panel's top; otherwise it starts right under that
    // row. The caller sets the height.
    makeConstraints(row, [&](ConstraintMaker& make) {
        if (above)
            make.top.equalTo(bottomOf(above));
        else
            make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
    });
    auto icon = addRowIcon(*row, 26);
    icon->setImage(UIImage::named(image));
    auto title = addLabel(*row, 15, kTextDarkColor());
    title->setText(name);
    makeConstraints(title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(icon)).offset(12);
        make.centerY.equalToSuperview();
    });
    auto arrow = addLabel(*row, 15, kTextLightColor());
    arrow->setText("›");
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-kWalletInset);
        make.centerY.equalToSuperview();
    });
    addBottomSeparator(*row);
    return row;
}

InterfaceRegistry::Objects buildRechargeForm(const std::shared_ptr<KSMMRechargeViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());

    auto amountPanel = addWalletPanel(*root, nullptr, 10, 0);
    auto amountRow = addWalletRow(*amountPanel, "充值金额", nullptr, true);
    auto field = addRowField(*amountRow, "请输入充值金额");
    field->setKeyboardType(UIKeyboardType::DecimalPad);

    auto presetCaption = addWalletCaption(*root, "选择充值金额", amountPanel);
    // The panel height is two rows plus three gaps: 2 × 40 + 3 × 10 = 110 points.
    auto presetPanel = addWalletPanel(*root, presetCaption, 10, 2 * presetHeight + 3 * presetSpacing);
    // The amounts are in ascending order, and the owner mapping below takes the presets in this
    // order, so index 4 is 500 and index 5 is 1000.
    const std::vector<int> amounts { 5, 10, 50, 100, 500, 1000 };
    std::vector<std::shared_ptr<UIButton>> presets;
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        auto button = makePreset(amounts[index]);
        presetPanel->addSubview(button);
        const auto column = index % presetColumns;
        const auto line = static_cast<CGFloat>(index / presetColumns);
        // Three equal columns between the side insets, the spacing between them.
        makeConstraints(button, [&](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(presetSpacing + line * (presetHeight + presetSpacing));
            make.height.equalTo(presetHeight);
            // Columns 1 and 2 copy the previous button's width, and the last column is pinned to
            // the right inset, so each button is (panel width − 2 × kWalletInset − 20) / 3 wide.
            // presets.back() is still the previous button because push_back comes after these
            // constraints.
            if (column == 0) {
                make.left.equalToSuperview().offset(kWalletInset);
            } else {
                make.left.equalTo(rightOf(presets.back())).offset(presetSpacing);
                make.width.equalTo(presets.back());
            }
            if (column == presetColumns - 1)
                make.right.equalToSuperview().offset(-kWalletInset);
        });
        presets.push_back(button);
    }

    auto payCaption = addWalletCaption(*root, "选择支付方式", presetPanel);
    auto payPanel = addWalletPanel(*root, payCaption, 10, 0);
    auto weChatRow = addPaymentRow(*payPanel, "pay-wechat", "微信支付", nullptr);
    std::shared_ptr<NSLayoutConstraint> weChatHeight;
    makeConstraints(weChatRow, [&](ConstraintMaker& make) {
        // The height constraint is kept so the screen can set it to 0 when WeChat is switched off.
        weChatHeight = make.height.equalTo(KSMMRechargeViewController::weChatRowHeight).constraint();
    });
    auto alipayRow = addPaymentRow(*payPanel, "pay-alipay", "支付宝支付", weChatRow);
    makeConstraints(alipayRow, [](ConstraintMaker& make) {
        // The Alipay row has a fixed height and its bottom closes the panel, so the panel ends at
        // the last row whatever the WeChat row's height.
        make.height.equalTo(KSMMRechargeViewController::weChatRowHeight);
        make.bottom.equalToSuperview();
    });

    // Without an owner, the views are built but nothing is stored or wired.
    if (owner) {
        owner->setView(root);
        owner->textField = field;
        owner->b5 = presets[0];
        owner->b10 = presets[1];
        owner->b50 = presets[2];
        owner->b100 = presets[3];
        owner->b500 = presets[4];
        owner->b1000 = presets[5];
        owner->wxpayView = weChatRow;
        owner->alipayView = alipayRow;
        owner->wxViewHeight = weChatHeight;
        const std::weak_ptr<KSMMRechargeViewController> weakOwner = owner;
        for (const auto& button : presets) {
            // Each preset holds the screen weakly; the sender is the preset itself, so the cast to
            // UIButton holds.
            button->addTarget(UIControlEvents::TouchUpInside, [weakOwner](UIControl& sender) {
                if (auto screen = weakOwner.lock())
                    screen->buttonClick(static_cast<UIButton&>(sender));
            });
        }
    }
    return { root };
}

} // namespace

void KSMMRechargeViewController::registerInterface()
{
    // Registers the builder under the same name the constructor passes, so creating the screen
    // builds this form and hands it the new controller.
    InterfaceRegistry::shared().registerOwnedInterface<KSMMRechargeViewController>(interfaceName, buildRechargeForm);
}
