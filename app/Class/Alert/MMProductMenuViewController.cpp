#include "app/Class/Alert/MMProductMenuViewController.h"

#include "app/Class/Alert/MMProductMenuButton.h"
#include "app/Expand/ButtonHelpers.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

struct MenuEntry {
    const char* title;
    const char* image;
    int tag;
    bool (*shown)(const JSON& product);
};

// The five actions in the order the panel shows them; the picture entry also needs a picture.
const MenuEntry menuEntries[] = {
    { "找相似", "product-like", 1, [](const JSON& p) { return p["isShowLike"].boolValue(); } },
    { "收藏", "product-fav", 2, [](const JSON& p) { return p["isShowFavorite"].boolValue(); } },
    { "加入购物车", "product-car", 3, [](const JSON& p) { return p["isShowCart"].boolValue(); } },
    { "查看大图", "product-look", 4,
        [](const JSON& p) { return p["isShowPicture"].boolValue() && !p["images"].stringValue().empty(); } },
    { "立即购买", "product-buy", 5, [](const JSON& p) { return p["isShowBuy"].boolValue(); } },
};

InterfaceRegistry::Objects buildMenuInterface(const std::shared_ptr<MMProductMenuViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto panel = UIView::create();
    panel->setBackgroundColor(UIColor(0, 0, 0, 0.75));
    auto stack = UIStackView::create();
    stack->setAxis(UILayoutConstraintAxis::Horizontal);
    stack->setDistribution(UIStackViewDistribution::FillEqually);
    stack->setAlignment(UIStackViewAlignment::Fill);
    root->addSubview(panel);
    panel->addSubview(stack);
    std::shared_ptr<NSLayoutConstraint> top;
    std::shared_ptr<NSLayoutConstraint> height;
    makeConstraints(panel, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        top = make.top.equalToSuperview().constraint();
        height = make.height.equalTo(0).constraint();
    });
    makeConstraints(stack, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    if (owner) {
        owner->setView(root);
        owner->backTop = top;
        owner->backHeight = height;
        owner->backView = panel;
        owner->stackView = stack;
    }
    return { root };
}

} // namespace

void MMProductMenuViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMProductMenuViewController>(interfaceName, buildMenuInterface);
}

MMProductMenuViewController::MMProductMenuViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMProductMenuViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::clear());
}

void MMProductMenuViewController::setMenuFrame(bool isAccountList, double top, double height)
{
    const double inset = isAccountList ? 10 : 0;
    if (auto constraint = backTop.lock())
        constraint->setConstant(top + inset);
    if (auto constraint = backHeight.lock())
        constraint->setConstant(height - inset);
}

void MMProductMenuViewController::setupButtons(const JSON& product)
{
    auto stack = stackView.lock();
    if (!stack)
        return;
    for (const auto& entry : menuEntries)
        if (entry.shown(product))
            stack->addArrangedSubview(makeMenuButton(entry.title, entry.image, entry.tag));
}

std::shared_ptr<UIButton> MMProductMenuViewController::makeMenuButton(const std::string& title,
    const std::string& imageName, int tag)
{
    auto maker = UIView::make<MMProductMenuButton>(CGRectZero);
    auto button = maker->button;
    button->setImage(UIImage::named(imageName), UIControlState::Normal);
    button->setTag(tag);
    button->setTitle(title, UIControlState::Normal);
    layoutImageAboveTitle(*button, { 80, 100 }, 10);
    std::weak_ptr<MMProductMenuViewController> weakSelf
        = std::static_pointer_cast<MMProductMenuViewController>(sharedController());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
        auto self = weakSelf.lock();
        auto tapped = dynamic_cast<UIButton*>(&sender);
        if (self && tapped)
            self->buttonClickWithButton(*tapped);
    });
    return button;
}

void MMProductMenuViewController::buttonClickWithButton(const UIButton& sender)
{
    if (callBack)
        callBack(sender.tag());
}

void MMProductMenuViewController::touchesBegan(const UITouchSet& touches, const UIEvent* event)
{
    auto panel = backView.lock();
    auto root = viewIfLoaded();
    if (touches.empty() || !panel || !root) {
        MMBaseViewController::touchesBegan(touches, event);
        return;
    }
    const CGPoint point = touches.front()->locationInView(root.get());
    if (!panel->frame().contains(point) && closeBack)
        closeBack();
}
