#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"
#include "platform/ui/UIWindow.h"

class NSLayoutConstraint;
class UIButton;
class UILabel;
class UITableView;

// The pop-up of the product screens' notes and areas: a dimmed full-screen window at the alert
// level with one white panel, 15 points in from either side and centred vertically. It shows
// itself when made and closes on the panel's cancel button or on a touch beside the panel: it hides
// itself, then calls callBack, once. The opener keeps the window until callBack.
class ProductPanelWindow : public UIWindow {
public:
    std::function<void()> callBack;

    // The cancel button's action: hides the window, then tells the opener.
    void cancel();
    // A touch beside the panel closes the window; one on the panel does nothing here.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;

    // The inside of a panel as its interface file makes it: a title bar 50 points high with the
    // title in the middle and the cancel button ("关闭") on the right, and the table filling the
    // rest.
    struct PanelParts {
        std::shared_ptr<UILabel> titleLabel;
        std::shared_ptr<UITableView> tableView;
        std::shared_ptr<UIButton> cancelButton;
    };
    static constexpr CGFloat panelTitleHeight = 50;
    static PanelParts addPanelParts(UIView& panel, const std::string& title);

protected:
    explicit ProductPanelWindow(const CGRect& frame);

    void didCreate() override;
    // The panel the window shows (none when its interface file gave none).
    virtual std::shared_ptr<UIView> panelView() const = 0;
    // Adds the panel to the window: clipped with corner radius 3, 15 points in from either side,
    // centred vertically, `height` high (the returned constraint), its cancel button wired to
    // cancel.
    std::shared_ptr<NSLayoutConstraint> installPanel(const std::shared_ptr<UIView>& panel,
        const std::shared_ptr<UIButton>& cancelButton, CGFloat height);

private:
    void close();
};
