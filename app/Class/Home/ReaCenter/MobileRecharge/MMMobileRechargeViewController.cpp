/*
 * Builds the phone page. setupUI pins the form to the top and sides and leaves its height to the
 * form, then puts the submit button 20 points below it. viewDidLoad links the model to this
 * controller and has it bind the views. The model was made in the constructor, so its requests are
 * already out by then.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewController.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileReaContentView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionView.h"
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeViewModel.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMobileRechargeViewController::MMMobileRechargeViewController()
    : vm(MMMobileRechargeViewModel::create())
{
}

void MMMobileRechargeViewController::setupUI()
{
    makeContentView();
    makeSubmitButton();
}

void MMMobileRechargeViewController::makeContentView()
{
    contentView = UIView::make<MMMobileReaContentView>(CGRectZero);
    view()->addSubview(contentView);
    makeConstraints(contentView, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview();
        make.right.equalToSuperview();
    });
}

void MMMobileRechargeViewController::makeSubmitButton()
{
    submitButton = UIButton::create();
    submitButton->setBackgroundColor(kThemeBlueColor());
    submitButton->setTitle(std::string("立即充值"), UIControlState::Normal);
    submitButton->setTitleColor(UIColor::white(), UIControlState::Normal);
    submitButton->titleLabel()->setFont(UIFont::systemFont(15));
    submitButton->layer().setCornerRadius(3);
    submitButton->setClipsToBounds(true);
    view()->addSubview(submitButton);
    // The constraints read contentView, so makeContentView must run first, as setupUI orders it.
    makeConstraints(submitButton, [this](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(20);
        make.right.equalToSuperview().offset(-20);
        make.height.equalTo(45);
        make.top.equalTo(bottomOf(*contentView)).offset(20);
    });
}

void MMMobileRechargeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("手机充值"));
    // vc must be set before bindViews, which returns without binding while the link or the form is
    // missing.
    vm->vc = std::static_pointer_cast<MMMobileRechargeViewController>(sharedController());
    vm->bindViews();
    // The price list may have come back before the view existed: choose its first row now.
    auto grid = contentView ? contentView->collectionView : nullptr;
    // This does nothing when a row is already chosen or the list has not come back yet. Otherwise
    // the list's first row becomes the chosen one, as loadPriceList does when the form already
    // exists.
    if (grid && grid->selectPrice.value().isMissingOrNull() && !vm->data.value().isMissingOrNull())
        grid->selectPrice.accept(vm->data.value()[0]);
}
