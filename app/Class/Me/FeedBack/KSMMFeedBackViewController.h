#pragma once

#include "app/Expand/MMPlaceholderViewController.h"

// The feedback screen; no inputs. Its form belongs to the Me issue.
class KSMMFeedBackViewController : public MMPlaceholderViewController {
public:
    KSMMFeedBackViewController()
        : MMPlaceholderViewController("意见反馈")
    {
    }
};
