#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The favourites screen; no inputs.
class MMLikeViewController : public MMPlaceholderViewController {
public:
    MMLikeViewController()
        : MMPlaceholderViewController("我的收藏")
    {
    }
};
