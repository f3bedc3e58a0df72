#pragma once

#include <memory>

#include "platform/ui/UIButton.h"

class UIImageView;

// A category button of the video-membership strip. The chosen category is the one disabled button:
// it shows a blue border and a tick in its corner (and ignores taps); the others a dark border.
class MMVideoCategoryButton : public UIButton {
public:
    explicit MMVideoCategoryButton(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIImageView> selectImageView;

    virtual void setupSelectImage();
    void updateSelectedLook();

    void didCreate() override;
    void setEnabled(bool enabled) override;
};
