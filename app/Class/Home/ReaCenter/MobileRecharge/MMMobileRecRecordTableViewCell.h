#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UITableViewCell.h"

class UIButton;
class UILabel;

// A row of a recharge history (earlier phone numbers, earlier game accounts): a grey delete button
// at the left, the number at the right end and a hairline at the bottom. The window that shows it
// sets the text and what the delete button does. Made in code only, with (style, identifier).
class MMMobileRecRecordTableViewCell : public UITableViewCell {
public:
    static constexpr const char* reuseIdentifier = "MMMobileRecRecordTableViewCell";
    static constexpr CGFloat rowHeight = 45;

    MMMobileRecRecordTableViewCell(UITableViewCellStyle style, const std::string& reuseIdentifier);

    std::shared_ptr<UIButton> deButton;
    std::shared_ptr<UILabel> label;
    std::function<void()> deleteCallBack;
    std::shared_ptr<UIView> line;

    virtual void makeDeleteButton();
    virtual void makeLabel();
    virtual void makeLine();
    void deleteRecord();

    void didCreate() override;
};
