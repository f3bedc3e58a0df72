#pragma once

#include <optional>
#include <string>

#include "app/Expand/MMBaseViewController.h"

// A screen whose content another issue builds: for now it shows its title on the app's page
// background and holds the inputs its openers set, so that every way into it already works.
class MMPlaceholderViewController : public MMBaseViewController {
public:
    explicit MMPlaceholderViewController(const std::string& title, std::optional<std::string> nibName = std::nullopt)
        : MMBaseViewController(std::move(nibName))
    {
        setTitle(title);
    }
};
