#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The settings screen; no inputs. Its rows belong to the Me issue.
class MMSettingViewController : public MMPlaceholderViewController {
public:
    MMSettingViewController()
        : MMPlaceholderViewController("设置")
    {
    }
};
