#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <string>

class NSLayoutConstraint;
class UIButton;
class UIImage;
class UIImageView;
class UILabel;

// The grey page a list or detail screen shows in place of its content when there is nothing to
// show or loading failed: a short centred text ("暂无数据", "获取失败,点击重试") that runs the
// screen's retry closure when tapped, optionally a bordered retry button under it doing the same,
// and the given picture above the text. Made in code only.
class MMNoDataView : public UIView {
public:
    // The empty view: no picture, no text, the button hidden.
    static std::shared_ptr<MMNoDataView> create(const CGRect& frame = CGRectZero);
    // The full initialiser. `offset` moves the content down from the centre (up when negative).
    static std::shared_ptr<MMNoDataView> create(const CGRect& frame, std::shared_ptr<UIImage> image,
                                                const std::string& title, std::function<void()> callback,
                                                const std::string& buttonTitle, bool showButton, CGFloat offset);

    explicit MMNoDataView(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIView> backView;
    std::shared_ptr<UIImageView> imageView;
    std::shared_ptr<UILabel> titleLabel;
    std::shared_ptr<UIButton> button;
    std::function<void()> callBack;

    // Runs the retry closure, when there is one.
    void reload();

    static constexpr CGFloat titleHeight = 18;
    static constexpr CGSize buttonSize { 60, 25 };
    static constexpr CGFloat imageSpacing = 10;

    void didCreate() override;

private:
    void setupBackView();
    void setupTitleLabel();
    void setupButton();
    void addRetryTargets();
    // Puts the picture above the text.
    void showImage(std::shared_ptr<UIImage> image);

    std::shared_ptr<NSLayoutConstraint> centerYConstraint_;
    std::shared_ptr<NSLayoutConstraint> titleTopConstraint_;
};
