#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.h"

class UILabel;

// The complaint window of an order: a dimmed cover over the key window's screen with a panel
// naming the order. `callBack` is kept for when a complaint has been accepted by the server; the
// complaint form itself belongs to the order-detail issue, so for now a touch beside the panel
// closes the window and nothing is reported.
class MMOrderComplainWindow : public UIView {
public:
    // Covers the view of the key window's root controller (nothing without one); returns at once.
    static std::shared_ptr<MMOrderComplainWindow> show(std::function<void()> callBack, const std::string& orderNo);

    explicit MMOrderComplainWindow(const CGRect& frame);

    std::function<void()> callBack;
    std::optional<std::string> orderNo;
    std::shared_ptr<UIView> panel;
    std::shared_ptr<UILabel> numberLabel;

    void didCreate() override;
    // A touch beside the panel closes the window without calling back.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
};
