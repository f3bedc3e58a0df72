#include "app/Class/Buy/MMProductSimilaViewController.h"

#include "app/Class/Buy/MMProductAccountTableViewCell.h"
#include "app/Class/Buy/MMProductSimilarTableView.h"
#include "app/Class/Buy/MMProductSimilarView.h"
#include "app/Class/Buy/MMProductSimilarViewModel.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

void MMProductSimilaViewController::registerInterfaces()
{
    MMProductSimilarView::registerInterface();
    MMProductAccountTableViewCell::registerInterface();
}

MMProductSimilaViewController::MMProductSimilaViewController()
    : viewModel(std::make_shared<MMProductSimilarViewModel>())
{
}

void MMProductSimilaViewController::setupUI()
{
    setupProductView();
    setupTableView();
}

void MMProductSimilaViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("找相似");
    viewModel->vc = std::static_pointer_cast<MMProductSimilaViewController>(sharedController());
    viewModel->setup();
}

void MMProductSimilaViewController::setupProductView()
{
    auto loaded = InterfaceRegistry::shared().load(MMProductSimilarView::interfaceName);
    const auto& objects = loaded.objects();
    auto card = objects.empty() ? nullptr : std::dynamic_pointer_cast<MMProductSimilarView>(objects.back());
    if (!card)
        return;
    prouctView = card;
    view()->addSubview(card);
    makeConstraints(card, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
    });
    if (auto tags = card->tagView.lock()) {
        std::weak_ptr<MMProductSimilarView> weakCard = card;
        tags->heightCallBack = [weakCard](CGFloat height) {
            auto shown = weakCard.lock();
            if (auto constraint = shown ? shown->tagHeight.lock() : nullptr)
                constraint->setConstant(height);
        };
    }
}

void MMProductSimilaViewController::setupTableView()
{
    tableView = UIView::make<MMProductSimilarTableView>(CGRectZero, UITableViewStyle::Plain);
    view()->addSubview(tableView);
    makeConstraints(tableView, [this](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        if (prouctView)
            make.top.equalTo(bottomOf(prouctView));
        else
            make.top.equalToSuperview();
    });
}
