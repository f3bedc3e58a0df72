/*
 * Specialises the status row for orders awaiting delivery. Its interface entry builds the shared
 * status layout plus an address line. updateContent adds the base picture and title, then fills
 * the address and renders the description as HTML.
 */
#include "app/Class/Me/Order/OrderDetail/BuyDetail/MMOrderFHStatusTableViewCell.h"

#include "app/Expand/MMMetrics.h"
#include "platform/ui/HTMLAttributedString.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"

MMOrderFHStatusTableViewCell::MMOrderFHStatusTableViewCell(const CGRect& frame)
    : MMOrderStatusTableViewCell(frame)
{
}

void MMOrderFHStatusTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        // The 375×120 frame is taller than the plain status row's 100, to hold the extra address
        // line.
        auto cell = UIView::make<MMOrderFHStatusTableViewCell>(CGRect { 0, 0, 375, 120 });
        cell->setReuseIdentifier(interfaceName);
        cell->statusAddressLabel = buildStatusRow(*cell, "交易地点：");
        return InterfaceRegistry::Objects { cell };
    });
}

void MMOrderFHStatusTableViewCell::awakeFromNib()
{
    MMOrderStatusTableViewCell::awakeFromNib();
    // The address wraps at the screen width less 201 points, so a 375-point screen leaves it 174.
    if (auto address = statusAddressLabel.lock())
        address->setPreferredMaxLayoutWidth(kScreenWidth() - addressWidthInset);
}

void MMOrderFHStatusTableViewCell::updateContent()
{
    // Nothing is touched until a record is set.
    if (model.isNull())
        return;
    showStatusPicture();
    if (auto address = statusAddressLabel.lock())
        address->setText(model["tradePosition"].stringValue());
    auto label = statusContentLabel.lock();
    if (!label)
        return;
    // Text the markup leaves unstyled looks like the rest of the row.
    const TextAttributes unstyled { label->font(), label->textColor(), std::nullopt };
    if (auto description = attributedStringFromHTML(model["leftTimes"].stringValue() + model["statusName1"].stringValue(), unstyled))
        label->setAttributedText(description);
}
