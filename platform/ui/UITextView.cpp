#include "platform/ui/UITextView.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/EditableTextLayout.h"

#include <cmath>

std::shared_ptr<UITextView> UITextView::create(const CGRect& frame) { return std::make_shared<UITextView>(frame); }

UITextView::UITextView(const CGRect& frame) : UIView(frame) { setBackgroundColor(UIColor::white()); }

void UITextView::setText(const std::string& text)
{
    editing_.setText(text);
    setNeedsDisplay();
}

void UITextView::setFont(const UIFont& font)
{
    font_ = font;
    setNeedsDisplay();
}

void UITextView::setTextColor(const UIColor& color)
{
    textColor_ = color;
    setNeedsDisplay();
}

void UITextView::setTextAlignment(NSTextAlignment alignment)
{
    alignment_ = alignment;
    setNeedsDisplay();
}

void UITextView::setTintColor(const UIColor& color)
{
    tintColor_ = color;
    setNeedsDisplay();
}

void UITextView::setTextContainerInset(const UIEdgeInsets& inset)
{
    textContainerInset_ = inset;
    setNeedsDisplay();
}

void UITextView::setEditable(bool editable)
{
    editable_ = editable;
    if (!editable && isFirstResponder())
        resignFirstResponder();
}

// --- Focus ---

bool UITextView::becomeFirstResponder()
{
    if (isFirstResponder())
        return true;
    if (!canBecomeFirstResponder() || !window())
        return false;
    if (auto delegate = delegate_.lock(); delegate && !delegate->textViewShouldBeginEditing(*this))
        return false;
    return UIView::becomeFirstResponder();
}

bool UITextView::resignFirstResponder()
{
    if (!isFirstResponder())
        return UIView::resignFirstResponder();
    if (auto delegate = delegate_.lock(); delegate && !delegate->textViewShouldEndEditing(*this))
        return false;
    return UIView::resignFirstResponder();
}

void UITextView::firstResponderDidChange(bool isFirst)
{
    if (!isFirst) {
        endEditingSession();
        return;
    }
    if (isEditing_)
        return;
    isEditing_ = true;
    setNeedsDisplay();
    if (auto delegate = delegate_.lock())
        delegate->textViewDidBeginEditing(*this);
}

void UITextView::endEditingSession()
{
    if (!isEditing_)
        return;
    unmarkText();
    isEditing_ = false;
    setNeedsDisplay();
    if (auto delegate = delegate_.lock())
        delegate->textViewDidEndEditing(*this);
}

void UITextView::didMoveToWindow()
{
    if (!window())
        endEditingSession();
}

// A text view keeps its touches: a tap on it focuses it instead of reaching the screen behind.
void UITextView::touchesBegan(const UITouchSet&, const UIEvent*) {}

void UITextView::touchesEnded(const UITouchSet&, const UIEvent*) { becomeFirstResponder(); }

// --- Editing hooks ---

bool UITextView::shouldChangeText(NSRange range, const std::string& replacement)
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textViewShouldChangeTextInRange(*this, range, replacement);
}

void UITextView::textDidChangeByUser()
{
    if (auto delegate = delegate_.lock())
        delegate->textViewDidChange(*this);
    userEdits_.accept();
}

// --- Reactive text ---

rx::Observable<std::string> UITextView::rxText()
{
    std::weak_ptr<UITextView> weakSelf = std::static_pointer_cast<UITextView>(sharedView());
    return rx::Observable<std::string>::create([weakSelf](rx::Observable<std::string>::Observer observer) {
        auto self = weakSelf.lock();
        if (!self)
            return rx::Disposable();
        observer(self->text());
        return self->userEdits_.asObservable().subscribe([weakSelf, observer](const rx::Unit&) {
            if (auto view = weakSelf.lock())
                observer(view->text());
        });
    });
}

rx::Binder<std::string> UITextView::textBinder()
{
    std::weak_ptr<UITextView> weakSelf = std::static_pointer_cast<UITextView>(sharedView());
    return {[weakSelf](const std::string& text) {
                if (auto self = weakSelf.lock(); self && self->text() != text)
                    self->setText(text);
            },
            weakSelf};
}

// --- Size and drawing ---

CGSize UITextView::sizeThatFits(CGSize size) const
{
    const CGFloat horizontal = textContainerInset_.left + textContainerInset_.right;
    const CGFloat vertical = textContainerInset_.top + textContainerInset_.bottom;
    const EditableTextLayout layout(text(), font_, textColor_, std::max<CGFloat>(1, size.width - horizontal), alignment_);
    return {size.width, std::ceil(layout.size().height + vertical)};
}

void UITextView::draw(CGContext& context, const CGRect&)
{
    const CGRect textRect = bounds().inset(textContainerInset_);
    if (textRect.width() <= 0)
        return;
    EditableTextMarks marks;
    marks.marked = editing_.markedRange();
    marks.selection = editing_.selectedRange();
    marks.showsCaret = isEditing_;
    marks.caretColor = tintColor_;
    const EditableTextLayout layout(text(), font_, textColor_, textRect.width(), alignment_);
    context.saveGState();
    context.clipToRect(bounds());
    layout.draw(context, textRect.origin, marks);
    context.restoreGState();
}

std::string UITextView::accessibilityLabel() const
{
    const std::string own = UIView::accessibilityLabel();
    return own.empty() ? text() : own;
}
