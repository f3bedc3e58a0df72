#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"

class MMMyMoneyViewController;

// The wallet's state and work: the menu's actions, the four figures of the session in the header,
// the user's phone and WeChat binding (asked once per screen), whether fingerprint payment is on
// (asked at every appearance) and the deposit figures (asked on the first tap of a deposit row and
// kept for the screen's life).
class MMMyMoneyViewModel : public std::enable_shared_from_this<MMMyMoneyViewModel> {
public:
    std::weak_ptr<MMMyMoneyViewController> vc;
    bool isTouchId = false;
    JSON bindInfo = JSON::null();
    JSON yaJData = JSON::null();

    // Menu taps to handleMenuRow, the session's figures to the header labels.
    virtual void bindView();
    virtual void loadBindInfo();
    virtual void loadFingerprintState();
    // The action of a menu row; indexes outside the menu do nothing.
    virtual void handleMenuRow(int index);
    virtual void loadDeposits(bool isDeposit);
    virtual void showDepositAlert();
    virtual void showDelayAlert();
    virtual void openBankCardPage();
    virtual void openAlipayPage();
    virtual void openTouchIdPage();

    virtual ~MMMyMoneyViewModel() = default;

    // "您当前你的商品押金为12.50元": the goods in trade and not in trade, exactly, two decimals.
    static std::string depositMessage(const JSON& deposits);
    // "您当前延时转款金额为12.5元": delayed payouts and withdrawals, exactly, in their shortest form
    // with at least one decimal (0.0, 3.0, 12.5).
    static std::string delayMessage(const JSON& deposits);

private:
    void openDepositRow(bool isDeposit);
    void openAccountPage(bool isCard);
    rx::DisposeBag bag_;
    // Only the reply to the latest fingerprint question counts.
    std::uint64_t fingerprintQuestion_ = 0;
};
