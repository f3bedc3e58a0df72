#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMSettingViewController;
class UIButton;
class UIView;

// The trade choices' ids: the buy-side options, the sell-side options and the single choice.
inline constexpr std::array<int, 3> kUserChooseBuyTypes { 31, 32, 33 };
inline constexpr std::array<int, 3> kUserChooseSellTypes { 34, 35, 36 };
inline constexpr int kUserChooseGetProductType = 37;

// The model of the settings. The trade choices are read from the server when the screen opens and
// changed one at a time; the controls only follow the relays, which change after the server has
// accepted a change. The online state is the session's and is set to the state the server
// accepted.
class MMSettingViewModel : public std::enable_shared_from_this<MMSettingViewModel> {
public:
    virtual ~MMSettingViewModel() = default;

    std::weak_ptr<MMSettingViewController> vc;
    // Choice id (as decimal text) to its value.
    std::map<std::string, JSON> data;
    rx::BehaviorRelay<bool> sellDB { false };
    rx::BehaviorRelay<bool> sellJS { false };
    rx::BehaviorRelay<bool> sellZH { false };
    rx::BehaviorRelay<bool> buyDB { false };
    rx::BehaviorRelay<bool> buyJS { false };
    rx::BehaviorRelay<bool> buyZH { false };
    rx::BehaviorRelay<bool> getProduct { false };

    // Wires the form (`vc` and its form must exist).
    virtual void setup();
    virtual void toggleBuyGroup();
    virtual void toggleSellGroup();
    // Takes the rows of a getUserChoose reply (an array of rows, or an object of rows).
    virtual void applyUserChoose(const JSON& reply);
    virtual void refreshChoices();
    virtual void bindState();
    virtual void toggleOnlineState();
    virtual void loadUserChoose();
    // Flips one choice on the server: 1 when it is stored as 0, 0 otherwise.
    virtual void manageUserChoose(int type);
    virtual void changeLoginPassword();
    // Empties the picture caches under "正在清理..." for a second, then says "清理成功".
    virtual void clearCache();
    // Opens a known newer version's web address; nothing else is opened.
    void openUpdate();
    // Logs the user out and leaves the screen.
    void logout();

private:
    void toggleGroup(const std::array<int, 3>& types, const std::weak_ptr<UIButton>& groupSwitch);
    std::shared_ptr<UIView> screenView() const;
    rx::DisposeBag bag_;
};
