#include "platform/ui/CALayer.h"

#include <algorithm>

#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/foundation/Clock.h"

CALayer::CALayer() = default;

CALayer::~CALayer()
{
    if (animationTimer_)
        animationTimer_->cancel();
}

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

void CALayer::setShadowColor(const UIColor& color)
{
    shadowColor_ = color;
    changed();
}

void CALayer::setShadowOpacity(float opacity)
{
    shadowOpacity_ = std::clamp(opacity, 0.0f, 1.0f);
    changed();
}

void CALayer::setShadowOffset(const CGSize& offset)
{
    shadowOffset_ = offset;
    changed();
}

void CALayer::setShadowRadius(CGFloat radius)
{
    shadowRadius_ = std::max(0.0, radius);
    changed();
}

bool CALayer::castsShadow() const
{
    return shadowOpacity_ > 0 && shadowColor_.alphaComponent() > 0 && !masksToBounds_;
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

void CALayer::addAnimation(const CABasicAnimation& animation, const std::string& key)
{
    removeAnimationForKey(key);
    animations_.push_back({ key, animation, Clock::current().now() });
    applyAnimatedValue(animation.keyPath, animation.valueAt(0));
    updateAnimationTimer();
}

void CALayer::removeAnimationForKey(const std::string& key)
{
    const auto found = std::find_if(animations_.begin(), animations_.end(), [&](const auto& running) { return running.key == key; });
    if (found == animations_.end())
        return;
    const std::string keyPath = found->animation.keyPath;
    animations_.erase(found);
    applyAnimatedValue(keyPath, std::nullopt);
    updateAnimationTimer();
}

void CALayer::removeAllAnimations()
{
    while (!animations_.empty())
        removeAnimationForKey(animations_.front().key);
}

const CABasicAnimation* CALayer::animationForKey(const std::string& key) const
{
    for (const auto& running : animations_)
        if (running.key == key)
            return &running.animation;
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const
{
    std::vector<std::string> keys;
    for (const auto& running : animations_)
        keys.push_back(running.key);
    return keys;
}

void CALayer::applyAnimatedValue(const std::string&, std::optional<double>) {}

void CALayer::stepAnimations()
{
    const double now = Clock::current().now();
    std::vector<std::string> finished;
    for (const auto& running : animations_) {
        const double elapsed = now - running.beginTime;
        applyAnimatedValue(running.animation.keyPath, running.animation.valueAt(elapsed));
        if (elapsed >= running.animation.totalDuration() && running.animation.removedOnCompletion)
            finished.push_back(running.key);
    }
    for (const auto& key : finished)
        removeAnimationForKey(key);
}

void CALayer::updateAnimationTimer()
{
    if (animations_.empty()) {
        if (animationTimer_)
            animationTimer_->cancel();
        animationTimer_.reset();
        return;
    }
    if (animationTimer_)
        return;
    animationTimer_ = DispatchSourceTimer::create(DispatchQueue::main());
    animationTimer_->schedule(animationStepSeconds, animationStepSeconds);
    // The layer owns the timer and cancels it before it goes, so the handler never outlives it.
    animationTimer_->setEventHandler([this] { stepAnimations(); });
    animationTimer_->resume();
}
