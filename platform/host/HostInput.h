#pragma once

#include "platform/host/HostKey.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <optional>
#include <string>

class UIResponder;
class UIView;

// Turns a desktop's input into the toolkit's: the mouse's button as one finger (touches and the
// gestures built on them), the wheel into scrolling (and pulls at the edges), a touchpad pinch
// into zooming, keys and the input method's text into edits of the first responder, and the back
// keys into the back action. The second click of a double click is meant for what took the first:
// when that has left the screen (a pop-up the first click closed), the second goes nowhere rather
// than to the screen behind. Points are in screen points. Shared by the desktop host and the tests.
class HostInput {
public:
    void pointerPressed(CGPoint point);
    // Ignored while no button is down.
    void pointerMoved(CGPoint point);
    void pointerReleased(CGPoint point);
    // The desktop took the pointer away (a grab broke): the touch is cancelled.
    void pointerCancelled();
    bool isPointerDown() const { return pointerDown_; }

    // A wheel or touchpad scroll at a point; positive y moves the content up. False when nothing
    // there scrolls that way.
    bool scroll(CGPoint point, CGPoint delta);
    // A touchpad pinch at a point, `factor` times the size since its last step. False when
    // nothing there zooms.
    bool pinch(CGPoint point, CGFloat factor);
    // The back action: the frontmost pop-up's cancel, else the screen's back
    // (UIApplication::performEscape); false when nothing answered.
    bool goBack();

    // An editing key for the first responder; Escape goes back. False when nothing took it.
    bool key(HostKey key);
    // The input method's composition: shown as the first responder's marked text, with the
    // caret `cursor` characters into it. An empty text ends the composition without text.
    bool preeditChanged(const std::string& text, int cursor);
    // Text typed or committed by the input method.
    bool commit(const std::string& text);
    // Where the caret's text is on screen, so the input method can put its window by it.
    std::optional<CGRect> focusedTextFrame() const;

private:
    static std::shared_ptr<UIResponder> firstResponder();
    // Whether a press at the point would be the second click of a double click whose first went
    // to a view no longer on screen.
    bool repeatsAClickOnAGoneView(CGPoint point) const;
    bool pointerDown_ = false;
    CGPoint lastPoint_;
    // The last click that reached a view: where and when it was let go, and the view.
    bool pressReachedView_ = false;
    std::optional<double> lastClickTime_;
    CGPoint lastClickPoint_;
    std::weak_ptr<UIView> lastClickView_;
};
