#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewHeaderFooterView.h"

class UIButton;

// The header "历史搜索" of a list of searched games: the title on a white strip over a hairline,
// with a close button at the right end that calls cancelIsHistory. Made only with a reuse
// identifier: UIView::make<MMSearchHeaderView>(identifier).
class MMSearchHeaderView : public UITableViewHeaderFooterView {
public:
    explicit MMSearchHeaderView(const std::string& reuseIdentifier);

    std::function<void()> cancelIsHistory;
    std::shared_ptr<UIButton> exitButton;

    void didCreate() override;
    virtual void setupExitButton();
    virtual void setupTitleLabel();
    void buttonClick();
};
