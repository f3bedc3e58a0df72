#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIBarButtonItem;
class UIView;

// What a navigation bar shows for one controller: a title or a title view, and bar button items
// at either end. The left items replace the back button; the first left item is the outermost.
// The first right item is the outermost (at the right edge).
class UINavigationItem {
public:
    using Items = std::vector<std::shared_ptr<UIBarButtonItem>>;

    const std::optional<std::string>& title() const { return title_; }
    void setTitle(const std::optional<std::string>& title);
    const std::shared_ptr<UIView>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view);

    const Items& leftBarButtonItems() const { return leftItems_; }
    void setLeftBarButtonItems(Items items);
    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const;
    // nullptr removes the left items (the back button shows again where there is one).
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    const Items& rightBarButtonItems() const { return rightItems_; }
    void setRightBarButtonItems(Items items);
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides);
    // The back button's title on the item above this one (the title when empty).
    const std::optional<std::string>& backButtonTitle() const { return backButtonTitle_; }
    void setBackButtonTitle(const std::optional<std::string>& title);

    // Called by the bar showing the item when any of the above changes.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void changed();
    std::optional<std::string> title_;
    std::shared_ptr<UIView> titleView_;
    Items leftItems_;
    Items rightItems_;
    bool hidesBackButton_ = false;
    std::optional<std::string> backButtonTitle_;
    std::function<void()> changeHandler_;
};
