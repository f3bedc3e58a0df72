#include "app/Class/Me/Message/MMMessageListViewController.h"

#include "app/Class/Me/Message/MMMessageListTableView.h"
#include "app/Class/Me/Message/MMMessageListTableViewCell.h"
#include "app/Class/Me/Message/MMMessageListViewModel.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMessageListViewController::MMMessageListViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMMessageListViewModel>())
{
}

void MMMessageListViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMMessageListViewController>(interfaceName,
        [](const std::shared_ptr<MMMessageListViewController>& owner) -> InterfaceRegistry::Objects {
            auto root = UIView::create(UIScreen::main().bounds());
            auto table = UIView::make<MMMessageListTableView>();
            root->addSubview(table);
            makeConstraints(table, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
            if (owner) {
                owner->setView(root);
                owner->tableView = table;
            }
            return { root };
        });
    MMMessageListTableViewCell::registerInterface();
}

void MMMessageListViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("站内信");
    viewModel->vc = std::static_pointer_cast<MMMessageListViewController>(sharedController());
    viewModel->setup();
}
