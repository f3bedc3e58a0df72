#pragma once

#include <memory>

#include "app/Class/Me/MyMoney/MMWDDetailViewModel.h"
#include "app/Expand/MMBaseViewController.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITextField;

// The withdrawal detail "提现详情": how far one withdrawal has got (three steps, the last its
// result), why it was cancelled or when it will be paid out, its amounts and fee, and for a
// withdrawal whose bank card was refused a form to enter the card again. Made with the plain
// initialiser, which loads the interface file "MMWDDetailViewController"; the opener gives the trade
// number to viewModel->tradeNo before showing it.
class MMWDDetailViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMWDDetailViewController";
    static constexpr CGFloat statusPanelHeight = 110;
    static constexpr CGFloat cancelPanelHeight = 80;
    static constexpr CGFloat panelSpacing = 10;

    MMWDDetailViewController();
    static void registerInterface();

    std::weak_ptr<UIView> statusBackView;
    std::weak_ptr<UILabel> l3;
    std::weak_ptr<UILabel> l1;
    std::weak_ptr<UILabel> l2;
    std::weak_ptr<UILabel> wdTimeLabel;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UIView> lineView;
    std::weak_ptr<UILabel> successTimeLabel;
    std::weak_ptr<UILabel> successStatusLabel;
    std::weak_ptr<UIView> cancelBackView;
    std::weak_ptr<UILabel> cancelTitleLabel;
    std::weak_ptr<UILabel> cancelDescLabel;
    std::weak_ptr<UIView> editBackView;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> oldInfoLabel;
    std::weak_ptr<UIButton> bandNameButton;
    std::weak_ptr<UITextField> cardNo;
    std::weak_ptr<UILabel> ewdMoneyLabel;
    std::weak_ptr<UILabel> emoneyLabel;
    std::weak_ptr<UILabel> esxLabel;
    std::weak_ptr<UILabel> eorderNoLabel;
    std::weak_ptr<UIView> ebackView;
    std::weak_ptr<UIButton> esubmitButton;
    std::weak_ptr<UILabel> bandNameLabel;
    std::weak_ptr<UILabel> wdMoneyLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> sjLabel;
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UIView> backView;
    std::weak_ptr<UIButton> submitButton;
    const std::shared_ptr<MMWDDetailViewModel> viewModel;

    // The amounts panel's top, which follows the panel shown above it.
    std::weak_ptr<NSLayoutConstraint> backViewTop;

    void setupUI() override;
    void viewDidLoad() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // Puts the amounts panel under whichever panel shows above it.
    void placeAmountsPanel();
};
