#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"

class UIButton;
class UILabel;

// The activation details of a video-membership order whose codes are ready: the order's number,
// goods, quantity and amount, the membership codes ("stockContent" before "||激活地址:", its "|"
// shown as ",") with a copy button, and the activation address (the first web address in
// "stockContent") with a button that opens it in the system browser. Made with its plain
// initialiser and the order's `data` by the order detail, whose place it takes in the navigation
// stack; it asks the server nothing.
class MMVideoActionDetailViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMVideoActionDetailViewController";
    // What stands between the codes and the activation address.
    static constexpr const char* addressSeparator = "||激活地址:";

    MMVideoActionDetailViewController();
    static void registerInterface();

    // The codes of a "stockContent" text, joined by ",".
    static std::string membershipCodes(const std::string& stockContent);

    JSON data = JSON::null();
    // The order detail that opened it, which leaves the navigation stack when this screen has
    // loaded, wherever it lies (a cashier or a payment result may lie between them). Unset, the
    // screen directly below leaves.
    std::weak_ptr<UIViewController> openedFrom;
    std::weak_ptr<UILabel> orderNoLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UILabel> numberLabel;
    std::weak_ptr<UILabel> moneyLabel;
    std::weak_ptr<UILabel> CDKLabel;
    std::weak_ptr<UILabel> actionURLLabel;
    std::weak_ptr<UIButton> copyButton;

    virtual void showOrder();
    // The codes go on the pasteboard ("已复制").
    void copyClick();
    // The activation address in the system browser (web addresses only; a failure says so).
    void actionClick();

    void setupUI() override;
    void viewDidLoad() override;
};
