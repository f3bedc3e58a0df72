#pragma once

#include <memory>

class UIButton;
class UIView;

// The line under a registration form: "注册即表示同意" and the link to the user agreement, centred.
struct AgreementLine {
    std::shared_ptr<UIView> line;
    std::shared_ptr<UIButton> link;
};
AgreementLine makeAgreementLine();
