#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/ui/UIScrollView.h"

class MMVideoCategoryButton;
class UIButton;

// The strip of video-membership categories: one button per category of `data` (its "name"), the
// chosen one disabled; it scrolls sideways when the buttons need more than the screen's width. A tap
// on another button puts its position into `selectIndex`. Made in code only.
class MMVideoCategoryScrollView : public UIScrollView {
public:
    static constexpr CGFloat stripHeight = 50;

    explicit MMVideoCategoryScrollView(const CGRect& frame = CGRectZero);

    rx::BehaviorRelay<JSON> data { JSON::null() };
    // The position of the chosen category.
    rx::BehaviorRelay<int> selectIndex { 0 };
    std::shared_ptr<UIView> contentView;
    std::vector<std::shared_ptr<MMVideoCategoryButton>> buttons;
    // The position of the button that shows the chosen look.
    int last = 0;

    virtual void reloadButtons();
    virtual std::shared_ptr<MMVideoCategoryButton> makeButton(const std::string& name);
    virtual void buttonClickWithButton(UIButton& button);
    virtual void setupContentView();
    void markSelected(int index);

    void didCreate() override;

private:
    rx::DisposeBag disposeBag_;
};
