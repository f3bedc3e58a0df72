#include "app/Expand/PlaceholderTextView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/EditableTextLayout.h"

std::shared_ptr<PlaceholderTextView> PlaceholderTextView::create(const CGRect& frame)
{
    return UIView::make<PlaceholderTextView>(frame);
}

PlaceholderTextView::PlaceholderTextView(const CGRect& frame)
    : UITextView(frame)
{
}

void PlaceholderTextView::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    setNeedsDisplay();
}

bool PlaceholderTextView::showsPlaceholder() const
{
    return text().empty() && !placeholder_.empty();
}

void PlaceholderTextView::draw(CGContext& context, const CGRect& rect)
{
    if (showsPlaceholder()) {
        const CGRect textRect = bounds().inset(textContainerInset());
        if (textRect.width() > 0) {
            const EditableTextLayout layout(placeholder_, font(), kTextLightColor(), textRect.width(), textAlignment());
            context.saveGState();
            context.clipToRect(bounds());
            layout.draw(context, textRect.origin, {});
            context.restoreGState();
        }
    }
    UITextView::draw(context, rect);
}
