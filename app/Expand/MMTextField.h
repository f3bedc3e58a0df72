#pragma once

#include "platform/ui/UITextField.h"

#include <memory>
#include <string>
#include <vector>

// A text field that offers no edit menu (no select, copy, cut or paste) and takes nothing pasted
// or dropped into it. Interface files build it where a typed value must not be pasted.
class MMTextField : public UITextField {
public:
    static std::shared_ptr<MMTextField> create(const CGRect& frame = CGRectZero);
    explicit MMTextField(const CGRect& frame = CGRectZero);

    bool canPerformAction(UIEditAction action) const override;
    bool canPasteItemProviders(const std::vector<std::string>& items) const override;
};
