#pragma once

#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>

class UIView;
class UIWindow;

// An object in the responder chain: views, windows, controllers and the application. Touches a
// responder does not handle go to its next responder; the window tracks which responder has the
// keyboard focus (the first responder).
class UIResponder : public std::enable_shared_from_this<UIResponder> {
public:
    virtual ~UIResponder() = default;
    UIResponder() = default;
    UIResponder(const UIResponder&) = delete;
    UIResponder& operator=(const UIResponder&) = delete;

    virtual std::shared_ptr<UIResponder> nextResponder() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Takes the focus in this responder's window: the current first responder resigns first (when
    // it refuses, so does this call). False when not allowed or not in a window.
    virtual bool becomeFirstResponder();
    // Gives up the focus; true when it was given up (or was never held).
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // How many times a responder has taken the focus in this process, so that a host can give the
    // keyboard to whatever took it.
    static std::uint64_t focusChanges();
    // The window this responder lives in; the focus is tracked there.
    virtual std::shared_ptr<UIWindow> responderWindow() const { return nullptr; }

    // Default: pass the touches on to the next responder.
    virtual void touchesBegan(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesMoved(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesEnded(const UITouchSet& touches, const UIEvent* event);
    virtual void touchesCancelled(const UITouchSet& touches, const UIEvent* event);

    // The user asked to leave what is in front (the desktop's Escape, a mouse's back button, a
    // back swipe): a pop-up closes as its own cancel or close does, a screen goes back as its back
    // button does. True when this responder answered, which ends the search; a window that must be
    // answered through its buttons may answer by doing nothing. Nothing here.
    virtual bool accessibilityPerformEscape() { return false; }
    // Where a tap does what this responder's answer to the back key does: a pop-up's own view (its
    // backdrop and its cancel button), a screen's back button. The back key is offered to the
    // responder only while a tap there would be taken (wouldTakeTap), so it never does what a tap
    // could not do at that moment. None here: the key is never offered.
    virtual std::shared_ptr<UIView> backKeyControl() { return nullptr; }

    // A view shown instead of the system keyboard while this responder has the focus; an empty
    // view means the responder's keys are buttons of its own screen (a keypad). None here: the
    // system keyboard.
    virtual std::shared_ptr<UIView> inputView() const { return nullptr; }

protected:
    // Called after the focus arrives here or leaves (controls redraw, text fields show a caret).
    virtual void firstResponderDidChange(bool /*isFirst*/) {}
    friend class UIWindow;
};
