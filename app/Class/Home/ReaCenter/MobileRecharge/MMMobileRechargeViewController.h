#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMMobileReaContentView;
class MMMobileRechargeViewModel;
class UIButton;

// The phone page of the recharge centre, "手机充值": the number with its region, the denominations
// with their sale prices, and "立即充值", which creates the phone-credit order and hands it to the
// cashier. The price list and the history are asked for as soon as the page is made.
class MMMobileRechargeViewController : public MMBaseViewController {
public:
    MMMobileRechargeViewController();

    const std::shared_ptr<MMMobileRechargeViewModel> vm;
    std::shared_ptr<MMMobileReaContentView> contentView;
    std::shared_ptr<UIButton> submitButton;

    virtual void makeSubmitButton();
    virtual void makeContentView();

    void setupUI() override;
    void viewDidLoad() override;
};
