#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class KSMMUserIInfoChooseBankView;
class MMWDDetailViewController;

// The withdrawal detail's state and work: the trade number its opener gives (every value loads
// the withdrawal), the last reply and what it shows, and, for a withdrawal whose bank card was
// refused (status 5), the card entered again with its bank and sent back.
class MMWDDetailViewModel : public std::enable_shared_from_this<MMWDDetailViewModel> {
public:
    // Withdrawal states the screen tells apart.
    static constexpr int statusCancelled = 2;
    static constexpr int statusDelayed = 3;
    static constexpr int statusCardRefused = 5;
    // A card number needs more characters than this.
    static constexpr std::size_t shortestCardNumber = 11;

    // Run after the card was sent again successfully; set by the fund records.
    std::function<void()> reloadCallBack;
    rx::BehaviorRelay<std::string> tradeNo { std::string() };
    JSON data = JSON::null();
    // The card number typed on the screen.
    rx::BehaviorRelay<std::string> cardNo { std::string() };
    std::weak_ptr<MMWDDetailViewController> vc;
    // The key of the bank chosen in the chooser.
    std::string bankId;
    std::shared_ptr<KSMMUserIInfoChooseBankView> bankView;

    virtual ~MMWDDetailViewModel() = default;

    // The card field both ways, the trade number to loadTxInfo, the buttons to their actions.
    virtual void bind();
    virtual void loadTxInfo();
    virtual void applyTxInfo();
    virtual void showBankChooser();
    virtual void bankDidChoose(const JSON& bank);
    // Checks the bank and the card, then sends them; a tap while they are on their way does
    // nothing.
    virtual void editBankCardNo();
    virtual void openFundRecords();

    // The holder's name masked: its first character and one "*" for each further one; empty stays
    // empty.
    static std::string maskedName(const std::string& name);
    // "原提现银行卡<bank>尾号(<last four characters of the number>)".
    static std::string refusedCardText(const JSON& withdrawal);
    // The fee with the immediate-arrival charge when the withdrawal shows it, exactly.
    static std::string feeText(const JSON& withdrawal);

private:
    void applyCommonParts(int status);
    void applyRefusedCard();
    void applyAmounts(int status);
    rx::DisposeBag bag_;
    // Only the reply to the latest load counts.
    std::uint64_t load_ = 0;
    bool sendingCard_ = false;
};
