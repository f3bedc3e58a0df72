#include "app/Class/Alert/OrderComplain/MMOrderComplainWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<MMOrderComplainWindow> MMOrderComplainWindow::show(std::function<void()> callBack, const std::string& orderNo)
{
    auto key = UIApplication::shared().keyWindow();
    auto root = key ? key->rootViewController() : nullptr;
    if (!root)
        return nullptr;
    auto window = UIView::make<MMOrderComplainWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callBack);
    window->orderNo = orderNo;
    window->numberLabel->setText("订单编号：" + orderNo);
    root->view()->addSubview(window);
    return window;
}

MMOrderComplainWindow::MMOrderComplainWindow(const CGRect& frame)
    : UIView(frame)
{
}

void MMOrderComplainWindow::didCreate()
{
    UIView::didCreate();
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    panel = UIView::create();
    panel->setBackgroundColor(UIColor::white());
    addSubview(panel);
    makeConstraints(panel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.height.equalTo(120);
    });
    auto title = addLabel(*panel, 16, kTextDarkColor());
    title->setText("投诉订单");
    numberLabel = addLabel(*panel, 14, kTextMediumColor());
    auto& number = numberLabel;
    makeConstraints(title, [](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.top.equalToSuperview().offset(30);
    });
    makeConstraints(number, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.top.equalTo(bottomOf(*title)).offset(15);
    });
}

void MMOrderComplainWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, panel))
        removeFromSuperview();
}
