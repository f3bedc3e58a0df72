/*
 * Builds the QQ or WeChat sign-up screen from its interface file, with a model created together
 * with it. viewDidLoad links that model back to the screen, binds it, then asks the server whether
 * an image code is needed.
 */
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewController.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Regist/Three/Controller/MMThreeRegistViewModel.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITextField.h"

MMThreeRegistViewController::MMThreeRegistViewController()
    : RegistScreen(std::string(interfaceName))
    , viewModel(MMThreeRegistViewModel::create())
{
}

void MMThreeRegistViewController::setupTextFields()
{
    setFieldMargins({ phoneTextField.lock(), smsVerTextField.lock(), verImageTextField.lock() }, 8);
    if (auto picture = userImageView.lock()) {
        // The interface file makes the picture 60 by 60, so a radius of 30 turns it into a circle.
        picture->layer().setCornerRadius(30);
        picture->setClipsToBounds(true);
    }
    roundFormButton(registButton.lock());
}

void MMThreeRegistViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("注册");
    // vc must be set before bind(), since bind and every later step reach the fields only through
    // it. The image-code request comes last, after the row is bound.
    viewModel->vc = std::static_pointer_cast<MMThreeRegistViewController>(sharedController());
    viewModel->bind();
    viewModel->requestNeedCode();
}

RegistFormViewModel& MMThreeRegistViewController::formModel() const
{
    return *viewModel;
}
