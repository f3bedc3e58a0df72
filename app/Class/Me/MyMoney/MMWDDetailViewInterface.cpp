// The interface file "MMWDDetailViewController": the three steps, the cancellation panel, the card
// re-entry panels with their button, and the amounts panel with the fund records button.
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"

#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The controller rounds the circles with half this side, 15.
constexpr CGFloat circleSide = 30;

// The views of one step. column is kept so the next step can chain its left edge and width to it.
struct Step {
    std::shared_ptr<UIView> column;
    std::shared_ptr<UILabel> circle;
    std::shared_ptr<UILabel> caption;
    std::shared_ptr<UILabel> time;
};

// One of the three steps: a numbered circle, its caption and a time under it, in a third of the
// panel's width.
Step addStep(UIView& panel, int number, const std::string& caption, const std::shared_ptr<UIView>& previous)
{
    Step step;
    step.column = UIView::create();
    panel.addSubview(step.column);
    makeConstraints(step.column, [&](ConstraintMaker& make) {
        make.verticalEdges.equalToSuperview();
        // Each later column starts at the previous one's right edge and matches its width; with
        // step 3 pinned to the right, the three columns split the panel equally.
        if (previous) {
            make.left.equalTo(rightOf(previous));
            make.width.equalTo(previous);
        } else {
            make.left.equalToSuperview();
        }
        if (number == 3)
            make.right.equalToSuperview();
    });
    step.circle = addLabel(*step.column, 15, UIColor::white());
    step.circle->setText(std::to_string(number));
    step.circle->setTextAlignment(NSTextAlignment::Center);
    step.circle->setBackgroundColor(kThemeBlueColor());
    makeConstraints(step.circle, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { circleSide, circleSide });
    });
    step.caption = addLabel(*step.column, 14, kThemeBlueColor());
    step.caption->setText(caption);
    makeConstraints(step.caption, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(step.circle)).offset(8);
        make.centerX.equalToSuperview();
    });
    step.time = addLabel(*step.column, 11, kTextLightColor());
    step.time->setTextAlignment(NSTextAlignment::Center);
    // Two lines allow a time that doesn't fit in the column's width.
    step.time->setNumberOfLines(2);
    makeConstraints(step.time, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(step.caption)).offset(4);
        make.left.equalToSuperview().offset(4);
        make.right.equalToSuperview().offset(-4);
    });
    return step;
}

// The line between two circles.
std::shared_ptr<UIView> addStepLine(UIView& panel, const Step& from, const Step& to, const UIColor& colour)
{
    auto line = UIView::create();
    line->setBackgroundColor(colour);
    panel.addSubview(line);
    makeConstraints(line, [&](ConstraintMaker& make) {
        // The line fills the gap between two circles, leaving 6 points at each end, and runs
        // through the middle of the first circle.
        make.left.equalTo(rightOf(from.circle)).offset(6);
        make.right.equalTo(leftOf(to.circle)).offset(-6);
        make.centerY.equalTo(from.circle);
        make.height.equalTo(2);
    });
    return line;
}

struct Amounts {
    std::shared_ptr<UILabel> withdrawn;
    std::shared_ptr<UILabel> received;
    std::shared_ptr<UILabel> fee;
    std::shared_ptr<UILabel> tradeNo;
};

// The rows of withdrawn amount, received amount, fee and trade number, the last closing the panel.
Amounts addAmountRows(UIView& panel, const std::shared_ptr<UIView>& above)
{
    Amounts amounts;
    auto row = addWalletRow(panel, "提现金额", above);
    amounts.withdrawn = addRowValue(*row);
    row = addWalletRow(panel, "到账金额", row);
    amounts.received = addRowValue(*row);
    row = addWalletRow(panel, "手续费", row);
    amounts.fee = addRowValue(*row);
    // true marks this row as the one that closes the panel.
    row = addWalletRow(panel, "交易号", row, true);
    amounts.tradeNo = addRowValue(*row);
    return amounts;
}

InterfaceRegistry::Objects buildDetail(const std::shared_ptr<MMWDDetailViewController>& owner)
{
    using Screen = MMWDDetailViewController;
    // The root takes the main screen's bounds as its starting frame.
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());

    // The steps panel is placed with the same spacing and height constants that placeAmountsPanel
    // adds.
    auto steps = addWalletPanel(*root, nullptr, Screen::panelSpacing, Screen::statusPanelHeight);
    const Step applied = addStep(*steps, 1, "提交申请", nullptr);
    const Step handling = addStep(*steps, 2, "处理中", applied.column);
    const Step result = addStep(*steps, 3, "提现成功", handling.column);
    // The first line is in theme blue and the second in separator grey; only the second is
    // returned and later stored as lineView.
    addStepLine(*steps, applied, handling, kThemeBlueColor());
    auto resultLine = addStepLine(*steps, handling, result, kSeparatorGrayColor());

    // The cancel panel starts hidden, placed with the same constants as the steps panel; its
    // 80-point height is the one placeAmountsPanel adds when it shows.
    auto cancel = addWalletPanel(*root, nullptr, Screen::panelSpacing, Screen::cancelPanelHeight);
    cancel->setHidden(true);
    auto cancelTitle = addLabel(*cancel, 15, kTextDarkColor());
    cancelTitle->setFont(UIFont::boldSystemFont(15));
    makeConstraints(cancelTitle, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(15);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
    });
    auto cancelDescription = addLabel(*cancel, 13, kTextMediumColor());
    cancelDescription->setNumberOfLines(2);
    makeConstraints(cancelDescription, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(cancelTitle)).offset(8);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
    });

    auto edit = addWalletPanel(*root, nullptr, Screen::panelSpacing, 0);
    edit->setHidden(true);
    auto row = addWalletRow(*edit, "姓名", nullptr);
    auto name = addRowValue(*row);
    row = addWalletRow(*edit, "原银行卡", row);
    auto oldCard = addRowValue(*row);
    oldCard->setFont(UIFont::systemFont(13));
    row = addWalletRow(*edit, "开户银行", row);
    auto bank = addRowChoiceButton(*row, "请选择开户银行");
    row = addWalletRow(*edit, "银行卡号", row, true);
    auto card = addRowField(*row, "请输入新的银行卡号");
    card->setKeyboardType(UIKeyboardType::NumberPad);
    // The amounts panel for re-entry sits under the edit panel and starts hidden like it, as does
    // the resubmit button under it.
    auto editAmountsPanel = addWalletPanel(*root, edit, Screen::panelSpacing, 0);
    editAmountsPanel->setHidden(true);
    const Amounts editAmounts = addAmountRows(*editAmountsPanel, nullptr);
    auto resubmit = addWalletButton(*root, "重新提交", editAmountsPanel);
    resubmit->setHidden(true);

    auto amountsPanel = UIView::create();
    amountsPanel->setBackgroundColor(UIColor::white());
    root->addSubview(amountsPanel);
    std::shared_ptr<NSLayoutConstraint> amountsTop;
    makeConstraints(amountsPanel, [&](ConstraintMaker& make) {
        // The starting offset is 2·10+110 = 130, the value placeAmountsPanel gives while the steps
        // panel shows. The constraint is kept as backViewTop so that method can change it.
        amountsTop = make.top.equalToSuperview()
                         .offset(2 * Screen::panelSpacing + Screen::statusPanelHeight)
                         .constraint();
        make.horizontalEdges.equalToSuperview();
    });
    // The bank row comes first; the four amount rows chain under it.
    row = addWalletRow(*amountsPanel, "提现银行", nullptr);
    auto bankName = addRowValue(*row);
    const Amounts amounts = addAmountRows(*amountsPanel, row);
    // The fund records button is placed under the amounts panel and is kept as submitButton.
    auto records = addWalletButton(*root, "查看资金明细", amountsPanel);

    // Without an owner, only the root is returned and no outlets are filled.
    if (owner) {
        // The root becomes the controller's view, and each piece is stored as a weak reference;
        // the view tree keeps them alive.
        owner->setView(root);
        owner->statusBackView = steps;
        owner->l1 = applied.circle;
        owner->l2 = handling.circle;
        owner->l3 = result.circle;
        owner->timeLabel = applied.time;
        owner->wdTimeLabel = handling.time;
        owner->successTimeLabel = result.time;
        owner->successStatusLabel = result.caption;
        owner->lineView = resultLine;
        owner->cancelBackView = cancel;
        owner->cancelTitleLabel = cancelTitle;
        owner->cancelDescLabel = cancelDescription;
        owner->editBackView = edit;
        owner->nameLabel = name;
        owner->oldInfoLabel = oldCard;
        owner->bandNameButton = bank;
        owner->cardNo = card;
        owner->ebackView = editAmountsPanel;
        owner->ewdMoneyLabel = editAmounts.withdrawn;
        owner->emoneyLabel = editAmounts.received;
        owner->esxLabel = editAmounts.fee;
        owner->eorderNoLabel = editAmounts.tradeNo;
        owner->esubmitButton = resubmit;
        owner->backView = amountsPanel;
        owner->backViewTop = amountsTop;
        owner->bandNameLabel = bankName;
        owner->wdMoneyLabel = amounts.withdrawn;
        owner->moneyLabel = amounts.received;
        owner->sjLabel = amounts.fee;
        owner->orderNoLabel = amounts.tradeNo;
        owner->submitButton = records;
    }
    return { root };
}

} // namespace

void MMWDDetailViewController::registerInterface()
{
    // Registered as an owned interface, so the builder receives the controller that loads it and
    // fills its outlets.
    InterfaceRegistry::shared().registerOwnedInterface<MMWDDetailViewController>(interfaceName, buildDetail);
}
