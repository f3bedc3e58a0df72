#include "platform/ui/UITextField.h"

#include "platform/ui/UITouch.h"

std::shared_ptr<UITextField> UITextField::create(const CGRect& frame) { return std::make_shared<UITextField>(frame); }

UITextField::UITextField(const CGRect& frame) : EditableTextView(frame, UIFont::systemFont(17))
{
    setOpaque(false);
    setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
}

// --- Text and looks ---

void UITextField::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    attributedPlaceholder_.reset();
    setNeedsDisplay();
}

void UITextField::setAttributedPlaceholder(const std::optional<NSAttributedString>& placeholder)
{
    attributedPlaceholder_ = placeholder;
    placeholder_ = placeholder ? placeholder->string() : std::string();
    setNeedsDisplay();
}

void UITextField::setBorderStyle(UITextBorderStyle style)
{
    borderStyle_ = style;
    setNeedsDisplay();
}

void UITextField::setSecureTextEntry(bool secure)
{
    secureTextEntry_ = secure;
    setNeedsDisplay();
}

void UITextField::setEnabled(bool enabled)
{
    UIControl::setEnabled(enabled);
    // A field that is switched off while editing loses the focus.
    if (!enabled && isFirstResponder())
        resignFirstResponder();
    setNeedsDisplay();
}

// --- Side views ---

void UITextField::setLeftView(const std::shared_ptr<UIView>& view)
{
    if (leftView_ && leftView_ != view)
        leftView_->removeFromSuperview();
    leftView_ = view;
    if (view)
        addSubview(view);
    updateSideViews();
}

void UITextField::setRightView(const std::shared_ptr<UIView>& view)
{
    if (rightView_ && rightView_ != view)
        rightView_->removeFromSuperview();
    rightView_ = view;
    if (view)
        addSubview(view);
    updateSideViews();
}

void UITextField::setLeftViewMode(UITextFieldViewMode mode)
{
    leftViewMode_ = mode;
    updateSideViews();
}

void UITextField::setRightViewMode(UITextFieldViewMode mode)
{
    rightViewMode_ = mode;
    updateSideViews();
}

void UITextField::setClearButtonMode(UITextFieldViewMode mode)
{
    clearButtonMode_ = mode;
    updateSideViews();
}

bool UITextField::showsSideView(const std::shared_ptr<UIView>& view, UITextFieldViewMode mode) const
{
    if (!view)
        return false;
    switch (mode) {
    case UITextFieldViewMode::Never:
        return false;
    case UITextFieldViewMode::WhileEditing:
        return isEditing();
    case UITextFieldViewMode::UnlessEditing:
        return !isEditing();
    case UITextFieldViewMode::Always:
        return true;
    }
    return false;
}

bool UITextField::isClearButtonVisible() const
{
    if (!hasText() || clearButtonMode_ == UITextFieldViewMode::Never)
        return false;
    if (clearButtonMode_ == UITextFieldViewMode::Always)
        return true;
    return (clearButtonMode_ == UITextFieldViewMode::WhileEditing) == isEditing();
}

void UITextField::updateSideViews()
{
    if (leftView_)
        leftView_->setHidden(!showsSideView(leftView_, leftViewMode_));
    if (rightView_)
        rightView_->setHidden(!showsSideView(rightView_, rightViewMode_));
    setNeedsLayout();
    setNeedsDisplay();
}

void UITextField::clearText()
{
    if (!isTextEditable() || !hasText())
        return;
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldClear(*this))
        return;
    editingState().setText("");
    editingDisplayDidChange();
    textDidChangeByUser();
}

// --- Focus ---

bool UITextField::canBecomeFirstResponder() const { return isEnabled(); }

bool UITextField::shouldBeginEditing()
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textFieldShouldBeginEditing(*this);
}

bool UITextField::shouldEndEditing()
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textFieldShouldEndEditing(*this);
}

void UITextField::editingDidBegin()
{
    if (auto delegate = delegate_.lock())
        delegate->textFieldDidBeginEditing(*this);
    sendActionsForControlEvents(UIControlEvents::EditingDidBegin);
}

void UITextField::editingDidEnd()
{
    if (auto delegate = delegate_.lock())
        delegate->textFieldDidEndEditing(*this);
    sendActionsForControlEvents(UIControlEvents::EditingDidEnd);
}

void UITextField::touchDidEnd(const UITouch& touch, bool inside)
{
    if (!inside)
        return;
    if (isClearButtonVisible() && clearButtonHitRect().contains(touch.locationInView(this))) {
        clearText();
        return;
    }
    becomeFirstResponder();
}

// --- Editing hooks ---

bool UITextField::shouldChangeText(NSRange range, const std::string& replacement)
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textFieldShouldChangeCharactersInRange(*this, range, replacement);
}

void UITextField::textDidChangeByUser() { sendActionsForControlEvents(UIControlEvents::EditingChanged); }

bool UITextField::handleReturnKey()
{
    if (auto delegate = delegate_.lock(); delegate && !delegate->textFieldShouldReturn(*this))
        return true;
    const bool endsEditing = hasActions(UIControlEvents::EditingDidEndOnExit);
    sendActionsForControlEvents(UIControlEvents::EditingDidEndOnExit);
    if (endsEditing)
        resignFirstResponder();
    return true;
}

void UITextField::editingDisplayDidChange()
{
    updateSideViews();
    setNeedsDisplay();
}

bool UITextField::canPerformAction(UIEditAction action) const
{
    if (secureTextEntry_ && (action == UIEditAction::Copy || action == UIEditAction::Cut))
        return false;
    return UITextInput::canPerformAction(action);
}

// --- Reactive text ---

rx::Observable<rx::Unit> UITextField::userEditEvents() { return controlEvent(UIControlEvents::EditingChanged); }

std::string UITextField::accessibilityLabel() const
{
    const std::string own = UIControl::accessibilityLabel();
    if (!own.empty())
        return own;
    if (secureTextEntry_)
        return placeholder_;
    return text().empty() ? placeholder_ : text();
}
