#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UITableViewCell.h"

class UILabel;

// One step of the order route: a dot on the timeline with the line above and below it, the step's
// text ("contentText") and its time ("addTime", shown as 2018年06月01日 09:05:00 when it reads as
// yyyy-MM-dd HH:mm:ss, else as it came). Built by the interface file
// "KSMMOrderRouteTableViewCell" (also its reuse identifier).
class KSMMOrderRouteTableViewCell : public UITableViewCell {
public:
    static constexpr const char* interfaceName = "KSMMOrderRouteTableViewCell";
    static constexpr CGFloat dotSide = 16;

    explicit KSMMOrderRouteTableViewCell(const CGRect& frame = CGRectZero);
    static void registerInterface();
    // The ordinary look of a step: grey dot and lines, dark text and a medium-grey time.
    static UIColor lineColour();

    JSON model = JSON::null();
    std::weak_ptr<UIView> topLine;
    std::weak_ptr<UILabel> timeLabel;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UIView> centerView;
    std::weak_ptr<UIView> bottomLine;

    // The newest step: no line above, dot and texts in the theme blue.
    virtual void markLatest();
    virtual void updateContent();

    void awakeFromNib() override;
    void prepareForReuse() override;
};
