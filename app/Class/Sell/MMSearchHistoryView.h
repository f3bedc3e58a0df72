#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UITableView;

// A panel of searched games with a close button over a list; it has no behaviour of its own. Built
// only by the interface file "MMSearchHistoryView".
class MMSearchHistoryView : public UIView {
public:
    static constexpr const char* interfaceName = "MMSearchHistoryView";
    static void registerInterface();

    explicit MMSearchHistoryView(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIButton> exitButton;
    std::weak_ptr<UITableView> tableView;
};
