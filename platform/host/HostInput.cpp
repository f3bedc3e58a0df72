#include "platform/host/HostInput.h"

#include "platform/host/HostScreen.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/TapReach.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextInput.h"
#include "platform/ui/UIWindow.h"

#include <cmath>
#include <glib.h>

namespace {

// UTF-16 code units in the first `characters` characters of a UTF-8 text.
std::size_t utf16Units(const std::string& text, int characters)
{
    std::size_t units = 0;
    const char* position = text.c_str();
    for (int i = 0; i < characters && *position; ++i) {
        units += g_utf8_get_char(position) > 0xFFFF ? 2 : 1;
        position = g_utf8_next_char(position);
    }
    return units;
}

// One step of the caret, over a whole character (two code units for those beyond the BMP).
std::optional<UITextPosition> stepped(const UITextInput& input, UITextPosition from, int direction)
{
    for (int units = 1; units <= 2; ++units)
        if (auto to = input.positionFromPosition(from, direction * units))
            if (input.textRange(std::min(from, *to), std::max(from, *to)))
                return to;
    return std::nullopt;
}

bool moveCaret(UITextInput& input, HostKey key)
{
    const UITextRange selection = input.selectedTextRange();
    UITextPosition caret = key == HostKey::Left || key == HostKey::Home ? selection.start : selection.end;
    if (key == HostKey::Home) {
        caret = input.beginningOfDocument();
    } else if (key == HostKey::End) {
        caret = input.endOfDocument();
    } else if (selection.isEmpty()) {
        const auto next = stepped(input, caret, key == HostKey::Left ? -1 : 1);
        if (!next)
            return false;
        caret = *next;
    }
    input.setSelectedTextRange({caret, caret});
    return true;
}

// Keys for a responder whose keyboard is a keypad on the screen (an input view in place of the
// system keyboard: the code boxes, the listing keypad) stand for taps on that keypad, so they go
// in only while a tap on the responder would be taken (no HUD over it, touches on).
bool takesKeysNow(const UIResponder& responder)
{
    if (!responder.inputView())
        return true;
    const auto* view = dynamic_cast<const UIView*>(&responder);
    return view && wouldTakeTap(*view);
}

} // namespace

std::shared_ptr<UIResponder> HostInput::firstResponder()
{
    // Keys go to the focused input of the frontmost window that has one (a panel window over the
    // screen, such as the code boxes of a verification window), else to the key window's.
    std::shared_ptr<UIResponder> responder;
    const auto windows = UIApplication::shared().windows();
    for (auto window = windows.rbegin(); window != windows.rend() && !responder; ++window)
        responder = (*window)->firstResponder();
    if (!responder)
        if (const auto window = UIApplication::shared().keyWindow())
            responder = window->firstResponder();
    return responder && takesKeysNow(*responder) ? responder : nullptr;
}

bool HostInput::repeatsAClickOnAGoneView(CGPoint point) const
{
    if (!lastClickTime_ || Clock::current().now() - *lastClickTime_ > UITapGestureRecognizer::maximumTapInterval
        || std::hypot(point.x - lastClickPoint_.x, point.y - lastClickPoint_.y) > UITapGestureRecognizer::allowableMovement)
        return false;
    const auto clicked = lastClickView_.lock();
    return !clicked || !clicked->takesTouchesOnScreen();
}

void HostInput::pointerPressed(CGPoint point)
{
    if (pointerDown_)
        pointerReleased(lastPoint_);
    if (repeatsAClickOnAGoneView(point))
        return;
    pointerDown_ = true;
    lastPoint_ = point;
    auto& application = UIApplication::shared();
    application.sendTouch(UITouchPhase::Began, point);
    const auto touch = application.activeTouch();
    pressReachedView_ = touch && touch->view();
    lastClickView_ = pressReachedView_ ? touch->view() : nullptr;
    lastClickTime_.reset();
}

void HostInput::pointerMoved(CGPoint point)
{
    if (!pointerDown_ || point == lastPoint_)
        return;
    lastPoint_ = point;
    UIApplication::shared().sendTouch(UITouchPhase::Moved, point);
}

void HostInput::pointerReleased(CGPoint point)
{
    if (!pointerDown_)
        return;
    pointerMoved(point);
    pointerDown_ = false;
    UIApplication::shared().sendTouch(UITouchPhase::Ended, point);
    if (pressReachedView_) {
        lastClickTime_ = Clock::current().now();
        lastClickPoint_ = point;
    }
}

void HostInput::pointerCancelled()
{
    if (!pointerDown_)
        return;
    pointerDown_ = false;
    UIApplication::shared().sendTouch(UITouchPhase::Cancelled, lastPoint_);
}

bool HostInput::scroll(CGPoint point, CGPoint delta)
{
    const auto target = UIScrollView::wheelTarget(UIApplication::shared().hitTest(point), delta);
    return target && target->scrollByWheel(delta);
}

bool HostInput::pinch(CGPoint point, CGFloat factor)
{
    const auto target = UIScrollView::pinchTarget(UIApplication::shared().hitTest(point));
    if (!target)
        return false;
    target->zoomByPinch(factor, target->convertPointFromScreen(point));
    return true;
}

bool HostInput::goBack()
{
    return UIApplication::shared().performEscape();
}

bool HostInput::key(HostKey key)
{
    if (key == HostKey::Escape)
        return goBack();
    const auto responder = firstResponder();
    auto* keyInput = dynamic_cast<UIKeyInput*>(responder.get());
    if (!keyInput)
        return false;
    auto* textInput = dynamic_cast<UITextInput*>(keyInput);
    switch (key) {
    case HostKey::Backspace:
        keyInput->deleteBackward();
        return true;
    case HostKey::Return:
        keyInput->insertText("\n");
        return true;
    case HostKey::Left:
    case HostKey::Right:
    case HostKey::Home:
    case HostKey::End:
        return textInput && moveCaret(*textInput, key);
    case HostKey::SelectAll:
        if (!textInput)
            return false;
        textInput->setSelectedTextRange({textInput->beginningOfDocument(), textInput->endOfDocument()});
        return true;
    case HostKey::Copy:
        return textInput && textInput->copy();
    case HostKey::Cut:
        return textInput && textInput->cut();
    case HostKey::Paste:
        if (textInput)
            return textInput->paste();
        // A plain key input (the code boxes) takes the pasted text as typed text.
        if (const auto pasted = UIPasteboard::general().string(); pasted && !pasted->empty()) {
            keyInput->insertText(*pasted);
            return true;
        }
        return false;
    case HostKey::Escape:
        break;
    }
    return false;
}

bool HostInput::preeditChanged(const std::string& text, int cursor)
{
    const auto responder = firstResponder();
    auto* textInput = dynamic_cast<UITextInput*>(responder.get());
    if (!textInput)
        return false;
    if (text.empty() && !textInput->markedTextRange())
        return true;
    textInput->setMarkedText(text, {utf16Units(text, cursor), 0});
    return true;
}

bool HostInput::commit(const std::string& text)
{
    const auto responder = firstResponder();
    auto* keyInput = dynamic_cast<UIKeyInput*>(responder.get());
    if (!keyInput || text.empty())
        return false;
    keyInput->insertText(text);
    return true;
}

std::optional<CGRect> HostInput::focusedTextFrame() const
{
    const auto view = std::dynamic_pointer_cast<UIView>(firstResponder());
    if (!view)
        return std::nullopt;
    return HostScreen::screenFrame(*view);
}
