#pragma once

#include <memory>
#include <string>

#include "app/Class/Root/JumpRouter.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMMeViewController;

// The model of the Me page. From the moment it is made (the tab bar makes the page at start-up) it
// keeps the session's order counters and unread flag fresh and drives the red dot of the Me tab
// from them; it loads the page's advertisements, and turns the table's signals into the screens
// they open, most of them behind the login gate. An action's analytics event is logged before
// the gate, so it is logged whether or not the user then logs in.
class MMMeViewModel : public std::enable_shared_from_this<MMMeViewModel> {
public:
    // Sends the counter requests (with whatever token the session holds) and binds the tab dot.
    MMMeViewModel();
    virtual ~MMMeViewModel() = default;

    std::weak_ptr<MMMeViewController> vc;
    // The data of the last advertisement reply ("personalLittle", "personalBig").
    rx::BehaviorRelay<JSON> advs { JSON::null() };

    // Wires the table's signals (`vc` and its table must exist).
    virtual void setup();
    virtual void openMyMoney();
    virtual void openFeedback();
    // The order lists on the status tab at `index`.
    virtual void openBoughtOrders(int index);
    virtual void openSoldOrders(int index);
    virtual void openMessages();
    virtual void openRecharge();
    virtual void openReleaseList();
    virtual void openFavorites();
    virtual void openApplications();
    // The menu row at `index` (0 to 6); any other index does nothing.
    virtual void openMenuItem(int index);

    void loadAds();
    // OrderCount, then GetLastestMsg, without waiting for the first reply. Failures are silent.
    static void loadCounters();
    static void applyOrderCount(const JSON& data);
    static void applyLatestMessage(const JSON& data);
    // The login screen on its own (a guest's avatar or name).
    void openLogin();
    // Logs `eventId`, then shows the screen the factory makes, behind the login gate.
    void openGatedScreen(const std::string& eventId, ScreenFactory makeScreen);
    void openCustomerService();
    void openSettings();
    void openAdvertisement(const JSON& advertisement);

private:
    rx::DisposeBag bag_;
};
