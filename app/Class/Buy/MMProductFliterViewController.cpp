#include "app/Class/Buy/MMProductFliterViewController.h"

#include "app/Class/Buy/MMProductFliterCollectionView.h"
#include "app/Class/Buy/MMProductFliterFlowLayout.h"
#include "app/Class/Buy/MMProductFliterViewModel.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonBarHeight = 49;

std::shared_ptr<UIButton> makeBarButton(const char* title, const UIColor& background, const UIColor& textColor)
{
    auto button = UIButton::create();
    button->setTitle(std::string(title), UIControlState::Normal);
    button->setTitleColor(textColor, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(16));
    button->setBackgroundColor(background);
    return button;
}

InterfaceRegistry::Objects buildFilterInterface(const std::shared_ptr<MMProductFliterViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(UIColor::white());
    auto panel = UIView::make<MMProductFliterCollectionView>(CGRectZero, std::make_shared<MMProductFliterFlowLayout>());
    panel->setBackgroundColor(UIColor::white());
    root->addSubview(panel);
    auto reset = makeBarButton("重置", UIColor::white(), kTextDarkColor());
    reset->layer().setBorderWidth(0.5);
    reset->layer().setBorderColor(kSeparatorGrayColor());
    auto done = makeBarButton("确定", kThemeBlueColor(), UIColor::white());
    root->addSubview(reset);
    root->addSubview(done);
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalTo(topOf(*reset));
    });
    makeConstraints(reset, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonBarHeight);
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*reset));
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(buttonBarHeight);
        make.width.equalTo(reset);
    });
    if (owner) {
        owner->setView(root);
        owner->collectionView = panel;
        owner->resetButton = reset;
        owner->doneButton = done;
    }
    return { root };
}

} // namespace

MMProductFliterViewController::MMProductFliterViewController()
    : MMBaseViewController(std::string(interfaceName))
    , viewModel(std::make_shared<MMProductFliterViewModel>())
{
}

std::shared_ptr<MMProductFliterViewController> MMProductFliterViewController::create()
{
    return std::make_shared<MMProductFliterViewController>();
}

void MMProductFliterViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMProductFliterViewController>(interfaceName,
        buildFilterInterface);
}

void MMProductFliterViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(std::string("筛选"));
    viewModel->vc = std::static_pointer_cast<MMProductFliterViewController>(sharedController());
    viewModel->setup();
    auto panel = collectionView.lock();
    if (!panel)
        return;
    panel->b = viewModel->b;
    if (viewModel->sxData)
        panel->sxData = *viewModel->sxData;
    if (viewModel->selectedFliter)
        panel->selectedFliter = *viewModel->selectedFliter;
    panel->gameTypeId = viewModel->gameTypeId.value();
    panel->reloadData();
}

void MMProductFliterViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}
