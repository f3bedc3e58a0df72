/*
 * Drives the withdrawal detail screen. Construction loads the interface file and creates the view
 * model. viewDidLoad hands the view model a weak reference to this controller and binds it.
 * setupUI rounds the three 30-point step circles by 15 points and softens the button and amounts
 * panel. placeAmountsPanel moves the amounts panel's top constraint below whichever upper panel is
 * visible.
 */
#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"

#include "app/Expand/ViewHelpers.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

bool visible(const std::weak_ptr<UIView>& view)
{
    auto shown = view.lock();
    // An expired view counts as not visible, the same as a hidden one.
    return shown && !shown->isHidden();
}

} // namespace

MMWDDetailViewController::MMWDDetailViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMWDDetailViewModel>())
{
}

void MMWDDetailViewController::setupUI()
{
    // A radius of 15 on the 30-point circles makes them fully round.
    for (const auto& circle : { l1, l2, l3 })
        roundCorners(circle, 15);
    roundCorners(submitButton, 3);
    roundCorners(backView, 3);
}

void MMWDDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("提现详情"));
    viewModel->vc = std::static_pointer_cast<MMWDDetailViewController>(sharedController());
    viewModel->bind();
}

void MMWDDetailViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // Tapping outside the field closes the card number keyboard.
    if (auto field = cardNo.lock())
        field->resignFirstResponder();
}

void MMWDDetailViewController::placeAmountsPanel()
{
    auto top = backViewTop.lock();
    if (!top)
        return;
    // The status panel wins over the cancel panel. Status shown gives 10+110+10 = 130, cancel only
    // gives 10+80+10 = 100, and neither gives 10.
    CGFloat offset = panelSpacing;
    if (visible(statusBackView))
        offset += statusPanelHeight + panelSpacing;
    else if (visible(cancelBackView))
        offset += cancelPanelHeight + panelSpacing;
    top->setConstant(offset);
}
