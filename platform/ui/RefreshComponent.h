#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <memory>
#include <string>

class UIScrollView;

enum class RefreshState {
    Idle,
    // Pulled far enough: letting go starts refreshing.
    Pulling,
    Refreshing,
    // A load-more footer with nothing left to load.
    NoMoreData,
};

// What the pull-to-refresh header and the load-more footer share: a state, an action, and a strip
// of text on the scroll view's edge. The action runs on a later main-queue turn after refreshing
// begins (by code or by the user), so the caller finishes its own work first; refreshing that ends
// before that turn drops the pending action. Beginning while refreshing does nothing.
class RefreshComponent : public UIView {
public:
    using Action = std::function<void()>;

    RefreshState state() const { return state_; }
    bool isRefreshing() const { return state_ == RefreshState::Refreshing; }
    const Action& action() const { return action_; }
    void setAction(Action action) { action_ = std::move(action); }
    std::shared_ptr<UIScrollView> scrollView() const { return scrollView_.lock(); }

    virtual void beginRefreshing();
    // Back to idle; a footer with no more data stays so.
    virtual void endRefreshing();
    // The text shown now.
    std::string title() const { return titleForState(state_); }

    // --- Used by the scroll view ---
    void attachToScrollView(const std::shared_ptr<UIScrollView>& scrollView) { scrollView_ = scrollView; }
    // The inset the component adds on its edge now.
    virtual CGFloat insetContribution() const = 0;
    // Puts itself beside the content.
    virtual void placeInScrollView(const UIScrollView& scrollView) = 0;
    // The content moved; `pull` is how far the finger is beyond this component's edge (negative
    // when not), userDriven when a drag, its settling or the wheel moved it.
    virtual void scrollViewDidMove(const UIScrollView& scrollView, CGFloat pull, bool userDriven) = 0;
    // The finger let go (or the wheel pushed against the edge) with this pull.
    virtual void scrollViewDidEndPull(const UIScrollView& scrollView, CGFloat pull) = 0;

    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override { return title(); }

protected:
    explicit RefreshComponent(Action action, CGFloat height);
    virtual std::string titleForState(RefreshState state) const = 0;
    void setState(RefreshState state);
    // The inset may have changed with the state.
    virtual void stateDidChange(RefreshState previous);

private:
    RefreshState state_ = RefreshState::Idle;
    Action action_;
    std::weak_ptr<UIScrollView> scrollView_;
    unsigned actionGeneration_ = 0;
};
