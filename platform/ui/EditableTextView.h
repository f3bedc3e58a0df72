#pragma once

#include "platform/rx/Binder.h"
#include "platform/rx/Observable.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextEditing.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITextInput.h"

#include <string>

// What text fields and text views share: the text being edited and its looks, the keyboard
// settings, the editing session that follows the focus, and the text as a stream. ViewBase is the
// view class the editable text is (UIView for text views, UIControl for text fields).
//
// The subclass brings its delegate's answers and announcements through the hooks below; an
// editing session begins when the view takes the focus and ends when it loses it or leaves the
// window (a pending composition is committed first).
template <class ViewBase> class EditableTextView : public ViewBase, public UITextInput {
public:
    const std::string& text() const { return editing_.text(); }
    // Replaces the text as code does: no events, no delegate; composition ends, caret at the end.
    void setText(const std::string& text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // The caret's colour (and the selection's, lighter).
    const UIColor& tintColor() const { return tintColor_; }
    void setTintColor(const UIColor& color);

    // --- Keyboard settings (recorded) ---
    UIKeyboardType keyboardType() const { return keyboardType_; }
    void setKeyboardType(UIKeyboardType type) { keyboardType_ = type; }
    UIReturnKeyType returnKeyType() const { return returnKeyType_; }
    void setReturnKeyType(UIReturnKeyType type) { returnKeyType_ = type; }

    // --- Focus ---
    // True between the delegate's did-begin and did-end editing.
    bool isEditing() const { return isEditing_; }
    // Takes the focus when the view may and is in a window, and the delegate agrees.
    bool becomeFirstResponder() override;
    // Gives the focus up unless the delegate wants editing to go on.
    bool resignFirstResponder() override;

    // --- Reactive text ---
    // The text now, then the text after every user edit, in the order of userEditEvents().
    rx::Observable<std::string> rxText();
    // Sets the text from a stream; a value equal to the text outside the composition changes
    // nothing (the caret and the composition stay). Any other value is set as ordinary text, one
    // equal to the committed text followed by the composed text too.
    rx::Binder<std::string> textBinder();

protected:
    EditableTextView(const CGRect& frame, const UIFont& font) : ViewBase(frame), font_(font) {}

    TextEditing& editingState() override { return editing_; }
    const TextEditing& editingState() const override { return editing_; }
    void firstResponderDidChange(bool isFirst) override;
    // Leaving the window ends editing, as the focus cannot stay with a view that is not shown.
    void didMoveToWindow() override;

    // The delegate's answers about beginning and ending an editing session.
    virtual bool shouldBeginEditing() = 0;
    virtual bool shouldEndEditing() = 0;
    // Announces the session's beginning and end (delegate, then the view's own events).
    virtual void editingDidBegin() = 0;
    virtual void editingDidEnd() = 0;
    // Fires once after every user edit; rxText follows it.
    virtual rx::Observable<rx::Unit> userEditEvents() = 0;
    // The font changed (before the redraw is asked for).
    virtual void fontDidChange() {}

private:
    void endEditingSession();

    TextEditing editing_;
    UIFont font_;
    UIColor textColor_ = UIColor::black();
    NSTextAlignment alignment_ = NSTextAlignment::Natural;
    UIColor tintColor_ = UIColor::systemBlue();
    UIKeyboardType keyboardType_ = UIKeyboardType::Default;
    UIReturnKeyType returnKeyType_ = UIReturnKeyType::Default;
    bool isEditing_ = false;
};

extern template class EditableTextView<UIView>;
extern template class EditableTextView<UIControl>;
