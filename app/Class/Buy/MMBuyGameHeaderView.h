#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewHeaderFooterView.h"

class UILabel;

// The letter heading over a group of games. Made with its reuse identifier:
// UIView::make<MMBuyGameHeaderView>(reuseIdentifier).
class MMBuyGameHeaderView : public UITableViewHeaderFooterView {
public:
    static constexpr const char* reuseId = "MMBuyGameHeaderView";

    explicit MMBuyGameHeaderView(const std::string& reuseIdentifier);

    std::shared_ptr<UILabel> titleLabel;

    void didCreate() override;
    virtual void setupTitleLabel();
};
