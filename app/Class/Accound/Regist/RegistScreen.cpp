/*
 * Shared behaviour of the two registration screens: setupUI installs the "登录" bar button before
 * letting the subclass style its fields, and the bar button and backLogin hand off to the
 * subclass's form model. The agreement link opens the agreement page.
 */
#include "app/Class/Accound/Regist/RegistScreen.h"

#include "app/Class/Accound/AccountFormStyle.h"
#include "app/Class/Accound/Protocol/MMProtocalViewController.h"
#include "app/Class/Accound/Regist/RegistFormViewModel.h"
#include "app/Class/Accound/ScreenActions.h"
#include "app/Class/Accound/ScreenFeedback.h"
#include "platform/ui/UIButton.h"

RegistScreen::RegistScreen(std::optional<std::string> nibName)
    : MMBaseViewController(std::move(nibName))
{
}

void RegistScreen::setupUI()
{
    setupRightButton();
    setupTextFields();
}

void RegistScreen::setupRightButton()
{
    rightButton = installRightBarTextButton(*this, "登录");
    // The button holds the screen weakly through connectAction. backLogin is virtual, so a
    // subclass's override is what a tap runs.
    connectAction(rightButton, std::static_pointer_cast<RegistScreen>(sharedController()), &RegistScreen::backLogin);
}

void RegistScreen::backLogin()
{
    formModel().backLogin();
}

void RegistScreen::protocalClick()
{
    show(MMProtocalViewController::agreementPage(), nullptr);
}

void RegistScreen::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void RegistScreen::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    endEditingOn(sharedController());
    MMBaseViewController::touchesBegan(touches, event);
}
