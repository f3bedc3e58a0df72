#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIView.h"

class MMPageControlStackTitleButton;
class MMPageControlViewDelegate;
class UIStackView;

// The title bar of the paged container: one button per page, of equal widths, in a horizontal
// stack that fills the bar. The selected title is disabled (blue and not tappable). A tap asks the
// delegate, then reports the index through clickCallBack, selects the title and tells the
// delegate. Make it with UIView::make<MMPageControlStackTitleView>().
class MMPageControlStackTitleView : public UIView {
public:
    // The tag of the first title button; the others follow in page order.
    static constexpr int firstButtonTag = 1219;

    explicit MMPageControlStackTitleView(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIStackView> contentView;
    std::weak_ptr<MMPageControlViewDelegate> delegate;
    std::function<void(int index)> clickCallBack;
    // Called with each new button and its index before it joins the bar.
    std::function<void(MMPageControlStackTitleButton&, int index)> titleButtonLayoutCallBack;
    std::vector<std::shared_ptr<MMPageControlStackTitleButton>> buttons;
    int lastIndex = 0;

    // Drops the buttons and builds them again from the delegate; the selected index is kept.
    void reloadTitles();
    void buildButtons();
    std::shared_ptr<MMPageControlStackTitleButton> makeButton(const std::string& title);
    // Selects the title at the index (an index without a button changes nothing).
    void selectButton(int index);
    void buttonClickWithButton(const MMPageControlStackTitleButton& button);

    void didCreate() override;
};
