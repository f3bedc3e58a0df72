#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITableViewHeaderFooterView.h"

class UILabel;

// The header above the goods rows of a goods list (not for game accounts): a blue bar and the
// fixed title "寄售交易/担保交易" over a hairline. Made in code only, by its reuse identifier.
class MMProductSectionHeaderView : public UITableViewHeaderFooterView {
public:
    explicit MMProductSectionHeaderView(const std::string& reuseIdentifier = reuseId);

    std::shared_ptr<UIView> line;
    std::shared_ptr<UILabel> titleLabel;

    static constexpr const char* reuseId = "MMProductSectionHeaderView";
    static constexpr const char* title = "寄售交易/担保交易";

    void didCreate() override;
    virtual void setupViews();
};
