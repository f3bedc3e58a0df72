// The interface file "MMVideoActionDetailViewController": the order's lines, the membership codes
// with their copy button and the activation address with the button that opens it.
#include "app/Class/Me/Order/OrderDetail/MMVideoActionDetailViewController.h"

#include "app/Class/Me/Order/OrderDetail/OrderDetailSheet.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Builds the activation page: the order block, then the codes block, then the copy button and the
// open button. An owner receives the root, the labels and the copy button, and is wired to both
// taps.
InterfaceRegistry::Objects buildActivation(const std::shared_ptr<MMVideoActionDetailViewController>& owner)
{
    using namespace OrderDetailSheet;
    auto root = UIView::create(UIScreen::main().bounds());
    const Page page = addPage(*root);
    // addPage starts the content at 375 points wide; here it follows the screen.
    page.contentWidth->setConstant(kScreenWidth());
    auto order = addBlock(*page.content, nullptr);
    const auto [number, title, count, money] = addOrderLines(*order);
    closeBlock(*order, *money.row);
    auto codes = addBlock(*page.content, order);
    const Line key = addLine(*codes, nullptr, "激活码");
    const Line address = addLine(*codes, key.row, "激活地址");
    // The address is drawn in theme blue, like the buttons that act on it.
    address.value->setTextColor(kThemeBlueColor());
    closeBlock(*codes, *address.row);
    // The copy button is built by hand as a white, blue-outlined button, unlike addWideButton's
    // filled one. It does not end the page; the open button placed below it does.
    auto copy = UIButton::create();
    copy->setTitle("复制激活码", UIControlState::Normal);
    copy->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    copy->titleLabel()->setFont(UIFont::systemFont(15));
    copy->setBackgroundColor(UIColor::white());
    copy->layer().setBorderColor(kThemeBlueColor());
    copy->layer().setBorderWidth(1);
    page.content->addSubview(copy);
    makeConstraints(copy, [&](ConstraintMaker& make) {
        // It sits 30 points under the codes block, the same gap addWideButton leaves above itself.
        make.top.equalTo(bottomOf(codes)).offset(30);
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.height.equalTo(44);
    });
    // The open button sits 30 points under the copy button, and the page ends 30 points below it.
    auto open = addWideButton(*page.content, copy, "去激活");
    if (owner) {
        owner->setView(root);
        owner->orderNoLabel = number.value;
        owner->titleLabel = title.value;
        owner->numberLabel = count.value;
        owner->moneyLabel = money.value;
        owner->CDKLabel = key.value;
        owner->actionURLLabel = address.value;
        // The copy button is kept so that setupUI can round its corners.
        owner->copyButton = copy;
        sendOnTap(*copy, owner, &MMVideoActionDetailViewController::copyClick);
        sendOnTap(*open, owner, &MMVideoActionDetailViewController::actionClick);
    }
    return { root };
}

} // namespace

void MMVideoActionDetailViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<MMVideoActionDetailViewController>(interfaceName, buildActivation);
}
