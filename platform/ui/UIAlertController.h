#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UIViewController.h"

class UIButton;

enum class UIAlertActionStyle { Default, Cancel, Destructive };

// One choice of an alert controller: its title, its look (destructive titles are red, the cancel
// choice stands apart in bold) and what it does.
class UIAlertAction {
public:
    using Handler = std::function<void(UIAlertAction& action)>;

    static std::shared_ptr<UIAlertAction> create(const std::string& title, UIAlertActionStyle style, Handler handler = {});
    UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler);

    const std::string& title() const { return title_; }
    UIAlertActionStyle style() const { return style_; }
    const Handler& handler() const { return handler_; }

private:
    std::string title_;
    UIAlertActionStyle style_;
    Handler handler_;
};

// The only kind the app asks for: a sheet of choices rising from the bottom of the screen.
enum class UIAlertControllerStyle { ActionSheet };

// A sheet of choices, presented modally over the presenter, which stays on screen under a dimmed
// layer. An optional title (and message) heads the choices, in the order they were added; the
// cancel choice stands apart below them. A tap on a choice dismisses the sheet and then runs the
// choice's handler; a tap on the dimmed layer, and the back key, answer as the cancel choice does,
// when there is one (a sheet without one waits for a choice).
class UIAlertController : public UIViewController {
public:
    static std::shared_ptr<UIAlertController> create(const std::optional<std::string>& title,
        const std::optional<std::string>& message, UIAlertControllerStyle style);
    UIAlertController(std::optional<std::string> title, std::optional<std::string> message, UIAlertControllerStyle style);

    void addAction(const std::shared_ptr<UIAlertAction>& action);
    const std::vector<std::shared_ptr<UIAlertAction>>& actions() const { return actions_; }
    const std::optional<std::string>& message() const { return message_; }
    UIAlertControllerStyle preferredStyle() const { return style_; }
    // The button that shows an action, once the view has loaded.
    std::shared_ptr<UIButton> buttonForAction(const UIAlertAction& action) const;

    // Dismisses the sheet, then runs the action's handler (once per sheet).
    void choose(const std::shared_ptr<UIAlertAction>& action);

    void loadView() override;
    bool accessibilityPerformEscape() override;
    std::string className() const override { return "UIAlertController"; }

private:
    std::shared_ptr<UIAlertAction> cancelAction() const;

    std::optional<std::string> message_;
    UIAlertControllerStyle style_;
    std::vector<std::shared_ptr<UIAlertAction>> actions_;
    std::vector<std::pair<std::weak_ptr<UIAlertAction>, std::weak_ptr<UIButton>>> buttons_;
    bool chosen_ = false;
};
