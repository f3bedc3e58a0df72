#include "platform/ui/TouchDelivery.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIView.h"

void TouchDelivery::begin(const std::shared_ptr<UITouch>& touch)
{
    if (touch_)
        finish();
    touch_ = touch;
    view_ = touch->view();
    viewTouchesCancelled_ = false;
    std::weak_ptr<TouchDelivery> weakSelf = weak_from_this();
    for (auto view = view_; view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (!recognizer->shouldReceiveTouch(*touch))
                continue;
            if (recognizer->state() != UIGestureRecognizerState::Possible)
                recognizer->reset();
            recognizer->setDeliveryHooks(
                [weakSelf](UIGestureRecognizer& r) {
                    auto self = weakSelf.lock();
                    return !self || self->recognizerMayBegin(r);
                },
                [weakSelf](UIGestureRecognizer& r) {
                    if (auto self = weakSelf.lock())
                        self->recognizerDidBegin(r);
                });
            recognizers_.push_back(recognizer);
        }
    }
}

void TouchDelivery::deliver(const UIEvent& event)
{
    if (event.allTouches().empty())
        return;
    const auto touch = event.allTouches().front();
    const UITouchPhase phase = touch->phase();
    if (phase == UITouchPhase::Began)
        begin(touch);
    else if (touch != touch_)
        return;
    lastEvent_ = event;
    const UITouchSet touches{touch};
    const auto recognizers = recognizers_;
    for (const auto& recognizer : recognizers) {
        switch (phase) {
        case UITouchPhase::Began:
            recognizer->deliverTouchesBegan(touches, &event);
            break;
        case UITouchPhase::Moved:
        case UITouchPhase::Stationary:
            recognizer->deliverTouchesMoved(touches, &event);
            break;
        case UITouchPhase::Ended:
            recognizer->deliverTouchesEnded(touches, &event);
            break;
        case UITouchPhase::Cancelled:
            recognizer->deliverTouchesCancelled(touches, &event);
            break;
        }
    }
    if (view_ && !viewTouchesCancelled_) {
        const auto view = view_;
        switch (phase) {
        case UITouchPhase::Began:
            view->touchesBegan(touches, &event);
            break;
        case UITouchPhase::Moved:
        case UITouchPhase::Stationary:
            view->touchesMoved(touches, &event);
            break;
        case UITouchPhase::Ended:
            view->touchesEnded(touches, &event);
            break;
        case UITouchPhase::Cancelled:
            view->touchesCancelled(touches, &event);
            break;
        }
    }
    if (phase == UITouchPhase::Ended || phase == UITouchPhase::Cancelled)
        finish();
}

void TouchDelivery::finish()
{
    for (const auto& recognizer : recognizers_) {
        recognizer->setDeliveryHooks({}, {});
        // An undecided multi-tap keeps counting into the next touch; every other state starts over.
        if (recognizer->state() != UIGestureRecognizerState::Possible)
            recognizer->reset();
    }
    recognizers_.clear();
    touch_.reset();
    view_.reset();
    lastEvent_.reset();
    viewTouchesCancelled_ = false;
}

bool TouchDelivery::recognizerMayBegin(UIGestureRecognizer& recognizer) const
{
    return !view_ || recognizer.view() == view_ || view_->letsAncestorGestureBegin(recognizer);
}

void TouchDelivery::recognizerDidBegin(UIGestureRecognizer& recognizer)
{
    for (const auto& other : recognizers_)
        if (other.get() != &recognizer)
            other->failIfPossible();
    if (!recognizer.cancelsTouchesInView() || viewTouchesCancelled_ || !view_ || !touch_)
        return;
    viewTouchesCancelled_ = true;
    const UITouchSet touches{touch_};
    view_->touchesCancelled(touches, lastEvent_ ? &*lastEvent_ : nullptr);
}
