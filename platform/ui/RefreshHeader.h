#pragma once

#include "platform/ui/RefreshComponent.h"

// The pull-to-refresh strip above a scroll view's content. Pulling the content down further than
// the strip's height and letting go begins refreshing; while refreshing, the strip stays in view.
// Refreshing begun by code scrolls the list to its top first, with the strip in view.
class RefreshHeader : public RefreshComponent {
public:
    static std::shared_ptr<RefreshHeader> create(Action action = {});
    explicit RefreshHeader(Action action = {});

    static constexpr CGFloat height = 54;

    CGFloat insetContribution() const override;
    void placeInScrollView(const UIScrollView& scrollView) override;
    void scrollViewDidMove(const UIScrollView& scrollView, CGFloat pull, bool userDriven) override;
    void scrollViewDidEndPull(const UIScrollView& scrollView, CGFloat pull) override;

protected:
    std::string titleForState(RefreshState state) const override;
    void stateDidChange(RefreshState previous) override;
};
