#pragma once

#include "platform/ui/UIView.h"

#include <optional>
#include <string>
#include <vector>

// The strip of section index titles at a table's right edge. Touching a title (and sliding over
// the strip) tells the table it belongs to; the strip keeps drags to itself, so the table does not
// scroll under the finger.
class TableSectionIndexView : public UIView {
public:
    TableSectionIndexView() = default;

    static constexpr CGFloat width = 16;
    static constexpr CGFloat maximumTitleHeight = 16;

    const std::vector<std::string>& titles() const { return titles_; }
    void setTitles(std::vector<std::string> titles);
    void setTitleColor(const UIColor& color);
    // The position of the title at a height of the strip, if the strip shows any.
    std::optional<int> titleIndexAt(CGFloat y) const;
    // Where the title at a position is drawn (bounds coordinates).
    CGRect rectForTitle(int index) const;

    void draw(CGContext& context, const CGRect& rect) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;
    bool letsAncestorGestureBegin(const UIGestureRecognizer& recognizer) const override;

private:
    CGFloat titleHeight() const;
    void selectAt(const UITouchSet& touches);

    std::vector<std::string> titles_;
    UIColor titleColor_ = UIColor::systemBlue();
    std::optional<int> lastSelected_;
};
