#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class MMProductListFliterAlertView;
class UIButton;

// The goods list's filter sheet: a price range, a trade type (guaranteed or consignment) and a
// second type of three, over the list below its filter bar. No screen of the app shows it (the
// list filters through its filter screen); it is kept complete for the callers that would.
//
// Choosing a button chooses it alone in its row; choosing the chosen one again clears the row.
// Reset clears the prices and both rows and keeps the sheet up. Done hides the sheet and reports
// (true, whether anything is chosen, low, high, trade type, second type); a touch outside the
// panel hides it and reports (false, false, "", "", 0, 0). Types are 0 for none, else the chosen
// button's place in its row counted from 1.
class MMProductListFliterAlertWindow : public UIWindow {
public:
    using CallBack = std::function<void(bool done, bool chosen, const std::string& lowPrice,
        const std::string& highPrice, int jytype, int fhType)>;

    static std::shared_ptr<MMProductListFliterAlertWindow> show(CallBack callback);
    explicit MMProductListFliterAlertWindow(const CGRect& frame);

    CallBack callBack;
    // The trade type option the sheet stands for, when a caller hands one in.
    JSON b = JSON::null();
    std::string lowPrice;
    std::string highPrice;
    int jytype = 0;
    int fhType = 0;
    std::shared_ptr<MMProductListFliterAlertView> backView;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch outside the panel does.
    bool accessibilityPerformEscape() override;

    void resetButtonClick();
    void doneButtonClick();
    void jyTypeClickWithButton(UIButton& button);
    void fhTypeClickWithButton(UIButton& button);

private:
    void loadBackView();
    void wireButtons();
    void showChoices();
    void report(bool done);
};
