#pragma once

#include "platform/ui/RefreshComponent.h"

// The load-more strip below a scroll view's content. The back kind begins refreshing when the user
// pulls the content up past its end by the strip's height and lets go, and stays in view while it
// refreshes. The automatic kind always sits under the content and begins as soon as the user's
// scrolling brings it fully into view (on content shorter than the view: when the user pulls up).
// With no more data neither kind begins by itself; code can still begin it. The strip is hidden
// while the content is empty.
class RefreshFooter : public RefreshComponent {
public:
    enum class Kind { Back, Automatic };

    static std::shared_ptr<RefreshFooter> create(Action action = {});
    static std::shared_ptr<RefreshFooter> createAutomatic(Action action = {});
    RefreshFooter(Kind kind, Action action);

    static constexpr CGFloat height = 44;

    Kind kind() const { return kind_; }
    void endRefreshingWithNoMoreData();
    void resetNoMoreData();
    bool isNoMoreData() const { return state() == RefreshState::NoMoreData; }

    CGFloat insetContribution() const override;
    void placeInScrollView(const UIScrollView& scrollView) override;
    void scrollViewDidMove(const UIScrollView& scrollView, CGFloat pull, bool userDriven) override;
    void scrollViewDidEndPull(const UIScrollView& scrollView, CGFloat pull) override;

protected:
    std::string titleForState(RefreshState state) const override;

private:
    bool contentFillsView(const UIScrollView& scrollView) const;
    Kind kind_;
};
