#pragma once

#include <string>

#include "platform/ui/UITextField.h"

// The phone number field, with the number pad as its keyboard: keys and what an input method
// commits put in their ASCII digits only (a commit without digits just ends the composition).
// Pastes and numbers put in by the page (a contact's, a history row's) go in as they are, as one
// edit, so the field's delegate rules and its editing events apply to them all.
class MobileNumberField : public UITextField {
public:
    using UITextField::UITextField;

    // Text put in as one typed edit at the caret, without the number pad's limits.
    void enterText(const std::string& text);

protected:
    std::string typedText(const std::string& text) const override;
};
