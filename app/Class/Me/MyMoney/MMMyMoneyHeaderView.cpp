/*
 * Registers the builder that makes the wallet header. At the top sit a caption and a large bold
 * total, both centred. Along the bottom sit three caption-over-value figures, one in each third of
 * the width. The builder stores the four value labels on the header as weak references, so the
 * view model can write them later; the view tree keeps the labels alive.
 */
#include "app/Class/Me/MyMoney/MMMyMoneyHeaderView.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

const UIColor& captionColor()
{
    // Built on first use and shared by every caption of the header.
    static const UIColor colour = UIColor::white(1.0, 0.8);
    return colour;
}

// One of the three figures under the total: a caption over the value, centred in its third of
// the width.
std::shared_ptr<UILabel> addFigure(UIView& header, const std::string& caption, int column)
{
    auto area = UIView::create();
    header.addSubview(area);
    makeConstraints(area, [&](ConstraintMaker& make) {
        make.bottom.equalToSuperview().offset(-12);
        make.height.equalTo(44);
        make.width.equalToSuperview().multipliedBy(1.0 / 3.0);
        // The centre is the superview's centre times (2·column+1)/3. On a 375-point header the
        // centre is 187.5, so column 0 sits at 62.5, column 1 at 187.5 and column 2 at 312.5: the
        // middle of each third.
        make.centerX.equalToSuperview().multipliedBy((2.0 * column + 1.0) / 3.0);
    });
    auto title = addLabel(*area, 12, captionColor());
    title->setText(caption);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.centerX.equalToSuperview();
    });
    auto value = addLabel(*area, 15, UIColor::white());
    makeConstraints(value, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(title)).offset(6);
        make.centerX.equalToSuperview();
    });
    return value;
}

} // namespace

MMMyMoneyHeaderView::MMMyMoneyHeaderView(const CGRect& frame)
    : UIView(frame)
{
}

void MMMyMoneyHeaderView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        // The width of 375 is only a starting size. The wallet controller sets the frame to the
        // screen width before using the header as the table header.
        auto header = UIView::make<MMMyMoneyHeaderView>(CGRect { 0, 0, 375, height });
        header->setBackgroundColor(kThemeBlueColor());

        auto caption = addLabel(*header, 13, captionColor());
        caption->setText("总资金(元)");
        makeConstraints(caption, [](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(18);
            make.centerX.equalToSuperview();
        });
        auto total = addLabel(*header, 30, UIColor::white());
        total->setFont(UIFont::boldSystemFont(30));
        makeConstraints(total, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(caption)).offset(6);
            make.centerX.equalToSuperview();
        });

        // Only weak references are kept here, so once the header's view tree is gone these fields
        // expire and writers must lock them first.
        header->moneyNumberLabel = total;
        header->balanceLabel = addFigure(*header, "可用余额", 0);
        header->KZuanLabel = addFigure(*header, "K钻", 1);
        header->depositMoneyLabel = addFigure(*header, "押金", 2);
        return InterfaceRegistry::Objects { header };
    });
}
