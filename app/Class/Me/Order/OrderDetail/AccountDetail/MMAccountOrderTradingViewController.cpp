/*
 * Runs the page of an account order in trade. bindViewModel runs showOrder for every record in
 * `data`. showOrder reloads the ID pictures, fills the facts, the customer-service line and the
 * verification result, then picks one folding panel and lights steps. The collection's data-source
 * methods read "idImageList" from `data` at call time, so each reload shows the present record's
 * pictures. The image-list window is kept alive in imageList until its callback clears it.
 */
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewController.h"

#include "app/Class/Alert/AccountOrder/MMOrderAccountAlertWindow.h"
#include "app/Class/Alert/MMProductImageListWindow.h"
#include "app/Class/Buy/ProductScreenHelpers.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/AccountOrderLayout.h"
#include "app/Class/Me/Order/OrderDetail/AccountDetail/MMAccountOrderTradingViewCollectionViewCell.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ViewHelpers.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

using Cell = MMAccountOrderTradingViewCollectionViewCell;

// For example, "a</br>b" becomes two lines, a and b.
std::string withLineBreaks(const JSON& text)
{
    return Text::replacingOccurrences(text.stringValue(), "</br>", "\n");
}

// These helpers skip an outlet that is empty.
void setText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto shown = label.lock())
        shown->setText(text);
}

void setHidden(const std::weak_ptr<UIView>& view, bool hidden)
{
    if (auto shown = view.lock())
        shown->setHidden(hidden);
}

void setPriority(const std::weak_ptr<NSLayoutConstraint>& constraint, UILayoutPriority priority)
{
    if (auto held = constraint.lock())
        held->setPriority(priority);
}

} // namespace

MMAccountOrderTradingViewController::MMAccountOrderTradingViewController()
    : AccountOrderPage(interfaceName)
{
}

void MMAccountOrderTradingViewController::setupUI()
{
    // Makes the scroll content as wide as the screen.
    if (auto width = contentWidth.lock())
        width->setConstant(kScreenWidth());
    roundCorners(buyButton, 3);
    roundCorners(getAccountButton, 5);
    for (const auto& circle : { l2Label, l1Label, l3, l4 })
        roundCorners(circle, 15);
    if (auto button = copyButton.lock())
        button->layer().setCornerRadius(3);
    // Registered by the interface name, used for both the nib and the reuse identifier; this is
    // the same name cellForItem dequeues.
    if (auto pictures = collectionView.lock())
        pictures->registerNibForCellWithReuseIdentifier(Cell::interfaceName, Cell::interfaceName);
}

void MMAccountOrderTradingViewController::bindViewModel()
{
    bindRecord(&MMAccountOrderTradingViewController::showOrder);
    bindCopyButton(copyButton);
    bindTitleButton();
}

void MMAccountOrderTradingViewController::showOrder()
{
    const JSON record = data.value();
    if (auto pictures = collectionView.lock())
        pictures->reloadData();
    showOrderFacts(record);
    setText(QQLabel, customerServiceText(record));
    setText(verResultLabel, record["validateResult"].stringValue());

    // The first rule that matches chooses the panel.
    const auto status = record["orderStatus"].intValue();
    // For example, orderStatus 10 with extractAccount 1 shows the order panel and lights steps 3
    // and 4, because this rule comes first. With extractAccount 0 and isConfirmBuy 1, the buy
    // panel shows and no step is lit.
    if (status == 2 || status == 10) {
        showPanel(Panel::order);
        setText(orderStatusLabel, record["statusName"].stringValue());
        lightStep(3);
        lightStep(4);
    } else if (record["extractAccount"].intValue() == 1) {
        showPanel(Panel::account);
        setHidden(getAccountButton, true);
        // The account's data is ready once the server says so: the change result and the button.
        const bool ready = record["isShowExtract"].boolValue();
        // When isShowExtract is true, the panel shows "changeAccountResult" and the button; when
        // false, it shows "statusName" and keeps the button hidden.
        setText(accountTitleLabel, withLineBreaks(record[ready ? "changeAccountResult" : "statusName"]));
        setHidden(getAccountButton, !ready);
        lightStep(3);
    } else if (record["isConfirmBuy"].intValue() == 1) {
        showPanel(Panel::buy);
    } else if (record["isLxkf"].intValue() == 1) {
        showPanel(Panel::order);
        setText(orderStatusLabel, record["statusName"].stringValue());
        lightStep(3);
    } else {
        showPanel(Panel::none);
    }
}

void MMAccountOrderTradingViewController::showPanel(Panel panel)
{
    // Pairs each panel with its view and fold constraint, so one loop can open the chosen panel.
    const struct {
        Panel panel;
        std::weak_ptr<UIView> view;
        std::weak_ptr<NSLayoutConstraint> fold;
    } panels[] = {
        { Panel::buy, buyBackView, buyHeightC },
        { Panel::order, orderBackView, orderHeightC },
        { Panel::account, accounttBackView, accountHeightC },
    };
    for (const auto& entry : panels) {
        // With no panel to show, all fold away and keep their visibility.
        if (panel != Panel::none)
            setHidden(entry.view, entry.panel != panel);
        // The chosen panel's fold takes openPanel and the others take foldedPanel; with
        // Panel::none, all three take foldedPanel.
        setPriority(entry.fold, entry.panel == panel ? openPanel : foldedPanel);
    }
}

// Only steps 3 and 4 are handled; any other number does nothing.
void MMAccountOrderTradingViewController::lightStep(int step)
{
    // Steps are only ever lit: a later record never unlights one.
    if (step == 3)
        setStepLit(l3, l3Line, l3DesLabel, true);
    else if (step == 4)
        setStepLit(l4, l4Line, l4DesLabel, true);
}

void MMAccountOrderTradingViewController::buyButtonClick()
{
    // Runs a copy of callBack, and only when one is set.
    if (const auto confirm = callBack)
        confirm();
}

void MMAccountOrderTradingViewController::getButtonClick()
{
    // The alert covers the screen. Its answer calls getCallBack only while the page exists and the
    // callback is set.
    auto alert = UIView::make<MMOrderAccountAlertWindow>(UIScreen::main().bounds());
    const std::weak_ptr<MMAccountOrderTradingViewController> weakSelf =
        std::static_pointer_cast<MMAccountOrderTradingViewController>(sharedController());
    alert->clickCallBack = [weakSelf] {
        auto self = weakSelf.lock();
        if (self && self->getCallBack)
            self->getCallBack();
    };
    alert->waitForAnswer();
}

void MMAccountOrderTradingViewController::openImageList()
{
    auto window = UIView::make<MMProductImageListWindow>(UIScreen::main().bounds());
    // The window gets the record's pictures as they are at the time of the tap.
    window->images = jsonObjectArray(data.value()["idImageList"].arrayValue());
    window->collectionView->reloadData();
    const std::weak_ptr<MMAccountOrderTradingViewController> weakSelf =
        std::static_pointer_cast<MMAccountOrderTradingViewController>(sharedController());
    // The window stays alive through imageList until its callback clears it.
    window->callBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->imageList.reset();
    };
    imageList = window;
}

int MMAccountOrderTradingViewController::collectionViewNumberOfItemsInSection(UICollectionView&, int)
{
    const JSON pictures = data.value()["idImageList"];
    // A missing or non-array list gives no items.
    return pictures.isArray() ? static_cast<int>(pictures.count()) : 0;
}

std::shared_ptr<UICollectionViewCell> MMAccountOrderTradingViewController::collectionViewCellForItemAtIndexPath(
    UICollectionView& pictures, const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<Cell>(pictures.dequeueReusableCellWithReuseIdentifier(Cell::interfaceName, indexPath));
    // A dequeued cell of another type is replaced by an empty plain cell, so the collection still
    // receives a cell.
    if (!cell)
        return UIView::make<UICollectionViewCell>(CGRectZero);
    // The item index selects the address from the list as read now.
    cell->model = data.value()["idImageList"][indexPath.item()];
    cell->loadImage();
    return cell;
}

void MMAccountOrderTradingViewController::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath&)
{
    // Any item opens the whole list; the index is not used.
    openImageList();
}
