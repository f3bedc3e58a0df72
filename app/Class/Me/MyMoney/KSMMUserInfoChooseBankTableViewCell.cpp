/*
 * Builds one bank row: a 15-point dark label across the content view with 15-point margins, and a
 * hidden 20 by 20 tick image on the right that the table view shows for the chosen bank.
 */
#include "app/Class/Me/MyMoney/KSMMUserInfoChooseBankTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

KSMMUserInfoChooseBankTableViewCell::KSMMUserInfoChooseBankTableViewCell(UITableViewCellStyle style,
    const std::string& identifier)
    : UITableViewCell(style, identifier)
{
}

void KSMMUserInfoChooseBankTableViewCell::didCreate()
{
    UITableViewCell::didCreate();
    // Tapping a bank gives no highlight; only the tick marks a choice.
    setSelectionStyle(UITableViewCellSelectionStyle::None);
    titleLabel = addLabel(*contentView(), 15, kTextDarkColor());
    makeConstraints(titleLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.verticalEdges.equalToSuperview();
    });
    mimageView = UIImageView::create(UIImage::named("xz"));
    mimageView->setHidden(true);
    // The tick is added to the cell itself, not to contentView, and is pinned to the cell's right
    // edge, over the label's right margin.
    addSubview(mimageView);
    makeConstraints(mimageView, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 20, 20 });
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
    });
}
