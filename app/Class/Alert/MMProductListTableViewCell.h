#pragma once

#include "platform/ui/UITableViewCell.h"

#include <memory>

class UIImage;
class UIImageView;
class UILabel;

// A row of the list picker: the option's name, and a mark on the current choice. Built by the
// interface file "MMProductListTableViewCell" (registerMMProductListTableViewCellInterface).
class MMProductListTableViewCell : public UITableViewCell {
public:
    explicit MMProductListTableViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UIImageView> isSelectImageVieiw;
    std::weak_ptr<UILabel> titleLabel;

    // The interface file's name, also the reuse identifier.
    static constexpr const char* interfaceName = "MMProductListTableViewCell";
    static void registerInterface();
    // The check mark the file puts in the selection mark.
    static std::shared_ptr<UIImage> selectionMarkImage();
};
