#pragma once

#include <memory>

#include "platform/ui/UITableViewCell.h"

class UIImageView;
class UILabel;

// A bank of the bank chooser: its name, and a tick on the right when it is the chosen bank. Built
// in code, registered by class under its own name.
class KSMMUserInfoChooseBankTableViewCell : public UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "KSMMUserInfoChooseBankTableViewCell";

    KSMMUserInfoChooseBankTableViewCell(UITableViewCellStyle style, const std::string& identifier);

    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIImageView> mimageView;

    void didCreate() override;
};
