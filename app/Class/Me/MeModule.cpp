/*
 * Registers, in one call, the interface files of the Me tab's rows and screens: the user info,
 * bought, sold and menu rows, the message centre's cell and list, favourites, settings, feedback
 * and the application and security screens. Each class registers its own file. The call must be
 * made before any of these are built from their interface files, for example by a table that
 * dequeues rows by interfaceName.
 */
#include "app/Class/Me/MeModule.h"

#include "app/Class/Me/Apply/Apply/MMAppleCertViewController.h"
#include "app/Class/Me/Apply/Apply/MMAppleContentView.h"
#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"
#include "app/Class/Me/Apply/Security/MMApplyZMViewController.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"
#include "app/Class/Me/Like/MMLikeViewController.h"
#include "app/Class/Me/Me/MMMeBuyTableViewCell.h"
#include "app/Class/Me/Me/MMMeSellTableViewCell.h"
#include "app/Class/Me/Me/MMMeTableViewCell.h"
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"
#include "app/Class/Me/Message/CateList/View/MMMessageTableViewCell.h"
#include "app/Class/Me/Message/MMMessageListViewController.h"
#include "app/Class/Me/Setting/MMSettingContentView.h"

void registerMeModule()
{
    MMMeUserInfoTableViewCell::registerInterface();
    MMMeBuyTableViewCell::registerInterface();
    MMMeSellTableViewCell::registerInterface();
    MMMeTableViewCell::registerInterface();
    MMMessageTableViewCell::registerInterface();
    MMMessageListViewController::registerInterface();
    MMLikeViewController::registerInterface();
    MMSettingContentView::registerInterface();
    KSMMFeedBackViewController::registerInterface();
    MMAppleContentView::registerInterface();
    MMAppleCertViewController::registerInterface();
    MMApplySecurittyResultViewController::registerInterface();
    MMAppleStartSecurViewController::registerInterface();
    MMApplyZMViewController::registerInterface();
}
