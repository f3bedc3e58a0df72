#include "platform/ui/EditableTextView.h"

template <class ViewBase> void EditableTextView<ViewBase>::setText(const std::string& text)
{
    editing_.setText(text);
    editingDisplayDidChange();
}

template <class ViewBase> void EditableTextView<ViewBase>::setFont(const UIFont& font)
{
    font_ = font;
    fontDidChange();
    this->setNeedsDisplay();
}

template <class ViewBase> void EditableTextView<ViewBase>::setTextColor(const UIColor& color)
{
    textColor_ = color;
    this->setNeedsDisplay();
}

template <class ViewBase> void EditableTextView<ViewBase>::setTextAlignment(NSTextAlignment alignment)
{
    alignment_ = alignment;
    this->setNeedsDisplay();
}

template <class ViewBase> void EditableTextView<ViewBase>::setTintColor(const UIColor& color)
{
    tintColor_ = color;
    this->setNeedsDisplay();
}

// --- Focus ---

template <class ViewBase> bool EditableTextView<ViewBase>::becomeFirstResponder()
{
    if (this->isFirstResponder())
        return true;
    if (!this->canBecomeFirstResponder() || !this->window())
        return false;
    if (!shouldBeginEditing())
        return false;
    return ViewBase::becomeFirstResponder();
}

template <class ViewBase> bool EditableTextView<ViewBase>::resignFirstResponder()
{
    if (this->isFirstResponder() && !shouldEndEditing())
        return false;
    return ViewBase::resignFirstResponder();
}

template <class ViewBase> void EditableTextView<ViewBase>::firstResponderDidChange(bool isFirst)
{
    if (!isFirst) {
        endEditingSession();
        return;
    }
    if (isEditing_)
        return;
    isEditing_ = true;
    editingDisplayDidChange();
    editingDidBegin();
}

template <class ViewBase> void EditableTextView<ViewBase>::endEditingSession()
{
    if (!isEditing_)
        return;
    unmarkText();
    isEditing_ = false;
    editingDisplayDidChange();
    editingDidEnd();
}

template <class ViewBase> void EditableTextView<ViewBase>::didMoveToWindow()
{
    if (!this->window())
        endEditingSession();
}

// --- Reactive text ---

template <class ViewBase> rx::Observable<std::string> EditableTextView<ViewBase>::rxText()
{
    std::weak_ptr<EditableTextView> weakSelf = std::static_pointer_cast<EditableTextView>(this->sharedView());
    return rx::Observable<std::string>::create([weakSelf](rx::Observable<std::string>::Observer observer) {
        auto self = weakSelf.lock();
        if (!self)
            return rx::Disposable();
        observer(self->text());
        return self->userEditEvents().subscribe([weakSelf, observer](const rx::Unit&) {
            if (auto view = weakSelf.lock())
                observer(view->text());
        });
    });
}

template <class ViewBase> rx::Binder<std::string> EditableTextView<ViewBase>::textBinder()
{
    std::weak_ptr<EditableTextView> weakSelf = std::static_pointer_cast<EditableTextView>(this->sharedView());
    // Compared with the text outside the composition: a value the field shows only as composing
    // text (the commit being made) is not there yet, and setting it ends the composition, so a
    // refused commit cannot take it out again.
    return {[weakSelf](const std::string& text) {
                if (auto self = weakSelf.lock(); self && textOutsideMarkedRange(*self).value_or(self->text()) != text)
                    self->setText(text);
            },
            weakSelf};
}

template class EditableTextView<UIView>;
template class EditableTextView<UIControl>;
