#pragma once

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

#include <memory>

class UILabel;

// A row of the game lists and option lists: the row's "name" on a white line. Built by the
// interface file "KSMMHomeAddGameTableViewCell" (also its reuse identifier).
class KSMMHomeAddGameTableViewCell : public UITableViewCell {
public:
    explicit KSMMHomeAddGameTableViewCell(const CGRect& frame = CGRectZero);

    static constexpr const char* interfaceName = "KSMMHomeAddGameTableViewCell";
    static void registerInterface();

    std::weak_ptr<UILabel> titleLabel;

    const JSON& model() const { return model_; }
    // Shows the row's "name" when it is a text, and no text otherwise.
    void setModel(const JSON& model);
    // The same, for owners that write the label without keeping the row.
    static void showName(UILabel& label, const JSON& row);

private:
    JSON model_ = JSON::null();
};
