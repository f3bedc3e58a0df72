#include "platform/ui/CALayer.h"

#include <algorithm>

void CALayer::changed()
{
    if (changed_)
        changed_();
    else if (superlayer_)
        superlayer_->changed();
}

void CALayer::setFrame(const CGRect& frame)
{
    frame_ = frame;
    changed();
}

void CALayer::setCornerRadius(CGFloat radius)
{
    cornerRadius_ = std::max(0.0, radius);
    changed();
}

void CALayer::setBorderWidth(CGFloat width)
{
    borderWidth_ = std::max(0.0, width);
    changed();
}

void CALayer::setBorderColor(const UIColor& color)
{
    borderColor_ = color;
    changed();
}

void CALayer::setMasksToBounds(bool masks)
{
    masksToBounds_ = masks;
    changed();
}

void CALayer::setBackgroundColor(const std::optional<UIColor>& color)
{
    backgroundColor_ = color;
    changed();
}

void CALayer::setHidden(bool hidden)
{
    hidden_ = hidden;
    changed();
}

void CALayer::setOpacity(float opacity)
{
    opacity_ = std::clamp(opacity, 0.0f, 1.0f);
    changed();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) { insertSublayer(layer, sublayers_.size()); }

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index)
{
    if (!layer || layer.get() == this)
        return;
    // Keep the layer alive while it leaves its old parent (which may be this one).
    const std::shared_ptr<CALayer> keep = layer;
    keep->removeFromSuperlayer();
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superlayer_ = this;
    changed();
}

void CALayer::removeFromSuperlayer()
{
    CALayer* parent = superlayer_;
    if (!parent)
        return;
    superlayer_ = nullptr;
    auto& siblings = parent->sublayers_;
    siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [this](const auto& l) { return l.get() == this; }),
                   siblings.end());
    parent->changed();
}

void CALayer::drawInContext(CGContext&) {}
