#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Class/Home/ReaCenter/MobileRecharge/RecordListWindow.h"
#include "platform/ui/UITextFieldDelegate.h"

class NSLayoutConstraint;
class UITextField;

// The window in which the game account to recharge is entered: over a dimmed screen, a white panel
// at the top with one field, and under it the accounts recharged before, each with a delete button.
// Done with text in the field, or a tap on an earlier account, reports it through callBack; a tap
// on the dimmed part closes the window and reports "". The keyboard manager's automatic toolbar is
// off while the window is open.
class MMGameRecFillInfoInfoWindow : public RecordListWindow, public UITextFieldDelegate {
public:
    static constexpr CGFloat panelHeight = 80;

    // A visible window over the screen with `text` in the field and `rows` listed.
    static std::shared_ptr<MMGameRecFillInfoInfoWindow> show(const std::string& text, const JSON& rows,
        std::function<void(const std::string& account)> callBack);

    explicit MMGameRecFillInfoInfoWindow(const CGRect& frame);

    std::shared_ptr<UITextField> textField;
    std::shared_ptr<UIView> backView;
    std::function<void(const std::string& account)> callBack;

    virtual void setupBackView();
    virtual void setupTextField();
    virtual void setupTableView();
    // The Done key: an empty field keeps the window; else the text goes to callBack.
    virtual bool finishInput();

    void didCreate() override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const IndexPath& indexPath) override;
    bool textFieldShouldReturn(UITextField& textField) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a tap on the dimmed part does.
    bool accessibilityPerformEscape() override;

protected:
    void sizeToRows() override;
    void didHideAfterLastDeletion() override;

private:
    // Hides the window and gives the keyboard its toolbar back.
    void close();
    // close(), then callBack with "".
    void dismiss();

    std::shared_ptr<NSLayoutConstraint> tableHeight_;
};
