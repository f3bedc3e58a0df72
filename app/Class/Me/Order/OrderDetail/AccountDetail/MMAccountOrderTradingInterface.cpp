// The interface file "MMAccountOrderTradingViewController": the steps, the three panels (each
// folded away by its height constraint until the page opens it), the ID pictures, the
// verification result, the order's facts and the customer-service line.
#include "app/Class/Me/MyMoney/WalletFormLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewCollectionViewCell.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

using Page = MMAccountOrderTradingViewController;

// The space above a panel's first text and below its last view.
constexpr CGFloat panelInset = 12;
// The content holds the panel open more firmly than a folded panel's height holds it shut.
constexpr UILayoutPriority contentHoldsPanel = 500;

// A panel together with its zero-height constraint, whose priority showPanel changes to open or
// fold the panel.
struct FoldingPanel {
    std::shared_ptr<UIView> view;
    std::shared_ptr<NSLayoutConstraint> fold;
};

// A white panel under `above` that takes the height of its content, or none while `fold` holds.
FoldingPanel addFoldingPanel(UIView& parent, const std::shared_ptr<UIView>& above)
{
    FoldingPanel panel;
    panel.view = UIView::create();
    panel.view->setBackgroundColor(UIColor::white());
    // Clipping keeps a folded panel's content from drawing over the panels below it.
    panel.view->setClipsToBounds(true);
    parent.addSubview(panel.view);
    makeConstraints(panel.view, [&](ConstraintMaker& make) {
        // The first panel starts at the top of the container and each later one starts under the
        // one before, so folding a panel moves the rest up.
        if (above)
            make.top.equalTo(bottomOf(above));
        else
            make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
        // Starts at Page::foldedPanel. It is weighed against the content's bottom constraint,
        // which has contentHoldsPanel priority.
        panel.fold = make.height.equalTo(0).priority(Page::foldedPanel).constraint();
    });
    return panel;
}

// Ends the panel's content with `last`.
void closeFoldingPanel(const FoldingPanel& panel, const std::shared_ptr<UIView>& last)
{
    makeConstraints(panel.view, [&](ConstraintMaker& make) {
        // The panel's height follows its content: the bottom is panelInset below `last`.
        make.bottom.equalTo(bottomOf(last)).offset(panelInset).priority(contentHoldsPanel);
    });
}

// A multi-line text at the top of a panel, with a right inset chosen by the caller.
std::shared_ptr<UILabel> addPanelText(UIView& panel, CGFloat fontSize, const UIColor& colour, CGFloat rightInset)
{
    auto label = addLabel(panel, fontSize, colour);
    label->setNumberOfLines(0);
    makeConstraints(label, [&](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(panelInset);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-rightInset);
    });
    return label;
}

// A 90 × 32 outline button at the panel's right edge, panelInset under `above`.
std::shared_ptr<UIButton> addPanelButton(UIView& panel, const std::string& title, const std::shared_ptr<UIView>& above)
{
    auto button = makeOutlineButton(title);
    panel.addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(above)).offset(panelInset);
        make.right.equalToSuperview().offset(-kWalletInset);
        make.size.equalTo(CGSize { 90, 32 });
    });
    return button;
}

// Binds a button to a member function of the page. The button lives in the page's view, so the
// page is held weakly to avoid a cycle; a tap after the page is freed does nothing.
template <class Action>
void connect(const std::shared_ptr<UIButton>& button, const std::weak_ptr<Page>& page, Action action)
{
    button->addTarget(UIControlEvents::TouchUpInside, [page, action] {
        if (auto shown = page.lock())
            ((*shown).*action)();
    });
}

InterfaceRegistry::Objects buildTradingPage(const std::shared_ptr<Page>& owner)
{
    const ScrollingPage page = makeScrollingPage();
    auto& content = *page.content;
    const TradeSteps steps = addTradeSteps(content, 2);

    // A container for the three folding panels, so the pictures panel hangs under it whatever the
    // panels' heights are.
    auto panels = UIView::create();
    content.addSubview(panels);
    makeConstraints(panels, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(steps.panel)).offset(kAccountPanelSpacing);
        make.horizontalEdges.equalToSuperview();
    });
    // The buy panel holds the fixed instruction and the confirm button.
    const FoldingPanel buy = addFoldingPanel(*panels, nullptr);
    auto buyText = addPanelText(*buy.view, 14, kTextDarkColor(), kWalletInset);
    buyText->setText("请核对账号信息，确认无误后点击确认购买，客服将为您换绑账号。");
    auto buyButton = addPanelButton(*buy.view, "确认购买", buyText);
    closeFoldingPanel(buy, buyButton);

    // The order panel holds one status text, which showOrder fills.
    const FoldingPanel order = addFoldingPanel(*panels, buy.view);
    auto orderStatus = addPanelText(*order.view, 15, kThemeBlueColor(), kWalletInset);
    closeFoldingPanel(order, orderStatus);

    // The account panel holds a title, the fixed advice and the button that fetches the account
    // data.
    const FoldingPanel account = addFoldingPanel(*panels, order.view);
    auto accountTitle = addPanelText(*account.view, 15, kTextDarkColor(), kWalletInset);
    auto accountDescription = addLabel(*account.view, 13, kTextMediumColor());
    accountDescription->setNumberOfLines(0);
    accountDescription->setText("提取资料后请尽快登录游戏修改密码，以保障账号安全。");
    makeConstraints(accountDescription, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(accountTitle)).offset(8);
        make.left.equalToSuperview().offset(kWalletInset);
        make.right.equalToSuperview().offset(-kWalletInset);
    });
    auto getAccount = addPanelButton(*account.view, "提取资料", accountDescription);
    // Stays hidden until showOrder sees a record whose data is ready.
    getAccount->setHidden(true);
    closeFoldingPanel(account, getAccount);
    // The container ends at the last panel, so it is as tall as the three panels together.
    makeConstraints(panels, [&](ConstraintMaker& make) { make.bottom.equalTo(bottomOf(account.view)); });

    // The pictures panel's height follows the caption and the collection, which sets the panel's
    // bottom.
    auto picturesPanel = addWalletPanel(content, panels, kAccountPanelSpacing, 0);
    auto picturesCaption = addWalletCaption(*picturesPanel, "证件照片", nullptr, panelInset);
    auto layout = UICollectionViewFlowLayout::create();
    // Forms a single horizontal row of ID pictures, each itemSize, with 10 points between them.
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize(MMAccountOrderTradingViewCollectionViewCell::itemSize);
    layout->setMinimumLineSpacing(10);
    layout->setSectionInset({ 0, kWalletInset, 0, kWalletInset });
    auto pictures = UICollectionView::create(CGRectZero, layout);
    pictures->setBackgroundColor(UIColor::white());
    pictures->setShowsHorizontalScrollIndicator(false);
    picturesPanel->addSubview(pictures);
    makeConstraints(pictures, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(picturesCaption)).offset(8);
        make.horizontalEdges.equalToSuperview();
        // As tall as one item, so the row never wraps.
        make.height.equalTo(MMAccountOrderTradingViewCollectionViewCell::itemSize.height);
        make.bottom.equalToSuperview().offset(-panelInset);
    });

    const TextPanel verification = addTextPanel(content, "验证结果", picturesPanel);
    const OrderFacts facts = addOrderFacts(content, verification.panel);
    const CustomerService service = addCustomerService(content, facts.panel);
    closeScrollingPage(page, service.panel);

    // Without an owner, only the views are built.
    if (owner) {
        owner->setView(page.root);
        owner->contentWidth = page.contentWidth;
        owner->contentView = page.content;
        // Steps are indexed 0 to 3.
        owner->l1Label = steps.steps[0].circle;
        owner->l2Label = steps.steps[1].circle;
        owner->l2Line = steps.steps[1].line;
        owner->l3 = steps.steps[2].circle;
        owner->l3Line = steps.steps[2].line;
        owner->l3DesLabel = steps.steps[2].caption;
        owner->l4 = steps.steps[3].circle;
        owner->l4Line = steps.steps[3].line;
        owner->l4DesLabel = steps.steps[3].caption;
        owner->buyBackView = buy.view;
        owner->buyHeightC = buy.fold;
        owner->buyLabel = buyText;
        owner->buyButton = buyButton;
        owner->orderBackView = order.view;
        owner->orderHeightC = order.fold;
        owner->orderStatusLabel = orderStatus;
        owner->accounttBackView = account.view;
        owner->accountHeightC = account.fold;
        owner->accountTitleLabel = accountTitle;
        owner->accountDesLabel = accountDescription;
        owner->getAccountButton = getAccount;
        owner->collectionView = pictures;
        owner->verResultLabel = verification.text;
        owner->takeOrderFacts(facts);
        owner->QQLabel = service.line;
        owner->copyButton = service.copyButton;
        // The page feeds the collection; the item count and the cells come from the record's
        // "idImageList".
        pictures->setDataSource(owner);
        pictures->setDelegate(owner);
        const std::weak_ptr<Page> weakOwner = owner;
        // Taps reach the page's buyButtonClick and getButtonClick.
        connect(buyButton, weakOwner, &Page::buyButtonClick);
        connect(getAccount, weakOwner, &Page::getButtonClick);
    }
    return { page.root };
}

} // namespace

void MMAccountOrderTradingViewController::registerInterface()
{
    // Registered under the page's class name.
    InterfaceRegistry::shared().registerOwnedInterface<MMAccountOrderTradingViewController>(interfaceName, buildTradingPage);
}
