#pragma once

#include "platform/ui/UIView.h"

#include <functional>

// The root view of a container controller: its layout pass hands over to the controller, which
// places its bars and the view of the child it shows.
class ControllerContainerView : public UIView {
public:
    using Layout = std::function<void()>;
    static std::shared_ptr<ControllerContainerView> create(const CGRect& frame, Layout layout);
    ControllerContainerView(const CGRect& frame, Layout layout);

    void setFrame(const CGRect& frame) override;
    void layoutSubviews() override;

private:
    Layout layout_;
};
