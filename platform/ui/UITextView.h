#pragma once

#include "platform/rx/PublishRelay.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UITextViewDelegate.h"

#include <memory>
#include <string>

// A multi-line editable text, wrapped at its width (it does not scroll). A tap gives it the focus
// when it is editable; editing goes through UITextInput like a text field's, except that the
// return key inserts a line break (offered to the delegate as "\n"). Setting the text from code
// announces nothing.
class UITextView : public EditableTextView<UIView> {
public:
    static std::shared_ptr<UITextView> create(const CGRect& frame = CGRectZero);
    explicit UITextView(const CGRect& frame = CGRectZero);

    // The text, its looks, keyboard settings, focus and reactive text: see EditableTextView.
    // Space between the bounds and the text (the platform's default: 8 above and below, 5 aside).
    UIEdgeInsets textContainerInset() const { return textContainerInset_; }
    void setTextContainerInset(const UIEdgeInsets& inset);
    // A text view that is not editable shows its text and takes no focus.
    bool isEditable() const { return editable_; }
    void setEditable(bool editable);

    std::shared_ptr<UITextViewDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) { delegate_ = delegate; }
    bool canBecomeFirstResponder() const override { return editable_; }
    // rxText() gives the text after every user edit, after the delegate's didChange.

    // The text's height at a width, insets included.
    CGSize sizeThatFits(CGSize size) const override;
    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override;

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

protected:
    bool isTextEditable() const override { return editable_; }
    bool shouldChangeText(NSRange range, const std::string& replacement) override;
    void textDidChangeByUser() override;
    bool handleReturnKey() override { return false; }
    void editingDisplayDidChange() override { setNeedsDisplay(); }
    bool shouldBeginEditing() override;
    bool shouldEndEditing() override;
    void editingDidBegin() override;
    void editingDidEnd() override;
    rx::Observable<rx::Unit> userEditEvents() override { return userEdits_.asObservable(); }

private:
    UIEdgeInsets textContainerInset_{8, 5, 8, 5};
    bool editable_ = true;
    std::weak_ptr<UITextViewDelegate> delegate_;
    rx::PublishRelay<rx::Unit> userEdits_;
};
