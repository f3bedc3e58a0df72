#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UITextField.h"

// Ties a view model's observable text to a text field in both directions: every value shows in
// the field (the current one at once), and every user edit goes into the value. Text that an
// input method is still composing (pinyin not yet turned into characters) never reaches the
// value, and a value that the field already shows is not written again, so nothing bounces.
//
// Both subscriptions go into the app-wide bag, owned by the field: they end when the field goes.
// Binding a field twice makes two independent pairs. Main thread only.
void bindTwoWay(const rx::Variable<std::string>& value, const std::shared_ptr<UITextField>& field);
void bindTwoWay(const std::shared_ptr<UITextField>& field, const rx::BehaviorRelay<std::string>& value);
void bindTwoWay(const std::shared_ptr<UITextField>& field, const rx::Variable<std::string>& value);
void bindTwoWay(const rx::BehaviorRelay<std::string>& value, const std::shared_ptr<UITextField>& field);

// The input's text without its marked (composing) part; none when its text cannot be read.
std::optional<std::string> nonMarkedText(const UITextInput& input);
