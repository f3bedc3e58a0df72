#pragma once

#include <memory>

#include "app/Expand/MMBaseViewController.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"

class MMAppleContentView;

// "我的申请": the entries of the seller guarantee and of the identity certification. Both need
// the user's payout account data (name, ID number, a bound Alipay account or bank card), loaded
// again on every appearance; without the account they need, a confirm window offers the wallet's
// binding page. Made with the plain initialiser; `isPush` makes it go on to the guarantee by itself
// after its first successful load (the web pages' certification link sets it).
class MMApplyViewController : public MMBaseViewController {
public:
    static constexpr const char* guaranteeNeedsCardMessage
        = "为了将货款转至您的银行卡,请先完善您的:姓名、身份证号、银行卡号后再进行申请";
    static constexpr const char* certificationNeedsAccountMessage = "请完善姓名、身份证后再进行认证";

    std::shared_ptr<MMAppleContentView> contentView;
    bool isPush = false;
    // {"id": ID number, "name": account name} for the certification; null until an account is seen.
    JSON bindInfo = JSON::null();
    // Bound accounts seen by a load; they only ever turn true.
    bool isAlipay = false;
    bool isCard = false;

    void viewDidLoad() override;
    void setupUI() override;
    void bindViewModel() override;
    void viewWillAppear(bool animated) override;

    void loadApplyInfo();
    void applyApplyInfo(const JSON& data);
    void guaranteeTapped();
    void certifyTapped();
    // The wallet's binding page: the bank card (true) or the Alipay account (false).
    void openBindingPage(bool card);
    void openIdentityCertification();

private:
    void askToCompleteAccount(const std::string& message, bool card);
    rx::DisposeBag bag_;
};
