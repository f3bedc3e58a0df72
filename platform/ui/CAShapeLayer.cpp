#include "platform/ui/CAShapeLayer.h"

void CAShapeLayer::setPath(const CGPath& path)
{
    path_ = path;
    changed();
}

void CAShapeLayer::setFillColor(const std::optional<UIColor>& color)
{
    fillColor_ = color;
    changed();
}

void CAShapeLayer::setFillRule(CGPathFillRule rule)
{
    fillRule_ = rule;
    changed();
}

void CAShapeLayer::setStrokeColor(const std::optional<UIColor>& color)
{
    strokeColor_ = color;
    changed();
}

void CAShapeLayer::setLineWidth(CGFloat width)
{
    lineWidth_ = width;
    changed();
}

void CAShapeLayer::drawInContext(CGContext& context)
{
    if (path_.isEmpty())
        return;
    if (fillColor_) {
        context.setFillColor(*fillColor_);
        context.fillPath(path_, fillRule_);
    }
    if (strokeColor_ && lineWidth_ > 0) {
        context.setStrokeColor(*strokeColor_);
        context.setLineWidth(lineWidth_);
        context.strokePath(path_);
    }
}
