#pragma once

#include <optional>
#include <string>

#include "app/Expand/MMPlaceholderViewController.h"

// The order chat page, made with its plain initialiser; the opener sets orderNo and, for the
// seller's side, isBuy false. The page belongs to the order-detail issue.
class MMChatViewController : public MMPlaceholderViewController {
public:
    MMChatViewController()
        : MMPlaceholderViewController("订单聊天")
    {
    }

    std::optional<std::string> orderNo;
    bool isBuy = true;
};
