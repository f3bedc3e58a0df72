#include "platform/ui/UITextView.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/EditableTextLayout.h"

#include <cmath>

std::shared_ptr<UITextView> UITextView::create(const CGRect& frame) { return std::make_shared<UITextView>(frame); }

UITextView::UITextView(const CGRect& frame) : EditableTextView(frame, UIFont::systemFont(12))
{
    setBackgroundColor(UIColor::white());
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

bool UITextView::shouldBeginEditing()
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textViewShouldBeginEditing(*this);
}

bool UITextView::shouldEndEditing()
{
    auto delegate = delegate_.lock();
    return !delegate || delegate->textViewShouldEndEditing(*this);
}

void UITextView::editingDidBegin()
{
    if (auto delegate = delegate_.lock())
        delegate->textViewDidBeginEditing(*this);
}

void UITextView::editingDidEnd()
{
    if (auto delegate = delegate_.lock())
        delegate->textViewDidEndEditing(*this);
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

// --- Size and drawing ---

CGSize UITextView::sizeThatFits(CGSize size) const
{
    const CGFloat horizontal = textContainerInset_.left + textContainerInset_.right;
    const CGFloat vertical = textContainerInset_.top + textContainerInset_.bottom;
    const EditableTextLayout layout(text(), font(), textColor(), std::max<CGFloat>(1, size.width - horizontal), textAlignment());
    return {size.width, std::ceil(layout.size().height + vertical)};
}

void UITextView::draw(CGContext& context, const CGRect&)
{
    const CGRect textRect = bounds().inset(textContainerInset_);
    if (textRect.width() <= 0)
        return;
    EditableTextMarks marks;
    marks.marked = editingState().markedRange();
    marks.selection = editingState().selectedRange();
    marks.showsCaret = isEditing();
    marks.caretColor = tintColor();
    const EditableTextLayout layout(text(), font(), textColor(), textRect.width(), textAlignment());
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
