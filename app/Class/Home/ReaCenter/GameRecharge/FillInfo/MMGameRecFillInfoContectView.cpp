#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoContectView.h"

#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFiillInfoCollectionView.h"
#include "app/Class/Home/ReaCenter/GameRecharge/FillInfo/MMGameRecFillInfoLayout.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

MMGameRecFillInfoContectView::MMGameRecFillInfoContectView(const CGRect& frame)
    : ScrollContentView(frame)
{
}

void MMGameRecFillInfoContectView::setupViews()
{
    if (auto submit = submitButton.lock()) {
        submit->setClipsToBounds(true);
        submit->layer().setCornerRadius(3);
    }
    if (auto field = accountTextField.lock()) {
        field->setLeftView(UIView::create(CGRect { 0, 0, 15, 0 }));
        field->setLeftViewMode(UITextFieldViewMode::Always);
        field->setRightView(UIView::create(CGRect { 0, 0, 15, 0 }));
        field->setRightViewMode(UITextFieldViewMode::Always);
    }
    if (auto box = numberBackView.lock()) {
        box->setClipsToBounds(true);
        box->layer().setCornerRadius(3);
        box->layer().setBorderColor(kSeparatorGrayColor());
        box->layer().setBorderWidth(0.5);
    }
}

void MMGameRecFillInfoContectView::showAreaRows(const JSON& priceRow)
{
    const bool needsArea = priceRow["isAreaAndServer"].intValue() != 0;
    const CGFloat height = needsArea ? areaRowHeight : 0;
    if (auto constraint = areaHeightt.lock())
        constraint->setConstant(height);
    if (auto constraint = serviceHeight.lock())
        constraint->setConstant(height);
    if (auto row = areaBackView.lock())
        row->setHidden(!needsArea);
    if (auto row = serviceBackView.lock())
        row->setHidden(!needsArea);
}

void MMGameRecFillInfoContectView::setPriceList(const JSON& rows)
{
    const JSON first = rows.isArray() && rows.count() > 0 ? rows[0] : JSON::null();
    auto grid = collectionView.lock();
    if (grid)
        grid->selectPrice.accept(first);
    showAreaRows(first);
    if (grid) {
        grid->data = rows;
        grid->reloadData();
    }
    const long count = rows.isArray() ? static_cast<long>(rows.count()) : 0;
    if (auto height = collectionViewHeight.lock())
        height->setConstant(static_cast<CGFloat>((count + 2) / 3) * MMGameRecFillInfoLayout::lineHeight);
}

bool MMGameRecFillInfoContectView::textFieldShouldBeginEditing(UITextField&)
{
    inputSignal.onNext();
    return false;
}
