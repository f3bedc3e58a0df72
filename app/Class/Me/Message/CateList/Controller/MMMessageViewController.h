#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The message centre; no inputs.
class MMMessageViewController : public MMPlaceholderViewController {
public:
    MMMessageViewController()
        : MMPlaceholderViewController("站内信")
    {
    }
};
