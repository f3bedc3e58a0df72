#pragma once

#include <functional>
#include <memory>

#include "app/Class/Alert/ProductPanelWindow.h"
#include "platform/foundation/JSON.h"

class MMProductXYView;
class NSLayoutConstraint;

// The guarantee notes of a product (its record's "creditImg" rows: "title" and "remark"), one row
// each, in a dimmed pop-up whose panel is rows × 45 + 50 points high. It closes on its cancel button
// or a touch beside the panel, then calls callBack.
class MMProductXYWindow : public ProductPanelWindow {
public:
    static void registerInterfaces();

    // Shows the rows; the caller keeps the returned window until callBack.
    static std::shared_ptr<MMProductXYWindow> show(const JSON& rows, std::function<void()> callBack);
    // The panel's height for that many rows (no upper bound).
    static CGFloat panelHeight(std::size_t rows);

    explicit MMProductXYWindow(const CGRect& frame);

    std::shared_ptr<MMProductXYView> areaView;

    void didCreate() override;
    virtual void setupView();

protected:
    std::shared_ptr<ProductPanelView> panelView() const override;

private:
    std::shared_ptr<NSLayoutConstraint> panelHeight_;
};
