#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class KSMMUserInfoChooseBankTableView;

// The bank chooser: a dimmed window with, at the bottom, the title bar "选择银行" and its close
// button over the list of banks the server gives (asked for at once). The bank whose key was passed
// is ticked. A tap on a bank calls the list's callBack with its row and leaves the window up: the
// opener, which holds the window, lets it go (letGo) to close it. The close button and a touch
// outside the title bar and the list hide it and call hideCallBack. Built in code.
class KSMMUserIInfoChooseBankView : public UIWindow {
public:
    static constexpr CGFloat listHeight = 280;
    static constexpr CGFloat titleHeight = 50;

    // A new window of the screen's size, visible at once (not key), asking for the banks, with
    // `selectedKey` ticked.
    static std::shared_ptr<KSMMUserIInfoChooseBankView> show(const std::string& selectedKey);

    // Empties an opener's hold on its chooser, which leaves the screen with it: the application
    // keeps visible windows alive, so the window is hidden first.
    static void letGo(std::shared_ptr<KSMMUserIInfoChooseBankView>& holder);

    // Shows a new chooser in place of the one `opener` holds in `slot`: a bank chosen goes to
    // `didChoose`, and hiding the chooser lets it go. The opener is held weakly.
    template <class Opener>
    static void showFor(const std::shared_ptr<Opener>& opener, std::shared_ptr<KSMMUserIInfoChooseBankView> Opener::*slot,
        void (Opener::*didChoose)(const JSON& bank), const std::string& selectedKey)
    {
        const std::weak_ptr<Opener> weakOpener = opener;
        replace((*opener).*slot, selectedKey,
            [weakOpener, didChoose](const JSON& bank) {
                if (auto self = weakOpener.lock())
                    ((*self).*didChoose)(bank);
            },
            [weakOpener, slot] {
                if (auto self = weakOpener.lock())
                    letGo((*self).*slot);
            });
    }

    // Lets `holder`'s chooser go and holds a new one, which calls `choose` with a bank chosen and
    // `hidden` when it is hidden.
    static void replace(std::shared_ptr<KSMMUserIInfoChooseBankView>& holder, const std::string& selectedKey,
        const std::function<void(const JSON& bank)>& choose, std::function<void()> hidden);

    explicit KSMMUserIInfoChooseBankView(const CGRect& frame);
    void didCreate() override;

    std::shared_ptr<KSMMUserInfoChooseBankTableView> tableView;
    std::shared_ptr<UIView> titleView;
    // Set by the openers to the list's handler; the window itself never calls it.
    std::function<void(const JSON& bank)> callBack;
    std::function<void()> hideCallBack;

    virtual void loadBanks();
    virtual void exitClick();
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key is the close button.
    bool accessibilityPerformEscape() override;

private:
    void setupTitleView();
};
