/*
 * Builds and drives the result page of the identity certification. `buildResultPage` lays out
 * three full-page groups (passed, checking, refused), all hidden, and wires their buttons to the
 * page. `viewDidLoad` subscribes to `data`, and `applyState` then shows exactly one group for each
 * known state. The buttons act through the hosting screen `vc`: they go back, push a fresh start
 * page filled from `bindInfo`, or lead to selling.
 */
#include "app/Class/Me/Apply/Security/MMApplySecurittyResultViewController.h"

#include "app/Class/Me/Apply/Apply/LeadToSelling.h"
#include "app/Class/Me/Apply/Security/MMAppleStartSecurViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewController.h"
#include "app/Class/Me/Apply/Security/MMZMSecurityViewModel.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// The parts of one group that the page keeps: the view to show or hide, the two labels that the
// refused state rewrites, and the button to wire.
struct ResultGroup {
    std::shared_ptr<UIView> view;
    std::shared_ptr<UILabel> title;
    std::shared_ptr<UILabel> detail;
    std::shared_ptr<UIButton> button;
};

// Centred, with zero lines so that long server texts wrap instead of being cut. The label is
// already added to `parent` on return, so callers only constrain it.
std::shared_ptr<UILabel> addCentredLabel(UIView& parent, CGFloat fontSize, const UIColor& colour)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(fontSize));
    label->setTextColor(colour);
    label->setTextAlignment(NSTextAlignment::Center);
    label->setNumberOfLines(0);
    parent.addSubview(label);
    return label;
}

// A hidden group filling the page: a picture, a title, a line of detail and a button under them.
ResultGroup addGroup(UIView& root, const std::string& picture, const std::string& title, const std::string& detail,
    const std::string& buttonTitle)
{
    // Each group is stacked top to bottom: picture 60 below the top, title 20 under the picture,
    // detail 10 under the title, and a 45-high button 40 under the detail. The labels keep a
    // margin of 30 and the button a margin of 15.
    ResultGroup group;
    group.view = UIView::create();
    group.view->setBackgroundColor(kBackgroundGrayColor());
    // It starts hidden, so nothing shows until `applyState` picks a group; all three overlap
    // because each fills `root`.
    group.view->setHidden(true);
    root.addSubview(group.view);
    makeConstraints(group.view, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });

    auto image = UIImageView::create(UIImage::named(picture));
    group.view->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(60);
        make.centerX.equalToSuperview();
        make.size.equalTo(CGSize { 80, 80 });
    });
    group.title = addCentredLabel(*group.view, 17, kTextDarkColor());
    group.title->setText(title);
    makeConstraints(group.title, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(image)).offset(20);
        make.left.equalToSuperview().offset(30);
        make.right.equalToSuperview().offset(-30);
    });
    group.detail = addCentredLabel(*group.view, 14, kTextMediumColor());
    group.detail->setText(detail);
    makeConstraints(group.detail, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(group.title)).offset(10);
        make.left.equalToSuperview().offset(30);
        make.right.equalToSuperview().offset(-30);
    });
    group.button = UIButton::create();
    group.button->setTitle(buttonTitle, UIControlState::Normal);
    group.button->setTitleColor(UIColor::white(), UIControlState::Normal);
    group.button->titleLabel()->setFont(UIFont::systemFont(16));
    group.button->setBackgroundColor(kThemeBlueColor());
    group.view->addSubview(group.button);
    makeConstraints(group.button, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(group.detail)).offset(40);
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.height.equalTo(45);
    });
    return group;
}

// `action` is a pointer to a member function taking no arguments. The weak capture keeps the
// button's closure from holding the page alive, and a tap after the page is gone does nothing.
template <class Action>
void connect(const std::shared_ptr<UIButton>& button, const std::shared_ptr<MMApplySecurittyResultViewController>& owner,
    Action action)
{
    std::weak_ptr<MMApplySecurittyResultViewController> weakOwner = owner;
    button->addTarget(UIControlEvents::TouchUpInside, [weakOwner, action] {
        if (auto page = weakOwner.lock())
            ((*page).*action)();
    });
}

InterfaceRegistry::Objects buildResultPage(const std::shared_ptr<MMApplySecurittyResultViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    root->setBackgroundColor(kBackgroundGrayColor());
    auto passed = addGroup(*root, "cert_passed", "恭喜您，实名认证已通过", "现在可以发布商品，开始您的交易", "去发布商品");
    auto checking = addGroup(*root, "cert_checking", "实名认证审核中", "我们将尽快完成审核，请耐心等待", "我知道了");
    // The refused group gets empty texts here; `applyState` fills them from the server's reply.
    auto refused = addGroup(*root, "cert_refused", "", "", "重新认证");
    // With no owner, only the view tree is built and no button is wired.
    if (owner) {
        owner->setView(root);
        owner->checkoutedBackView = passed.view;
        owner->releaseGoodButton = passed.button;
        owner->checkoutingBackView = checking.view;
        owner->lookCheckButton = checking.button;
        owner->checkoutErrorBackView = refused.view;
        owner->errorTitleLabel = refused.title;
        owner->errorDesLabel = refused.detail;
        owner->resetCheckoutButton = refused.button;
        connect(passed.button, owner, &MMApplySecurittyResultViewController::releseeClick);
        connect(checking.button, owner, &MMApplySecurittyResultViewController::lookClick);
        connect(refused.button, owner, &MMApplySecurittyResultViewController::resetClick);
    }
    return { root };
}

// A group whose view is already gone is skipped.
void setShown(const std::weak_ptr<UIView>& group, bool shown)
{
    if (auto view = group.lock())
        view->setHidden(!shown);
}

} // namespace

MMApplySecurittyResultViewController::MMApplySecurittyResultViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void MMApplySecurittyResultViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMApplySecurittyResultViewController>(interfaceName, buildResultPage);
}

void MMApplySecurittyResultViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("实名认证");
    // These buttons come from the interface file, so rounding must wait until the view is loaded.
    for (const auto& button : { lookCheckButton, releaseGoodButton, resetCheckoutButton })
        roundCorners(button, 3);
    std::weak_ptr<MMApplySecurittyResultViewController> weakSelf
        = std::static_pointer_cast<MMApplySecurittyResultViewController>(sharedController());
    // The subscription lives in `bag_` and so lasts as long as the page. The weak capture avoids a
    // cycle between the page and its own relay.
    bag_.insert(data.subscribe([weakSelf](const JSON& state) {
        if (auto self = weakSelf.lock())
            self->applyState(state);
    }));
}

void MMApplySecurittyResultViewController::applyState(const JSON& state)
{
    // The order here fixes each group's index: checking is 0, passed is 1 and refused is 2.
    const std::weak_ptr<UIView> groups[] = { checkoutingBackView, checkoutedBackView, checkoutErrorBackView };
    int shownGroup = 0;
    // Example: a state of passed sets `shownGroup` to 1, so `checkoutedBackView` is shown and the
    // other two are hidden.
    switch (state["state"].intValue()) {
    case MMZMSecurityViewModel::checking:
        shownGroup = 0;
        break;
    case MMZMSecurityViewModel::passed:
        shownGroup = 1;
        break;
    case MMZMSecurityViewModel::refused:
        shownGroup = 2;
        // Only the refused state carries texts; they come from the reply's `refuseDetail` and
        // `refuseTitle`.
        if (auto detail = errorDesLabel.lock())
            detail->setText(state["refuseDetail"].stringValue());
        if (auto title = errorTitleLabel.lock())
            title->setText(state["refuseTitle"].stringValue());
        break;
    // An unknown state changes nothing, and the group shown before stays as it was.
    default:
        return;
    }
    for (int index = 0; index < 3; ++index)
        setShown(groups[index], index == shownGroup);
}

void MMApplySecurittyResultViewController::lookClick()
{
    // Without a host or its navigation controller, the tap does nothing.
    auto host = vc.lock();
    if (auto navigation = host ? host->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}

void MMApplySecurittyResultViewController::resetClick()
{
    auto host = vc.lock();
    auto navigation = host ? host->navigationController() : nullptr;
    if (!navigation)
        return;
    // The new page is not given a `vc`, so it works as a screen of its own and shows the `name`
    // and `idNo` set here.
    auto startPage = std::make_shared<MMAppleStartSecurViewController>();
    // `bindInfo` is the copy that the hosting screen gave in `showResultPage`, with the keys
    // `name` and `id`.
    const JSON identity = bindInfo.value();
    startPage->name = identity["name"].stringValue();
    startPage->idNo = identity["id"].stringValue();
    navigation->pushViewController(startPage, true);
}

void MMApplySecurittyResultViewController::releseeClick()
{
    // The host's navigation controller is passed on, or null when the host is gone.
    auto host = vc.lock();
    leadToSelling(host ? host->navigationController() : nullptr);
}
