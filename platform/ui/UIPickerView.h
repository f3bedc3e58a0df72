#pragma once

#include "platform/ui/UIPickerViewDataSource.h"
#include "platform/ui/UIPickerViewDelegate.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <optional>
#include <vector>

// Wheels of titled rows, drawn flat: each wheel shows its selected row in a band across the
// middle with its neighbours above and below. A vertical drag on a wheel turns it by one row per
// rowHeight points; a tap on a neighbour row turns the wheel to it. The delegate hears of a user's
// change when the finger lifts, once per change; selectRow from code tells nobody.
class UIPickerView : public UIView {
public:
    static std::shared_ptr<UIPickerView> create(const CGRect& frame = {0, 0, 320, 216});
    explicit UIPickerView(const CGRect& frame = {0, 0, 320, 216});

    static constexpr CGFloat rowHeight = 36;

    std::shared_ptr<UIPickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UIPickerViewDataSource>& dataSource);
    std::shared_ptr<UIPickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIPickerViewDelegate>& delegate);

    int numberOfComponents();
    int numberOfRowsInComponent(int component);
    // Rows are counted again; a selection beyond the new count moves to the last row.
    void reloadAllComponents();
    void reloadComponent(int component);
    // -1 when the wheel has no rows.
    int selectedRowInComponent(int component);
    // Clamped to the wheel's rows.
    void selectRow(int row, int component, bool animated = false);
    // The wheel's column in bounds coordinates.
    CGRect rectForComponent(int component);

    void draw(CGContext& context, const CGRect& rect) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // Kept here: the wheel turns when the finger lifts.
    void touchesMoved(const UITouchSet& /*touches*/, const UIEvent* /*event*/) override {}
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;
    bool letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const override;

private:
    void ensureLoaded();
    std::optional<int> componentAt(CGFloat x);
    void drawComponent(CGContext& context, int component, const CGRect& column);

    std::weak_ptr<UIPickerViewDataSource> dataSource_;
    std::weak_ptr<UIPickerViewDelegate> delegate_;
    bool loaded_ = false;
    std::vector<int> rowCounts_;
    std::vector<int> selectedRows_;
    // The touch in progress: its wheel and where it started.
    std::optional<int> touchedComponent_;
    CGPoint touchStart_;
};
