#pragma once

#include <memory>

#include "app/Class/Accound/AccountFormLayout.h"

class NSLayoutConstraint;
class UIButton;
class UIView;

// The lower part of both registration forms, stacked below a view the form has placed: the SMS
// code with "获取验证码", the image-code row (collapsed until the server asks for a code), the
// register button and the agreement line ("注册即表示同意" and its link).
struct RegistFormRows {
    FieldButtonRow sms;
    FieldButtonRow image;
    std::shared_ptr<NSLayoutConstraint> imageRowHeight;
    std::shared_ptr<UIButton> regist;
    std::shared_ptr<UIButton> agreementLink;
};
RegistFormRows addRegistFormRows(UIView& root, const std::shared_ptr<UIView>& above);
