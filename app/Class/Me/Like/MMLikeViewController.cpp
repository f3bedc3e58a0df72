#include "app/Class/Me/Like/MMLikeViewController.h"

#include "app/Class/Me/Like/MMLikeTableView.h"
#include "app/Class/Me/Like/MMLikeTableViewCell.h"
#include "app/Class/Me/Like/MMLikeViewModel.h"
#include "app/Expand/PlainScreenInterface.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/UIBarButtonItem.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationItem.h"

MMLikeViewController::MMLikeViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMLikeViewModel>())
{
}

void MMLikeViewController::registerInterface()
{
    registerTableScreenInterface<MMLikeViewController, MMLikeTableView>(interfaceName);
    MMLikeTableViewCell::registerInterface();
}

void MMLikeViewController::setupUI() { setupNavigationItem(); }

void MMLikeViewController::setupNavigationItem()
{
    rightButton = UIButton::create(CGRect { 0, 0, 60, 44 });
    rightButton->setTitle("清空", UIControlState::Normal);
    rightButton->titleLabel()->setFont(UIFont::systemFont(15));
    navigationItem()->setRightBarButtonItem(UIBarButtonItem::createWithCustomView(rightButton));
}

void MMLikeViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("我的收藏");
    viewModel->vc = std::static_pointer_cast<MMLikeViewController>(sharedController());
    viewModel->setup();
    if (viewModel->isGuest()) {
        viewModel->loadGuestFavorites();
        return;
    }
    auto table = tableView.lock();
    if (auto header = table ? table->refreshHeader() : nullptr)
        header->beginRefreshing();
}
