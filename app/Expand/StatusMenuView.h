#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/PublishSubject.h"
#include "platform/ui/UIView.h"

class MMMenuButton;

// The row of tab buttons over a paged list (fund records, order lists): the button of tab i is
// tagged 10000 + i, and the selected tab is the one whose button is disabled (underlined), so it
// cannot be tapped again. A tap selects the tapped tab and emits its index on selectedSignal;
// selectButton selects a tab from code without emitting. 45 points high.
class StatusMenuView : public UIView {
public:
    static constexpr int firstTag = 10000;
    static constexpr CGFloat height = 45;

    explicit StatusMenuView(const CGRect& frame = CGRectZero);

    rx::PublishSubject<int> selectedSignal;
    // The tab buttons, in tab order.
    std::vector<std::weak_ptr<MMMenuButton>> buttons;
    std::weak_ptr<MMMenuButton> lastButton;

    // A tab button was tapped.
    virtual void buttonClick(MMMenuButton& sender);
    // Selects the tab without emitting; nothing for an index without a button or the selected tab.
    virtual void selectButton(int index);
    // The tab whose button is selected; -1 before any.
    int selectedIndex() const;
    // Adds the menu along the top of `root`, 45 points high, with its first tab selected.
    void placeAtTop(UIView& root);

    // Fills a menu with one button per title, side by side in equal widths over a hairline, each
    // sending buttonClick; the buttons go to `buttons`. Interface-file builders call it.
    static void addTabButtons(const std::shared_ptr<StatusMenuView>& menu, const std::vector<std::string>& titles);

    // Registers an interface file whose only object is a menu of type T with these titles.
    template <class T>
    static void registerMenu(const std::string& interfaceName, std::vector<std::string> titles)
    {
        registerBuilder(interfaceName, [titles] {
            auto menu = UIView::make<T>(CGRect { 0, 0, 375, height });
            addTabButtons(menu, titles);
            return std::static_pointer_cast<StatusMenuView>(menu);
        });
    }

    // The same, each tab's button also going to the menu's outlet given with its title; the menu
    // is `menuHeight` points high.
    template <class T>
    static void registerMenuWithOutlets(const std::string& interfaceName,
        std::vector<std::pair<std::string, std::weak_ptr<MMMenuButton> T::*>> tabs, CGFloat menuHeight = height)
    {
        registerBuilder(interfaceName, [tabs, menuHeight] {
            auto menu = UIView::make<T>(CGRect { 0, 0, 375, menuHeight });
            std::vector<std::string> titles;
            for (const auto& tab : tabs)
                titles.push_back(tab.first);
            addTabButtons(menu, titles);
            for (std::size_t index = 0; index < tabs.size(); ++index)
                (*menu).*(tabs[index].second) = menu->buttons[index];
            return std::static_pointer_cast<StatusMenuView>(menu);
        });
    }

private:
    static void registerBuilder(const std::string& interfaceName, std::function<std::shared_ptr<StatusMenuView>()> make);
    void select(const std::shared_ptr<MMMenuButton>& button);
};
