#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class NSLayoutConstraint;
class ProductPanelView;

// The pop-up of the product screens' notes and areas: a dimmed full-screen window at the alert
// level with one panel, 15 points in from either side and centred vertically. It shows itself when
// made and closes on the panel's cancel button or on a touch beside the panel: it hides itself,
// then calls callBack, once. The opener keeps the window until callBack.
class ProductPanelWindow : public UIWindow {
public:
    std::function<void()> callBack;

    // The cancel button's action: hides the window, then tells the opener.
    void cancel();
    // A touch beside the panel closes the window; one on the panel does nothing here.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the cancel button.
    bool accessibilityPerformEscape() override;

protected:
    explicit ProductPanelWindow(const CGRect& frame);

    void didCreate() override;
    // The panel the window shows (none when its interface file gave none).
    virtual std::shared_ptr<ProductPanelView> panelView() const = 0;
    // Adds the panel to the window: clipped with corner radius 3, 15 points in from either side,
    // centred vertically, `height` high (the returned constraint), its cancel button wired to
    // cancel.
    std::shared_ptr<NSLayoutConstraint> installPanel(const std::shared_ptr<ProductPanelView>& panel, CGFloat height);
    // The panel's rows, shown.
    void showRows(const JSON& rows);
};
