/*
 * Builds the "我的申请" content: a grey full-screen view holding two tappable white rows stacked 10
 * points apart. buildApplyEntries creates the view and stores the two row buttons in its weak
 * fields. The registered builder ignores its owner, so whoever loads the view connects the taps.
 */
#include "app/Class/Me/Apply/Apply/MMAppleContentView.h"

#include <string>

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Each row is 80 points high; the title and the detail sit 3 points above and below its vertical
// centre.
constexpr CGFloat rowHeight = 80;
constexpr CGFloat inset = 15;

// A white row that is one button: icon, title over a line of explanation, arrow at the right end.
// The pieces take no touches, so a tap anywhere on the row is the button's.
std::shared_ptr<UIButton> addEntry(UIView& parent, const std::string& icon, const std::string& title,
    const std::string& detail, const std::shared_ptr<UIView>& above)
{
    auto entry = UIButton::create();
    entry->setBackgroundColor(UIColor::white());
    parent.addSubview(entry);
    makeConstraints(entry, [&](ConstraintMaker& make) {
        // With no row above, the row sits 10 points below the top of the parent; later rows chain
        // 10 points under the previous one.
        if (above)
            make.top.equalTo(bottomOf(above)).offset(10);
        else
            make.top.equalToSuperview().offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(rowHeight);
    });
    auto iconView = UIImageView::create(UIImage::named(icon));
    iconView->setUserInteractionEnabled(false);
    entry->addSubview(iconView);
    makeConstraints(iconView, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 40, 40 });
    });
    auto titleLabel = addLabel(*entry, 16, kTextDarkColor());
    titleLabel->setText(title);
    titleLabel->setUserInteractionEnabled(false);
    makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(iconView)).offset(12);
        // Tying the title's bottom and the detail's top to the row's centre keeps the two-line
        // block centred whatever the fonts are.
        make.bottom.equalTo(centerYOf(entry)).offset(-3);
    });
    auto detailLabel = addLabel(*entry, 13, kTextLightColor());
    detailLabel->setText(detail);
    detailLabel->setUserInteractionEnabled(false);
    makeConstraints(detailLabel, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(titleLabel));
        make.top.equalTo(centerYOf(entry)).offset(3);
    });
    auto arrow = UIImageView::create(UIImage::named("push_arrow"));
    arrow->setUserInteractionEnabled(false);
    entry->addSubview(arrow);
    makeConstraints(arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-inset);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { 14, 14 });
    });
    return entry;
}

InterfaceRegistry::Objects buildApplyEntries()
{
    auto content = UIView::make<MMAppleContentView>(UIScreen::main().bounds());
    content->setBackgroundColor(kBackgroundGrayColor());
    auto certify = addEntry(*content, "apply_identity", "实名认证", "上传身份证照片，完成实名认证", nullptr);
    auto guarantee = addEntry(*content, "apply_guarantee", "卖家诚信保障", "绑定银行卡后申请，买家更放心", certify);
    // The view holds only weak references to the rows, which stay alive as its subviews.
    content->认证 = certify;
    content->保证 = guarantee;
    return { content };
}

} // namespace

void MMAppleContentView::registerInterface()
{
    // The owner passed in by the registry is unused, so every loader gets the same view.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildApplyEntries();
    });
}
