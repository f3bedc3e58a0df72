#pragma once

#include <memory>
#include <string>

#include "platform/ui/UITextView.h"

// A multi-line text entry that shows a grey placeholder while it holds no text (nor text being
// composed), as the app's description boxes do.
class PlaceholderTextView : public UITextView {
public:
    static std::shared_ptr<PlaceholderTextView> create(const CGRect& frame = CGRectZero);
    explicit PlaceholderTextView(const CGRect& frame = CGRectZero);

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    // Whether the placeholder is drawn now.
    bool showsPlaceholder() const;

    void draw(CGContext& context, const CGRect& rect) override;

private:
    std::string placeholder_;
};
