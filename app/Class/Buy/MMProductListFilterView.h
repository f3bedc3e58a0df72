#pragma once

#include <memory>

#include "platform/ui/UIView.h"

class MMImageButton;

// The bar under the goods list's navigation bar: four equal buttons for the goods type, the area
// and server, the sort order and the filter screen, over a hairline. The screen sends their taps to
// its view model, which marks the button whose picker is open and retitles them. Made in code only,
// with UIView::make<MMProductListFilterView>(frame).
class MMProductListFilterView : public UIView {
public:
    explicit MMProductListFilterView(const CGRect& frame = CGRectZero);

    std::shared_ptr<MMImageButton> typeButton;
    std::shared_ptr<MMImageButton> serviceButton;
    std::shared_ptr<MMImageButton> priceButton;
    std::shared_ptr<MMImageButton> flitButton;

    static constexpr CGFloat height = 45;
    // The light grey (250) of the goods list's bars.
    static UIColor barBackgroundColor();

    void didCreate() override;
    virtual void setupTypeButton();
    virtual void setupServiceButton();
    virtual void setupPriceButton();
    virtual void setupFilterButton();

private:
    std::shared_ptr<MMImageButton> makeButton();
    void layoutButtons();
};
