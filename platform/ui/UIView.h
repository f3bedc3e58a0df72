#pragma once

#include "platform/ui/CALayer.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutTypes.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIResponder.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CGContext;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIWindow;

enum class UIViewContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Redraw,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// A rectangle on screen with subviews. A parent owns its subviews; a subview points back weakly.
// The frame is in the superview's coordinates; the bounds origin is the offset of the view's own
// coordinate space (scroll views move it). All calls are for the main thread.
class UIView : public UIResponder {
public:
    static std::shared_ptr<UIView> create(const CGRect& frame = CGRectZero);
    // Makes a view of type T and runs its didCreate() step. A view cannot hand out references to
    // itself inside its constructor, so composite views add their subviews in didCreate().
    template <class T, class... Args>
    static std::shared_ptr<T> make(Args&&... args)
    {
        auto view = std::make_shared<T>(std::forward<Args>(args)...);
        view->didCreate();
        return view;
    }
    explicit UIView(const CGRect& frame = CGRectZero);
    ~UIView() override;

    std::shared_ptr<UIView> sharedView() { return std::static_pointer_cast<UIView>(shared_from_this()); }

    // --- Tree ---
    std::shared_ptr<UIView> superview() const { return superview_.lock(); }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    // Adding a view that has another superview moves it; adding a subview again moves it to the front.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void insertSubviewAbove(const std::shared_ptr<UIView>& view, const UIView* sibling);
    void insertSubviewBelow(const std::shared_ptr<UIView>& view, const UIView* sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const UIView* view);
    void sendSubviewToBack(const UIView* view);
    bool isDescendantOfView(const UIView* view) const;
    // The window at the root of this view's tree, if any.
    std::shared_ptr<UIWindow> window() const;
    std::shared_ptr<UIWindow> responderWindow() const override { return window(); }
    // The view itself or the first descendant (depth first) with the tag.
    std::shared_ptr<UIView> viewWithTag(int tag);

    // --- Geometry ---
    CGRect frame() const { return frame_; }
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const { return {boundsOrigin_, frame_.size}; }
    // Changing the size keeps the centre, as the platform does.
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const { return frame_.center(); }
    void setCenter(CGPoint center);

    // Conversion between coordinate spaces. nullptr means this view's window; views in different
    // windows convert through the screen.
    CGPoint convertPointToView(CGPoint point, const UIView* view) const;
    CGPoint convertPointFromView(CGPoint point, const UIView* view) const;
    CGRect convertRectToView(const CGRect& rect, const UIView* view) const;
    CGRect convertRectFromView(const CGRect& rect, const UIView* view) const;
    // Screen coordinates of a point in this view (through its window's frame).
    CGPoint convertPointToScreen(CGPoint point) const;
    CGPoint convertPointFromScreen(CGPoint point) const;

    // --- Appearance ---
    bool isHidden() const { return hidden_; }
    virtual void setHidden(bool hidden);
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    std::optional<UIColor> backgroundColor() const { return layer_->backgroundColor(); }
    virtual void setBackgroundColor(const std::optional<UIColor>& color);
    bool clipsToBounds() const { return layer_->masksToBounds(); }
    void setClipsToBounds(bool clips) { layer_->setMasksToBounds(clips); }
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }
    UIViewContentMode contentMode() const { return contentMode_; }
    virtual void setContentMode(UIViewContentMode mode);
    CALayer& layer() const { return *layer_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    // Whether touches can reach the view itself: shown, not transparent, taking touches.
    bool takesTouches() const { return !hidden_ && userInteractionEnabled_ && alpha_ >= 0.01; }
    // Whether touches can reach it on screen: it and every superview take touches, up to a window.
    bool takesTouchesOnScreen() const;
    virtual void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    // Text a finder or a screen reader sees. Labels and buttons return their text unless set.
    virtual std::string accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(const std::string& label) { accessibilityLabel_ = label; }

    // --- Layout ---
    virtual void layoutSubviews() {}
    void setNeedsLayout();
    // Runs a layout pass over the subtree when any view in it needs one: constraints are solved
    // from here, then layoutSubviews runs top-down.
    void layoutIfNeeded();
    bool needsLayout() const { return needsLayout_; }
    // The size that suits the view within `size`; by default its current size.
    virtual CGSize sizeThatFits(CGSize size) const;
    void sizeToFit();
    virtual CGSize intrinsicContentSize() const { return {UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();
    UILayoutPriority contentHuggingPriority(UILayoutConstraintAxis axis) const;
    void setContentHuggingPriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    UILayoutPriority contentCompressionResistancePriority(UILayoutConstraintAxis axis) const;
    void setContentCompressionResistancePriority(UILayoutPriority priority, UILayoutConstraintAxis axis);
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints() const { return constraints_; }
    void addConstraint(std::shared_ptr<NSLayoutConstraint> constraint);
    void removeConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint);
    bool translatesAutoresizingMaskIntoConstraints = true;

    // --- Life cycle hooks ---
    virtual void awakeFromNib() {}
    // The step after construction in which a composite view builds its subviews (see make()).
    virtual void didCreate() {}
    virtual void willMoveToSuperview(UIView* /*newSuperview*/) {}
    virtual void didMoveToSuperview() {}
    virtual void didMoveToWindow() {}
    virtual void didAddSubview(UIView* /*subview*/) {}
    virtual void willRemoveSubview(UIView* /*subview*/) {}

    // --- Focus ---
    // Asks the first responder inside this view's subtree to resign (force: it must). True when no
    // responder in the subtree keeps the focus.
    bool endEditing(bool force);

    // --- Drawing ---
    // Draws the view's own content in bounds coordinates, over its background and under its
    // subviews. Plain views draw nothing.
    virtual void draw(CGContext& context, const CGRect& rect);
    void setNeedsDisplay();
    bool needsDisplay() const { return needsDisplay_; }
    // True when this view or any view below it asked to be redrawn since the last render.
    bool subtreeNeedsDisplay() const { return subtreeNeedsDisplay_; }
    void clearNeedsDisplay();

    // --- Touches ---
    // The deepest visible, interactive descendant containing the point (in bounds coordinates).
    virtual std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event);
    virtual bool pointInside(CGPoint point, const UIEvent* event) const;
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const UIGestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestureRecognizers_; }
    // Asked of the touched view before a recogniser of one of its ancestors starts: a control
    // answers no for a single tap, so a button inside a tappable view keeps its own tap.
    virtual bool letsAncestorGestureBegin(const UIGestureRecognizer& /*recognizer*/) const { return true; }

    // The superview, or the controller whose root view this is (set by the controller).
    std::shared_ptr<UIResponder> nextResponder() const override;
    void setViewControllerResponder(const std::shared_ptr<UIResponder>& controller) { controller_ = controller; }
    std::shared_ptr<UIResponder> viewControllerResponder() const { return controller_.lock(); }
    // A view that answers the back key does so as a tap on itself (its backdrop or its buttons).
    std::shared_ptr<UIView> backKeyControl() override { return sharedView(); }

private:
    void attachSubview(const std::shared_ptr<UIView>& view, std::size_t index);
    void detachFromSuperview();
    void adoptOrphanedSubviews();
    void notifyMovedToWindow();
    bool subtreeNeedsLayout() const;
    void layoutSubtree();
    void markAncestorsNeedDisplay();
    // A change of the layer redraws the view and, while it casts or cast a shadow (which falls
    // outside it), its superview's area too.
    void layerDidChange();
    std::size_t indexOfSubview(const UIView* view) const;
    CGPoint convertToRoot(CGPoint point) const;
    CGPoint convertFromRoot(CGPoint point) const;

    std::weak_ptr<UIView> superview_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::weak_ptr<UIResponder> controller_;
    CGRect frame_;
    CGPoint boundsOrigin_;
    bool hidden_ = false;
    CGFloat alpha_ = 1;
    bool opaque_ = true;
    UIViewContentMode contentMode_ = UIViewContentMode::ScaleToFill;
    std::shared_ptr<CALayer> layer_;
    bool castShadow_ = false;
    int tag_ = 0;
    bool userInteractionEnabled_ = true;
    std::string accessibilityLabel_;
    bool needsLayout_ = true;
    bool needsDisplay_ = true;
    bool subtreeNeedsDisplay_ = true;
    UILayoutPriority hugging_[2] = {UILayoutPriorityDefaultLow, UILayoutPriorityDefaultLow};
    UILayoutPriority compression_[2] = {UILayoutPriorityDefaultHigh, UILayoutPriorityDefaultHigh};
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers_;
};
