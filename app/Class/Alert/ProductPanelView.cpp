/*
 * Builds the panel of the product pop-ups. addParts lays out the title bar and the table below it
 * and keeps weak outlets to them. The table asks the panel for its row count, and that count
 * follows `data`, so whoever changes `data` must reload the table.
 */
#include "app/Class/Alert/ProductPanelView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

ProductPanelView::ProductPanelView(const CGRect& frame)
    : UIView(frame)
{
}

// The row count is data.count(), so the table shows whatever was last put in data, once it
// reloads.
int ProductPanelView::tableViewNumberOfRowsInSection(UITableView&, int)
{
    return static_cast<int>(data.count());
}

void ProductPanelView::addParts(const std::string& title, CGFloat rowHeight)
{
    setBackgroundColor(UIColor::white());
    auto label = UILabel::create();
    label->setText(title);
    label->setFont(UIFont::boldSystemFont(16));
    label->setTextColor(kTextDarkColor());
    label->setTextAlignment(NSTextAlignment::Center);
    auto cancel = UIButton::create();
    cancel->setTitle("关闭", UIControlState::Normal);
    cancel->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    cancel->titleLabel()->setFont(UIFont::systemFont(14));
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    auto table = UITableView::create();
    table->setSeparatorColor(kSeparatorGrayColor());
    table->setRowHeight(rowHeight);
    table->setAllowsSelection(false);
    // The panel is its own table's data source, reached through sharedView(), so addParts runs on
    // a panel already made as a shared view.
    table->setDataSource(std::static_pointer_cast<ProductPanelView>(sharedView()));
    for (const std::shared_ptr<UIView>& view : { std::shared_ptr<UIView>(label), std::shared_ptr<UIView>(cancel), line,
             std::shared_ptr<UIView>(table) })
        addSubview(view);
    // The title keeps 60 points from each side, so centred text never runs under the 56-point
    // close button on the right.
    makeConstraints(label, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(60);
        make.right.equalToSuperview().offset(-60);
        make.top.equalToSuperview();
        make.height.equalTo(titleHeight);
    });
    makeConstraints(cancel, [](ConstraintMaker& make) {
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.size.equalTo(CGSize { 56, titleHeight });
    });
    makeConstraints(line, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        // The 0.5-point separator fills the title bar's last half point, just above the table at
        // 50.
        make.top.equalToSuperview().offset(titleHeight - 0.5);
        make.height.equalTo(0.5);
    });
    makeConstraints(table, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalToSuperview().offset(titleHeight);
        make.bottom.equalToSuperview();
    });
    // The outlets are weak; the subviews are held by the panel's view tree since addSubview.
    titleLabel = label;
    cancelButton = cancel;
    tableView = table;
}
