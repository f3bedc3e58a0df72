#include "app/Class/Buy/MMAccountDetailViewController.h"

#include "app/Class/Buy/MMAccountDetailContentView.h"
#include "app/Class/Buy/MMAccountDetailFooterView.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/MMNoDataView.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The gap between the favourite button's image and its title.
constexpr CGFloat favoriteSpacing = 2;

} // namespace

void MMAccountDetailViewController::registerInterfaces()
{
    MMAccountDetailFooterView::registerInterface();
    MMAccountDetailContentView::registerInterface();
}

MMAccountDetailViewController::MMAccountDetailViewController()
    : viewModel(std::make_shared<MMAccountDetailViewModel>())
{
}

void MMAccountDetailViewController::setupUI()
{
    scrollView = UIScrollView::create();
    view()->addSubview(scrollView);
    makeConstraints(scrollView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    // The bottom bar lies over the scroll view's bottom; the content can scroll out from under it.
    scrollView->setContentInset({ 0, 0, footerHeight(), 0 });
    setupRightButton();
    setupNoBuyView();
    setupFooterView();
    setupContentView();
}

void MMAccountDetailViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle(screenTitle);
    viewModel->vc = std::static_pointer_cast<MMAccountDetailViewController>(sharedController());
    viewModel->bindView();
}

void MMAccountDetailViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    viewModel->loadCommodityInfo();
}

void MMAccountDetailViewController::setupFooterView()
{
    footerView = InterfaceRegistry::shared().load(MMAccountDetailFooterView::interfaceName).last<MMAccountDetailFooterView>();
    if (!footerView)
        return;
    addBottomBar(footerView);
    layoutFavoriteButton();
}

void MMAccountDetailViewController::layoutFavoriteButton()
{
    if (auto button = footerView ? footerView->linkeButton.lock() : nullptr)
        layoutImageAboveTitle(*button, MMAccountDetailFooterView::favoriteButtonSize, favoriteSpacing);
}

void MMAccountDetailViewController::setupContentView()
{
    contentView = InterfaceRegistry::shared().load(MMAccountDetailContentView::interfaceName).last<MMAccountDetailContentView>();
    if (!contentView)
        return;
    ScrollContentView::embed(*scrollView, contentView, kScreenWidth());
    if (auto tags = contentView->filterView.lock()) {
        std::weak_ptr<MMAccountDetailViewController> weakSelf
            = std::static_pointer_cast<MMAccountDetailViewController>(sharedController());
        tags->heightCallBack = [weakSelf](CGFloat height) {
            auto self = weakSelf.lock();
            auto constraint = self && self->contentView ? self->contentView->filterViewHeight.lock() : nullptr;
            if (constraint)
                constraint->setConstant(height);
        };
    }
    if (auto carousel = contentView->carouseView.lock())
        carousel->delegate = contentView;
    std::weak_ptr<MMAccountDetailViewModel> weakModel = viewModel;
    addNoDataView(MMNoDataView::create(CGRectZero, UIImage::named("nodata"), "获取失败,点击重试",
        [weakModel] {
            if (auto model = weakModel.lock())
                model->loadCommodityInfo();
        },
        "点击重试", false, 0));
}

void MMAccountDetailViewController::bindViewModel()
{
    std::weak_ptr<MMAccountDetailViewController> weakSelf
        = std::static_pointer_cast<MMAccountDetailViewController>(sharedController());
    rx::appSubscriptionBag().insert(viewModel->isLike.distinctUntilChanged().subscribeWeak(weakSelf,
        [](MMAccountDetailViewController& screen, const int& isLike) { screen.showFavoriteState(isLike); }));
}

void MMAccountDetailViewController::showFavoriteState(int isLike)
{
    auto button = footerView ? footerView->linkeButton.lock() : nullptr;
    if (!button)
        return;
    const bool liked = isLike >= 1;
    button->setTitle(liked ? "已收藏" : "收藏", UIControlState::Normal);
    button->setImage(UIImage::named(liked ? "p-like" : "p-nolike"), UIControlState::Normal);
    button->setTitleColor(liked ? kThemeBlueColor() : kTextMediumColor(), UIControlState::Normal);
    layoutFavoriteButton();
}

std::shared_ptr<UIView> MMAccountDetailViewController::bottomBar() const
{
    return footerView;
}
