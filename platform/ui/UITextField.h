#pragma once

#include "platform/ui/EditableTextView.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UITextFieldDelegate.h"

#include <memory>
#include <optional>
#include <string>

enum class UITextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };
enum class UITextBorderStyle { None, Line, Bezel, RoundedRect };

// A one-line editable text. A tap gives it the focus (when its delegate agrees); while it has the
// focus the keyboard's typing, the input method's composition and the edit menu's paste go through
// UITextInput, each edit offered to the delegate first and then announced as editing-changed.
// Setting the text from code announces nothing.
//
// Editing events: editing-did-begin when it takes the focus, editing-changed after each user edit,
// editing-did-end-on-exit on the return key (the field then resigns when someone listens to that
// event), editing-did-end when it loses the focus (a pending composition is committed first).
class UITextField : public EditableTextView<UIControl> {
public:
    static std::shared_ptr<UITextField> create(const CGRect& frame = CGRectZero);
    explicit UITextField(const CGRect& frame = CGRectZero);

    // --- Text (text(), setText() and the looks shared with text views: EditableTextView) ---
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    // Placeholder text with its own colour or font (the plain placeholder then follows its string).
    const std::optional<NSAttributedString>& attributedPlaceholder() const { return attributedPlaceholder_; }
    void setAttributedPlaceholder(const std::optional<NSAttributedString>& placeholder);

    // --- Looks ---
    UITextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(UITextBorderStyle style);
    // Shows one bullet for each character; copying and cutting are refused.
    bool isSecureTextEntry() const { return secureTextEntry_; }
    void setSecureTextEntry(bool secure);

    // --- Side views and the clear button ---
    std::shared_ptr<UIView> leftView() const { return leftView_; }
    void setLeftView(const std::shared_ptr<UIView>& view);
    UITextFieldViewMode leftViewMode() const { return leftViewMode_; }
    void setLeftViewMode(UITextFieldViewMode mode);
    std::shared_ptr<UIView> rightView() const { return rightView_; }
    void setRightView(const std::shared_ptr<UIView>& view);
    UITextFieldViewMode rightViewMode() const { return rightViewMode_; }
    void setRightViewMode(UITextFieldViewMode mode);
    UITextFieldViewMode clearButtonMode() const { return clearButtonMode_; }
    void setClearButtonMode(UITextFieldViewMode mode);
    // Whether the clear button shows now (it needs text and a mode that matches the editing state).
    bool isClearButtonVisible() const;
    // The clear button, as a tap on it does: asks the delegate, empties the text, editing-changed.
    void clearText();

    // --- Keyboard settings (recorded; keyboard and return key types in EditableTextView) ---
    UITextAutocorrectionType autocorrectionType() const { return autocorrectionType_; }
    void setAutocorrectionType(UITextAutocorrectionType type) { autocorrectionType_ = type; }
    // A view shown instead of the system keyboard (an empty view: no keyboard at all).
    std::shared_ptr<UIView> inputView() const override { return inputView_; }
    void setInputView(const std::shared_ptr<UIView>& view) { inputView_ = view; }

    // --- Delegate and focus ---
    std::shared_ptr<UITextFieldDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<UITextFieldDelegate>& delegate) { delegate_ = delegate; }
    // isEditing() is true between editing-did-begin and editing-did-end.
    bool canBecomeFirstResponder() const override;
    // rxText() gives the text after every user edit (typing, deleting, pasting, composing,
    // committing, clearing), in the order of the field's other editing-changed targets.

    // --- Geometry ---
    virtual CGRect borderRectForBounds(const CGRect& bounds) const;
    virtual CGRect textRectForBounds(const CGRect& bounds) const;
    virtual CGRect leftViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect rightViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect clearButtonRectForBounds(const CGRect& bounds) const;
    CGSize intrinsicContentSize() const override;

    bool canPerformAction(UIEditAction action) const override;
    void setEnabled(bool enabled) override;
    void layoutSubviews() override;
    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override;

protected:
    bool isTextEditable() const override { return isEnabled(); }
    bool shouldChangeText(NSRange range, const std::string& replacement) override;
    void textDidChangeByUser() override;
    bool handleReturnKey() override;
    void editingDisplayDidChange() override;
    bool shouldBeginEditing() override;
    bool shouldEndEditing() override;
    void editingDidBegin() override;
    void editingDidEnd() override;
    rx::Observable<rx::Unit> userEditEvents() override;
    void fontDidChange() override { invalidateIntrinsicContentSize(); }
    void touchDidEnd(const UITouch& touch, bool inside) override;

private:
    bool showsSideView(const std::shared_ptr<UIView>& view, UITextFieldViewMode mode) const;
    void updateSideViews();
    CGRect clearButtonHitRect() const;
    void drawPlaceholder(CGContext& context, const CGRect& textRect) const;
    void drawEditableText(CGContext& context, const CGRect& textRect) const;
    void drawClearButton(CGContext& context, const CGRect& rect) const;

    std::string placeholder_;
    std::optional<NSAttributedString> attributedPlaceholder_;
    UITextBorderStyle borderStyle_ = UITextBorderStyle::None;
    bool secureTextEntry_ = false;
    std::shared_ptr<UIView> leftView_;
    std::shared_ptr<UIView> rightView_;
    UITextFieldViewMode leftViewMode_ = UITextFieldViewMode::Never;
    UITextFieldViewMode rightViewMode_ = UITextFieldViewMode::Never;
    UITextFieldViewMode clearButtonMode_ = UITextFieldViewMode::Never;
    UITextAutocorrectionType autocorrectionType_ = UITextAutocorrectionType::Default;
    std::shared_ptr<UIView> inputView_;
    std::weak_ptr<UITextFieldDelegate> delegate_;
};
