#include "app/Class/Me/MyMoney/MMWDDetailViewController.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

void round(const std::weak_ptr<UIView>& view, CGFloat radius)
{
    if (auto shown = view.lock()) {
        shown->layer().setCornerRadius(radius);
        shown->setClipsToBounds(true);
    }
}

bool visible(const std::weak_ptr<UIView>& view)
{
    auto shown = view.lock();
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
    for (const auto& circle : { l1, l2, l3 })
        round(circle, 15);
    round(submitButton, 3);
    round(backView, 3);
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
    if (auto field = cardNo.lock())
        field->resignFirstResponder();
}

void MMWDDetailViewController::placeAmountsPanel()
{
    auto top = backViewTop.lock();
    if (!top)
        return;
    CGFloat offset = panelSpacing;
    if (visible(statusBackView))
        offset += statusPanelHeight + panelSpacing;
    else if (visible(cancelBackView))
        offset += cancelPanelHeight + panelSpacing;
    top->setConstant(offset);
}
