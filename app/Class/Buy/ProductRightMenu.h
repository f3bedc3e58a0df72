#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class UIViewController;

// The navigation-bar menu of the product screens (the rows of productRightMenuItems). Two rows
// depend on the screen: "购物车" opens the cart of the screen's own server, "我要买" goes back to
// buying the screen's own way. The others act alike everywhere: "我要卖" and "我的KS" select the sell
// and Me tabs (the screen stays on its stack) and "联系客服" opens the chat on the screen's
// navigation controller.
struct ProductRightMenuActions {
    std::function<void()> openCart;
    std::function<void()> backToBuying;

    // The owner's two member functions, while the owner exists.
    template <class Owner>
    static ProductRightMenuActions of(const std::shared_ptr<Owner>& owner, void (Owner::*openCart)(),
        void (Owner::*backToBuying)())
    {
        std::weak_ptr<Owner> weakOwner = owner;
        const auto call = [weakOwner](void (Owner::*member)()) {
            return [weakOwner, member] {
                if (auto strong = weakOwner.lock())
                    (strong.get()->*member)();
            };
        };
        return { call(openCart), call(backToBuying) };
    }
};

// Opens the menu over the screen and waits in its nested run until it closes; a chosen row then
// runs. The screen is held weakly.
void showProductRightMenu(const std::shared_ptr<UIViewController>& screen, ProductRightMenuActions actions);
// What the row at `index` does; an index outside the rows does nothing.
void handleProductRightMenuChoice(const std::shared_ptr<UIViewController>& screen, int index,
    const ProductRightMenuActions& actions);

// Selects a tab of the key window's root tab bar; nothing when the root is not the tab bar.
void selectRootTab(std::size_t index);
