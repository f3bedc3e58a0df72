#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Alert/CarAlert/MMCarAlertView.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UIWindow.h"

// The small window in which the user types the count of one cart entry. It dims the screen over a
// panel with the count field, checks the text as it changes (digits only, at most `max`, the
// entry's stock), and on "确定" asks the server to change the entry's count by the difference
// between the new count and `cur` (UpdateCommNumber). It reports once, when it closes: JSON null
// when nothing changed (cancel, a touch beside the panel, the same count confirmed), else the
// server's figures ("choicenumber", "number"), also those of a refusal (-200006) that sends them.
// Other refusals show the server's message and keep the window for another try; without any
// reply it stays silently.
//
// show() returns the visible window at once (it is not the key window and holds nobody in a
// loop); the opener keeps it until the callback comes. A closed window is hidden for good.
class MMCarAlertWindow : public UIWindow, public MMCarAlertActions {
public:
    using CallBack = std::function<void(const JSON& figures)>;

    static constexpr CGFloat panelInset = 20;
    static constexpr CGFloat panelHeight = 160;
    static constexpr CGFloat panelRise = 50;

    static std::shared_ptr<MMCarAlertWindow> show(int current, int maximum, CallBack callBack,
        const std::string& serverId, const std::string& commodityNo);

    // A visible, dimmed window at the alert level with its panel; make it with
    // UIView::make<MMCarAlertWindow>(frame).
    explicit MMCarAlertWindow(const CGRect& frame);
    void didCreate() override;

    std::shared_ptr<MMCarAlertView> alertView;
    // The field's text, bound both ways to it.
    rx::Variable<std::string> text { std::string() };
    // The entry's count when the window opened, and the largest count allowed.
    int cur = 0;
    int max = 0;
    std::string serId;
    std::string commId;
    CallBack callBack;

    virtual void setupContentView();
    virtual void bindText();
    // Sends the change of the count by `difference` (negative when it goes down).
    virtual void updateQuantity(int difference);
    // Checks a non-empty text as it changes: "请输入数字" for no integer, the maximum instead of a
    // larger count (with "最大库存为" and the maximum).
    void validateQuantity(const std::string& typed);

    void doneButtonClick() override;
    void cancelButtonClick() override;
    // A touch beside the panel cancels.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key cancels.
    bool accessibilityPerformEscape() override;

private:
    void closeWith(const JSON& figures);
    void toast(const std::string& message);
    void resignField();
};
