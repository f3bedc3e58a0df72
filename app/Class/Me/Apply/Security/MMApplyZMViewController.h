#pragma once

#include <memory>
#include <string>

#include "app/Expand/MMBaseViewController.h"

class UIButton;
class UILabel;

// The last step of the identity certification: shows the name and ID number, registers a credit
// certification with the server (with the two ID pictures' file names and the app's return
// address) and opens the page the server names inside the Alipay app. When Alipay opens the app
// again through the return address, the page asks the server for the result and goes back. Made
// with the plain initialiser; the opener sets name, idNo, left and right, then pushes it.
class MMApplyZMViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMApplyZMViewController";
    // The request layer's code for a failure without a usable reply.
    static constexpr int transportFailureCode = 12191;

    MMApplyZMViewController();
    static void registerInterface();

    std::weak_ptr<UILabel> label3;
    std::weak_ptr<UILabel> label1;
    std::weak_ptr<UILabel> label2;
    std::weak_ptr<UIButton> nextButton;
    std::weak_ptr<UILabel> nameLabel;
    std::weak_ptr<UILabel> cardNoLabel;
    std::string name;
    std::string idNo;
    // The server's file names of the front and back ID pictures.
    std::string left;
    std::string right;
    // The registration the return is queried for; empty until the server has answered one (a
    // return before that queries the empty one, and the service's refusal sends the page back).
    std::string transactionId;

    void viewDidLoad() override;
    void setupUI() override;
    // Takes the credit-certification return for this page (replacing whoever had it).
    void bindViewModel() override;

    void nextClick();
    void customerClick();
    void addCertification();
    // Asks for the result of the latest registration.
    void queryCertification();

    // The address Alipay opens the app with when the certification is done.
    static std::string returnURL();

private:
    std::weak_ptr<MMApplyZMViewController> weakSelf();
};
