#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/UIView.h"

class MMOrderComplainView;

// The complaint window of an order: a dimmed cover over the key window's screen (above its
// navigation and tab bars) with the complaint panel. The user picks a type, describes the problem
// in at least ten characters and submits it ("/api/Order/saveEvaluateComplain"); `callBack` runs
// only once the server has accepted the complaint, and the window closes. A failure is toasted and
// the window stays as it was, to be sent again. Cancel, or a touch beside the panel, closes it
// without a word to the opener.
class MMOrderComplainWindow : public UIView {
public:
    // The fewest characters of a description, counted as the user sees them (spaces included).
    static constexpr std::size_t shortestDescription = 10;

    // Covers the view of the key window's root controller (nothing without one); returns at once.
    static std::shared_ptr<MMOrderComplainWindow> show(std::function<void()> callBack, const std::string& orderNo);

    explicit MMOrderComplainWindow(const CGRect& frame);

    std::function<void()> callBack;
    std::shared_ptr<MMOrderComplainView> alertView;
    std::optional<std::string> orderNo;

    void didCreate() override;
    // Loads the panel and places it; without a panel the window is an empty cover.
    virtual void setupAlertView();
    virtual void cancel();
    // Checks the type and the text, then submits.
    virtual void doneClick();
    virtual void submit();
    // A touch beside the panel closes the window without calling back.
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the cancel button.
    bool accessibilityPerformEscape() override;
};
