#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class UIButton;
class UIColor;
class UITextField;
class UIView;
class UIViewController;

// The look the account screens share, so that the login, registration and password screens read
// as one family.

// A white, bordered one-line field with a grey placeholder.
std::shared_ptr<UITextField> makeFormField(const std::string& placeholder);
// The same field without its frame, for a row that wears the frame around it and more.
std::shared_ptr<UITextField> makePlainFormField(const std::string& placeholder);
// The fields' frame: white, a thin grey border, rounded corners.
void frameLikeFormField(UIView& view);
// A borderless text button (links such as "忘记密码?").
std::shared_ptr<UIButton> makeTextButton(const std::string& title, const UIColor& color, CGFloat fontSize = 14);
// The screen's main action: white title on the theme blue.
std::shared_ptr<UIButton> makeFormButton(const std::string& title);
// A small bordered button beside a field ("获取验证码", the image code).
std::shared_ptr<UIButton> makeSideButton(const std::string& title);

// Blank margins inside the fields, `width` points on each side, always shown.
void setFieldMargins(std::initializer_list<std::shared_ptr<UITextField>> fields, CGFloat width);
// Rounds the button's corners (radius 3) and clips to them.
void roundFormButton(const std::shared_ptr<UIButton>& button);

// The navigation bar's text button on the right ("注册", "登录"): custom, system font 15, 60 × 44.
std::shared_ptr<UIButton> installRightBarTextButton(UIViewController& screen, const std::string& title);
