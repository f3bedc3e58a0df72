#pragma once

#include "platform/ui/ProgressHUDBackgroundView.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UILabel.h"

#include <functional>
#include <memory>

enum class ProgressHUDMode {
    // A spinner above the label and the details label.
    Indeterminate,
    // The label and the details label only.
    Text,
};

// A progress HUD: a view laid over the whole of another view, dimming it with its background view
// and showing a rounded box (the bezel) with a spinner and texts. It stands above the view's other
// subviews and takes the touches that land on it, so the controls beneath cannot be used while it
// shows.
//
// The box is as large as its content plus the margin on every side, centred in the view and moved
// by the offset, and kept at least a margin away from the view's edges. Texts wrap within the
// view's width less four margins (the box's distance from the edges and its own padding).
//
// Showing and hiding happen at once; "animated" is remembered but not played. A delayed hide runs
// on the main queue after the delay on the run loop's clock; showing the HUD again, or another
// hide, cancels a pending one.
class ProgressHUD : public UIView {
public:
    // A HUD over the view (not yet added or shown).
    static std::shared_ptr<ProgressHUD> create(const std::shared_ptr<UIView>& view);
    explicit ProgressHUD(const CGRect& frame);
    // Adds a new HUD on top of the view's subviews and shows it.
    static std::shared_ptr<ProgressHUD> showHUDAddedTo(const std::shared_ptr<UIView>& view, bool animated);
    // The most recently added HUD of the view that has not been hidden, if any.
    static std::shared_ptr<ProgressHUD> HUDForView(const std::shared_ptr<UIView>& view);
    // Hides HUDForView(view), removing it from the view; false when there was none.
    static bool hideHUDForView(const std::shared_ptr<UIView>& view, bool animated);

    void showAnimated(bool animated);
    void hideAnimated(bool animated);
    void hideAnimated(bool animated, double afterDelay);
    // True once hidden (until shown again).
    bool isFinished() const { return finished_; }
    // Whether the last show or hide asked for animation.
    bool lastTransitionAnimated() const { return lastTransitionAnimated_; }

    ProgressHUDMode mode() const { return mode_; }
    void setMode(ProgressHUDMode mode);
    // The colour of the texts and the spinner.
    const UIColor& contentColor() const { return contentColor_; }
    void setContentColor(const UIColor& color);
    const std::shared_ptr<UILabel>& label() const { return label_; }
    const std::shared_ptr<UILabel>& detailsLabel() const { return detailsLabel_; }
    const std::shared_ptr<ProgressHUDBackgroundView>& bezelView() const { return bezelView_; }
    const std::shared_ptr<ProgressHUDBackgroundView>& backgroundView() const { return backgroundView_; }
    const std::shared_ptr<UIActivityIndicatorView>& indicator() const { return indicator_; }

    CGFloat margin() const { return margin_; }
    void setMargin(CGFloat margin);
    CGPoint offset() const { return offset_; }
    void setOffset(CGPoint offset);
    CGSize minSize() const { return minSize_; }
    void setMinSize(CGSize size);
    bool removeFromSuperViewOnHide() const { return removeFromSuperViewOnHide_; }
    void setRemoveFromSuperViewOnHide(bool remove) { removeFromSuperViewOnHide_ = remove; }
    // Runs after the HUD has been hidden.
    std::function<void()> completionBlock;

    static constexpr CGFloat defaultMargin = 20;
    static constexpr CGFloat defaultPadding = 4;
    static constexpr CGFloat bezelCornerRadius = 5;

    void didMoveToSuperview() override;
    void layoutSubviews() override;

private:
    void attachSubviews();
    void fitToSuperview();
    void applyContentColor();
    void updateIndicator();
    void finishHiding();

    std::shared_ptr<ProgressHUDBackgroundView> backgroundView_;
    std::shared_ptr<ProgressHUDBackgroundView> bezelView_;
    std::shared_ptr<UIActivityIndicatorView> indicator_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UILabel> detailsLabel_;
    ProgressHUDMode mode_ = ProgressHUDMode::Indeterminate;
    UIColor contentColor_ = UIColor::black().withAlphaComponent(0.7);
    CGFloat margin_ = defaultMargin;
    CGPoint offset_;
    CGSize minSize_;
    bool removeFromSuperViewOnHide_ = false;
    bool finished_ = true;
    bool lastTransitionAnimated_ = false;
    // Bumped by every show and hide, so a delayed hide scheduled before them does nothing.
    unsigned long transitionCount_ = 0;
};
