#pragma once

#include "platform/rx/Binder.h"
#include "platform/rx/Observable.h"
#include "platform/rx/PublishRelay.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UITextInput.h"
#include "platform/ui/UITextViewDelegate.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <string>

// A multi-line editable text, wrapped at its width (it does not scroll). A tap gives it the focus
// when it is editable; editing goes through UITextInput like a text field's, except that the
// return key inserts a line break (offered to the delegate as "\n"). Setting the text from code
// announces nothing.
class UITextView : public UIView, public UITextInput {
public:
    static std::shared_ptr<UITextView> create(const CGRect& frame = CGRectZero);
    explicit UITextView(const CGRect& frame = CGRectZero);

    const std::string& text() const { return editing_.text(); }
    // Replaces the text as code does: no delegate, no announcement; caret at the end.
    void setText(const std::string& text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    const UIColor& tintColor() const { return tintColor_; }
    void setTintColor(const UIColor& color);
    // Space between the bounds and the text (the platform's default: 8 above and below, 5 aside).
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const UIEdgeInsets& inset);
    // A text view that is not editable shows its text and takes no focus.
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { delegate_ = delegate; }
    bool isEditing() const { return isEditing_; }
    bool canBecomeFirstResponder() const override { return editable_; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // The text now, then the text after every user edit (after the delegate's didChange).
    rx::Observable<std::string> rxText();
    // Sets the text from a stream; a value equal to the text changes nothing.
    rx::Binder<std::string> textBinder();

    // The text's height at a width, insets included.
    CGSize sizeThatFits(CGSize size) const override;
    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

protected:
    TextEditing& editingState() override { return editing_; }
    const TextEditing& editingState() const override { return editing_; }
    bool isTextEditable() const override { return editable_; }
    bool shouldChangeText(NSRange range, const std::string& replacement) override;
    void textDidChangeByUser() override;
    bool handleReturnKey() override { return false; }
    void editingDisplayDidChange() override { setNeedsDisplay(); }
    void firstResponderDidChange(bool isFirst) override;
    void didMoveToWindow() override;

private:
    void endEditingSession();

    TextEditing editing_;
    UIFont font_ = UIFont::systemFont(12);
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::Natural;
    UIColor tintColor_ = UIColor::systemBlue();
    UIEdgeInsets textContainerInset_{8, 5, 8, 5};
    bool editable_ = true;
    UIKeyboardType keyboardType_ = UIKeyboardType::Default;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::Default;
    std::weak_ptr<UITextViewDelegate> delegate_;
    bool isEditing_ = false;
    rx::PublishRelay<rx::Unit> userEdits_;
};
