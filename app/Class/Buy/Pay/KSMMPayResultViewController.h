#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/Class/Buy/Pay/PaymentScreen.h"
#include "platform/foundation/JSON.h"

class DispatchSourceTimer;
class UIButton;
class UIImageView;
class UILabel;

// The page after a payment, titled "支付结果": a waiting picture while it asks the server for the
// order's status, at once and then every 4 seconds from 2 seconds on (five requests at most). The
// first answer opens the screen the server names: the order chat, an order detail of the order's
// kind, or the order centre. When the fifth request fails too, it offers once to contact
// customer service.
//
// Back returns to the nearest screen a purchase can have started from. The page takes itself out
// of the navigation stack when another screen covers it, so the screen it opened sits on the one
// below it. Once the page is left, its requests go on as scheduled but open nothing.
class KSMMPayResultViewController : public PaymentScreen {
public:
    static constexpr const char* interfaceName = "KSMMPayResultViewController";
    static constexpr double pollingStartSeconds = 2;
    static constexpr double pollingIntervalSeconds = 4;
    // Timer ticks that send a request; the tick after them ends the polling.
    static constexpr int pollingRequests = 4;

    KSMMPayResultViewController();
    ~KSMMPayResultViewController() override;
    static std::shared_ptr<KSMMPayResultViewController> create();
    static void registerInterface();

    std::weak_ptr<UILabel> showMessageLabel;
    std::weak_ptr<UIImageView> imageView;
    std::weak_ptr<UIButton> backButton;
    std::shared_ptr<DispatchSourceTimer> timer;
    // A follow-up screen was opened or the page is left: no reply opens anything any more.
    bool isPush = false;
    int requestNumber = 0;
    // The customer-service offer was shown.
    bool isT = false;
    std::optional<std::string> orderNo;
    // "1" goods and video memberships, "3" top-up cards, "4" phone recharge ("1" when absent).
    std::optional<std::string> type;

    void popBack() override;
    void bindViewModel() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    virtual void startPolling();
    virtual void requestOrderStatus();
    void handleOrderStatus(const JSON& data);
    void openOrderDetailByType(const std::string& orderType, const std::string& gameId, const std::string& businessType);
    void openOrderCentre(const std::string& orderType);
    void orderStatusDidFail();

protected:
    void removeFromNavigationStack() override;

private:
    std::shared_ptr<KSMMPayResultViewController> sharedPage();
    void pollingTick();
    void stopPolling();
    std::string orderKind() const { return type.value_or("1"); }
};
