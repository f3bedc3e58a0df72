#include "platform/ui/UISwitch.h"

#include "platform/ui/CGContext.h"

std::shared_ptr<UISwitch> UISwitch::create(const CGRect& frame) { return std::make_shared<UISwitch>(frame); }

UISwitch::UISwitch(const CGRect& frame) : UIControl({frame.origin, defaultSize}) { setOpaque(false); }

void UISwitch::setOn(bool on, bool)
{
    // Animation is not modelled: the switch shows its new position at once.
    if (on == on_)
        return;
    on_ = on;
    setNeedsDisplay();
}

void UISwitch::setOnTintColor(const std::optional<UIColor>& color)
{
    onTintColor_ = color;
    setNeedsDisplay();
}

void UISwitch::setTintColor(const std::optional<UIColor>& color)
{
    tintColor_ = color;
    setNeedsDisplay();
}

void UISwitch::setThumbTintColor(const std::optional<UIColor>& color)
{
    thumbTintColor_ = color;
    setNeedsDisplay();
}

void UISwitch::setFrame(const CGRect& frame) { UIControl::setFrame({frame.origin, defaultSize}); }

void UISwitch::touchDidEnd(const UITouch&, bool inside)
{
    if (!inside)
        return;
    setOn(!on_);
    sendActionsForControlEvents(UIControlEvents::ValueChanged);
}

void UISwitch::draw(CGContext& context, const CGRect&)
{
    const CGRect track{0, 0, defaultSize.width, defaultSize.height};
    const CGFloat radius = track.size.height / 2;
    const UIColor offTrack = tintColor_.value_or(UIColor::fromRGB255(229, 229, 234));
    const UIColor onTrack = onTintColor_.value_or(UIColor::fromRGB255(52, 199, 89));
    context.beginTransparencyLayer(isEnabled() ? 1.0 : 0.5);
    context.setFillColor(on_ ? onTrack : offTrack);
    context.fillPath(CGPath::roundedRect(track, radius));
    if (!on_) {
        // The off track is a light outline around a white inside.
        context.setFillColor(UIColor::white());
        context.fillPath(CGPath::roundedRect(track.insetBy(1.5, 1.5), radius - 1.5));
    }
    const CGFloat inset = 2;
    const CGFloat thumbSize = track.size.height - 2 * inset;
    const CGFloat thumbX = on_ ? track.maxX() - inset - thumbSize : inset;
    const CGRect thumb{thumbX, inset, thumbSize, thumbSize};
    context.setFillColor(UIColor::black().withAlphaComponent(isHighlighted() ? 0.2 : 0.12));
    CGPath shadow;
    shadow.addEllipse(thumb.offsetBy(0, 1).insetBy(-0.5, -0.5));
    context.fillPath(shadow);
    context.setFillColor(thumbTintColor_.value_or(UIColor::white()));
    CGPath knob;
    knob.addEllipse(thumb);
    context.fillPath(knob);
    context.endTransparencyLayer();
}
