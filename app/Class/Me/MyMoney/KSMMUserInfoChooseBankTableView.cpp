/*
 * Lists the banks of the bank chooser and reports taps. The view is its own data source and
 * delegate; each row shows a bank's "value" and ticks it when its "key" equals selectedTitle. The
 * owner fills datas and selectedTitle and calls reloadData itself, since setting them redraws
 * nothing.
 */
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableView.h"

#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableViewCell.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

KSMMUserInfoChooseBankTableView::KSMMUserInfoChooseBankTableView(const CGRect& frame, UITableViewStyle style)
    : UITableView(frame, style)
{
}

void KSMMUserInfoChooseBankTableView::didCreate()
{
    UITableView::didCreate();
    // The view's own shared pointer is handed over as data source and delegate, so the table
    // answers its own row questions.
    auto self = std::static_pointer_cast<KSMMUserInfoChooseBankTableView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    // Zero estimates leave every row at the fixed rowHeight of 45 instead of estimated sizes.
    setEstimatedRowHeight(0);
    setEstimatedSectionHeaderHeight(0);
    setEstimatedSectionFooterHeight(0);
    setRowHeight(rowHeight);
    setShowsVerticalScrollIndicator(false);
    setBounces(false);
    registerClassForCellReuseIdentifier<KSMMUserInfoChooseBankTableViewCell>(
        KSMMUserInfoChooseBankTableViewCell::reuseIdentifier);
}

int KSMMUserInfoChooseBankTableView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    // Anything but an array, such as the null held before the reply, gives an empty list rather
    // than a crash on count().
    return datas.isArray() ? static_cast<int>(datas.count()) : 0;
}

std::shared_ptr<UITableViewCell> KSMMUserInfoChooseBankTableView::tableViewCellForRowAtIndexPath(UITableView& tableView,
    const IndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<KSMMUserInfoChooseBankTableViewCell>(
        tableView.dequeueReusableCell(KSMMUserInfoChooseBankTableViewCell::reuseIdentifier, indexPath));
    // A cell of another class comes back as null.
    if (!cell)
        return cell;
    const JSON bank = datas[indexPath.row];
    cell->titleLabel->setText(bank["value"].stringValue());
    // Hidden is set both ways because cells are reused: a ticked cell scrolled onto an unticked
    // bank must lose its tick.
    cell->mimageView->setHidden(bank["key"].stringValue() != selectedTitle);
    return cell;
}

void KSMMUserInfoChooseBankTableView::tableViewDidSelectRowAtIndexPath(UITableView&, const IndexPath& indexPath)
{
    if (callBack)
        callBack(datas[indexPath.row]);
}
