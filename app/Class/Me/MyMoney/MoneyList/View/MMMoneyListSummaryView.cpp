/*
 * Registers the builder of the summary header and lays it out. The period label is top left, the
 * income and expense totals run along the bottom, and the bordered "分类汇总" button is centred at the
 * right. A half-point separator runs along the bottom edge. The labels start with a one-month
 * period and zero totals until the screen writes into them through the weak references set at the
 * end. No action is attached to the button here.
 */
#include "app/Class/Me/MyMoney/MoneyList/View/MMMoneyListSummaryView.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

InterfaceRegistry::Objects buildSummaryView(const std::shared_ptr<UIResponder>&)
{
    auto header = UIView::make<MMMoneyListSummaryView>(CGRect { 0, 0, 375, MMMoneyListSummaryView::height });
    header->setBackgroundColor(UIColor::white());

    // The period label is kept as timeTLabel.
    auto period = addLabel(*header, 13, kTextLightColor());
    period->setText("一个月");
    auto input = addLabel(*header, 15, kTextDarkColor());
    input->setText("总收入:0.00元");
    auto output = addLabel(*header, 15, kTextDarkColor());
    output->setText("总支出:0.00元");
    auto list = UIButton::create();
    list->setTitle(std::string("分类汇总"), UIControlState::Normal);
    list->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    list->titleLabel()->setFont(UIFont::systemFont(13));
    list->layer().setBorderColor(kThemeBlueColor());
    list->layer().setBorderWidth(0.5);
    list->layer().setCornerRadius(3);
    header->addSubview(list);

    makeConstraints(period, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.top.equalToSuperview().offset(12);
    });
    makeConstraints(input, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.bottom.equalToSuperview().offset(-12);
    });
    // The expense total starts 20 points after the income total's right edge, so it moves right as
    // the income text grows.
    makeConstraints(output, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(*input)).offset(20);
        make.bottom.equalToSuperview().offset(-12);
    });
    // 70 by 26 points, centred on the header's height, 15 points in from the right edge.
    makeConstraints(list, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 70, 26 });
    });
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    header->addSubview(line);
    // A 0.5-point line across the whole bottom edge.
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });

    // All four are kept as weak references; a caller must check them before use.
    header->timeTLabel = period;
    header->inputLabel = input;
    header->outputLabel = output;
    header->listButton = list;
    return { header };
}

} // namespace

MMMoneyListSummaryView::MMMoneyListSummaryView(const CGRect& frame)
    : UIView(frame)
{
}

void MMMoneyListSummaryView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildSummaryView);
}
