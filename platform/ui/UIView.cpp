#include "platform/ui/UIView.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/layout/LayoutEngine.h"

#include <algorithm>

namespace {

// Layout passes that keep asking for more layout (a layoutSubviews that always changes something)
// stop after this many, so a pass always ends.
constexpr int maximumLayoutPasses = 4;

int axisIndex(UILayoutConstraintAxis axis) { return axis == UILayoutConstraintAxis::Horizontal ? 0 : 1; }

} // namespace

std::shared_ptr<UIView> UIView::create(const CGRect& frame) { return std::make_shared<UIView>(frame); }

UIView::UIView(const CGRect& frame) : frame_(frame), layer_(CALayer::create())
{
    layer_->setChangeHandler([this] { layerDidChange(); });
}

UIView::~UIView() { layer_->setChangeHandler({}); }

// --- Tree ---

std::size_t UIView::indexOfSubview(const UIView* view) const
{
    auto found = std::find_if(subviews_.begin(), subviews_.end(), [view](const auto& s) { return s.get() == view; });
    return static_cast<std::size_t>(found - subviews_.begin());
}

bool UIView::isDescendantOfView(const UIView* view) const
{
    for (const UIView* v = this; v; v = v->superview_.lock().get())
        if (v == view)
            return true;
    return false;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { attachSubview(view, subviews_.size()); }

void UIView::insertSubview(const std::shared_ptr<UIView>& view, std::size_t index) { attachSubview(view, index); }

void UIView::insertSubviewAbove(const std::shared_ptr<UIView>& view, const UIView* sibling)
{
    const std::size_t index = indexOfSubview(sibling);
    attachSubview(view, index == subviews_.size() ? index : index + 1);
}

void UIView::insertSubviewBelow(const std::shared_ptr<UIView>& view, const UIView* sibling)
{
    const std::size_t index = indexOfSubview(sibling);
    attachSubview(view, index == subviews_.size() ? 0 : index);
}

void UIView::attachSubview(const std::shared_ptr<UIView>& view, std::size_t index)
{
    // A view cannot contain itself or one of its ancestors.
    if (!view || isDescendantOfView(view.get()))
        return;
    // `view` may refer into subviews_ itself (bringSubviewToFront), so work on a copy only.
    const std::shared_ptr<UIView> keep = view;
    const std::size_t current = indexOfSubview(keep.get());
    if (current < subviews_.size()) {
        // Already ours: a reorder. The back link may still be empty when the view was added before
        // this view was owned by a shared pointer.
        subviews_.erase(subviews_.begin() + static_cast<std::ptrdiff_t>(current));
        if (index > current)
            --index;
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), keep);
        if (!keep->superview_.lock())
            keep->superview_ = std::static_pointer_cast<UIView>(weak_from_this().lock());
        setNeedsDisplay();
        return;
    }
    const auto previousWindow = keep->window();
    keep->detachFromSuperview();
    keep->willMoveToSuperview(this);
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(std::min(index, subviews_.size())), keep);
    keep->superview_ = std::static_pointer_cast<UIView>(weak_from_this().lock());
    keep->adoptOrphanedSubviews();
    keep->didMoveToSuperview();
    didAddSubview(keep.get());
    if (keep->window() != previousWindow)
        keep->notifyMovedToWindow();
    setNeedsLayout();
    setNeedsDisplay();
}

void UIView::adoptOrphanedSubviews()
{
    // Subviews added inside a constructor could not link back yet; they can now.
    const auto self = std::static_pointer_cast<UIView>(weak_from_this().lock());
    if (!self)
        return;
    for (const auto& child : subviews_) {
        if (!child->superview_.lock()) {
            child->superview_ = self;
            child->adoptOrphanedSubviews();
        }
    }
}

void UIView::detachFromSuperview()
{
    auto parent = superview();
    if (!parent)
        return;
    const auto previousWindow = window();
    parent->willRemoveSubview(this);
    willMoveToSuperview(nullptr);
    if (previousWindow)
        if (auto focused = std::dynamic_pointer_cast<UIView>(previousWindow->firstResponder());
            focused && focused->isDescendantOfView(this))
            previousWindow->clearFirstResponder();
    const std::size_t index = parent->indexOfSubview(this);
    if (index < parent->subviews_.size())
        parent->subviews_.erase(parent->subviews_.begin() + static_cast<std::ptrdiff_t>(index));
    superview_.reset();
    didMoveToSuperview();
    if (previousWindow)
        notifyMovedToWindow();
    parent->setNeedsLayout();
    parent->setNeedsDisplay();
}

void UIView::removeFromSuperview()
{
    // The superview may hold the last reference.
    const auto keep = weak_from_this().lock();
    detachFromSuperview();
}

void UIView::notifyMovedToWindow()
{
    didMoveToWindow();
    const auto children = subviews_;
    for (const auto& child : children)
        child->notifyMovedToWindow();
}

void UIView::bringSubviewToFront(const UIView* view)
{
    const std::size_t index = indexOfSubview(view);
    if (index < subviews_.size())
        attachSubview(subviews_[index], subviews_.size());
}

void UIView::sendSubviewToBack(const UIView* view)
{
    const std::size_t index = indexOfSubview(view);
    if (index < subviews_.size())
        attachSubview(subviews_[index], 0);
}

std::shared_ptr<UIWindow> UIView::window() const
{
    const UIView* root = this;
    while (auto parent = root->superview_.lock())
        root = parent.get();
    if (!dynamic_cast<const UIWindow*>(root))
        return nullptr;
    return std::static_pointer_cast<UIWindow>(std::const_pointer_cast<UIResponder>(root->weak_from_this().lock()));
}

std::shared_ptr<UIView> UIView::viewWithTag(int tag)
{
    if (tag_ == tag)
        return std::static_pointer_cast<UIView>(weak_from_this().lock());
    for (const auto& child : subviews_)
        if (auto found = child->viewWithTag(tag))
            return found;
    return nullptr;
}

// --- Appearance ---

void UIView::setHidden(bool hidden)
{
    if (hidden_ == hidden)
        return;
    hidden_ = hidden;
    setNeedsDisplay();
    // A container that arranges its children (a stack view) lays out again without it.
    if (auto parent = superview()) {
        parent->setNeedsDisplay();
        parent->setNeedsLayout();
    }
}

void UIView::setAlpha(CGFloat alpha)
{
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    setNeedsDisplay();
}

void UIView::setBackgroundColor(const std::optional<UIColor>& color) { layer_->setBackgroundColor(color); }

void UIView::setContentMode(UIViewContentMode mode)
{
    contentMode_ = mode;
    setNeedsDisplay();
}

// --- Layout ---

void UIView::setNeedsLayout() { needsLayout_ = true; }

bool UIView::subtreeNeedsLayout() const
{
    if (needsLayout_)
        return true;
    return std::any_of(subviews_.begin(), subviews_.end(), [](const auto& child) { return child->subtreeNeedsLayout(); });
}

void UIView::layoutSubtree()
{
    if (needsLayout_) {
        needsLayout_ = false;
        layoutSubviews();
    }
    // layoutSubviews may add or remove subviews; walk a copy.
    const auto children = subviews_;
    for (const auto& child : children)
        child->layoutSubtree();
}

void UIView::layoutIfNeeded()
{
    const auto keep = weak_from_this().lock();
    for (int pass = 0; pass < maximumLayoutPasses && subtreeNeedsLayout(); ++pass) {
        LayoutEngine::solve(*this);
        layoutSubtree();
    }
}

CGSize UIView::sizeThatFits(CGSize) const { return frame_.size; }

void UIView::sizeToFit()
{
    const CGSize size = sizeThatFits(frame_.size);
    setFrame({frame_.origin, size});
}

void UIView::invalidateIntrinsicContentSize()
{
    setNeedsLayout();
    if (auto parent = superview())
        parent->setNeedsLayout();
}

UILayoutPriority UIView::contentHuggingPriority(UILayoutConstraintAxis axis) const { return hugging_[axisIndex(axis)]; }

void UIView::setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis)
{
    hugging_[axisIndex(axis)] = priority;
    invalidateIntrinsicContentSize();
}

UILayoutPriority UIView::contentCompressionResistancePriority(UILayoutConstraintAxis axis) const
{
    return compression_[axisIndex(axis)];
}

void UIView::setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis)
{
    compression_[axisIndex(axis)] = priority;
    invalidateIntrinsicContentSize();
}

void UIView::addConstraint(std::shared_ptr<NSLayoutConstraint> constraint)
{
    if (!constraint || std::find(constraints_.begin(), constraints_.end(), constraint) != constraints_.end())
        return;
    constraints_.push_back(std::move(constraint));
    setNeedsLayout();
}

void UIView::removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint)
{
    const auto before = constraints_.size();
    constraints_.erase(std::remove(constraints_.begin(), constraints_.end(), constraint), constraints_.end());
    if (constraints_.size() != before)
        setNeedsLayout();
}

// --- Focus ---

bool UIView::endEditing(bool force)
{
    auto ownWindow = window();
    if (!ownWindow)
        return true;
    auto focused = std::dynamic_pointer_cast<UIView>(ownWindow->firstResponder());
    if (!focused || !focused->isDescendantOfView(this))
        return true;
    if (focused->resignFirstResponder())
        return true;
    if (!force)
        return false;
    ownWindow->clearFirstResponder();
    return true;
}

// --- Drawing ---

void UIView::draw(CGContext&, const CGRect&) {}

void UIView::setNeedsDisplay()
{
    needsDisplay_ = true;
    markAncestorsNeedDisplay();
}

void UIView::layerDidChange()
{
    setNeedsDisplay();
    const bool shadow = layer_->castsShadow();
    if (shadow || castShadow_)
        if (auto parent = superview())
            parent->setNeedsDisplay();
    castShadow_ = shadow;
}

void UIView::markAncestorsNeedDisplay()
{
    for (UIView* v = this; v && !v->subtreeNeedsDisplay_; v = v->superview_.lock().get())
        v->subtreeNeedsDisplay_ = true;
}

void UIView::clearNeedsDisplay()
{
    needsDisplay_ = false;
    subtreeNeedsDisplay_ = false;
}

// --- Touches ---

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer)
{
    if (!recognizer || std::find(gestureRecognizers_.begin(), gestureRecognizers_.end(), recognizer) != gestureRecognizers_.end())
        return;
    if (auto previous = recognizer->view())
        previous->removeGestureRecognizer(recognizer.get());
    gestureRecognizers_.push_back(recognizer);
    recognizer->attachToView(std::static_pointer_cast<UIView>(weak_from_this().lock()));
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer* recognizer)
{
    auto found = std::find_if(gestureRecognizers_.begin(), gestureRecognizers_.end(),
                              [recognizer](const auto& r) { return r.get() == recognizer; });
    if (found == gestureRecognizers_.end())
        return;
    (*found)->attachToView(nullptr);
    gestureRecognizers_.erase(found);
}

std::shared_ptr<UIResponder> UIView::nextResponder() const
{
    if (auto controller = controller_.lock())
        return controller;
    return superview();
}
