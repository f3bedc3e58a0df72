#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/UISwipeGestureRecognizer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Date;
class UIDatePicker;
class UIPickerView;
class UIResponder;
class UIScrollView;
class UIView;
class UIWindow;

// Drives the toolkit without a display, the way a user would: a key window of the screen's size,
// taps, long presses and drags as real touches through the application, finders over the visible
// windows, and offscreen renders. Construction and destruction reset the application's windows.
class HeadlessDriver {
public:
    explicit HeadlessDriver(CGSize screenSize = {375, 812}, CGFloat scale = 2);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // A visible key window over the whole screen.
    std::shared_ptr<UIWindow> makeKeyWindow();
    // Lays out every visible window.
    void layout();
    // Runs queued main-queue work (without moving a manual clock), then lays out.
    void pump();
    // Moves a manual clock when one is installed (running what becomes due), then pumps.
    void advance(double seconds);

    // A touch down and up at the centre of the view's visible part. False (and no touch) when the
    // view is not on screen or another view would take the touch.
    bool tap(const UIView& view);
    void tap(CGPoint screenPoint);
    bool longPress(const UIView& view, double seconds);
    void longPress(CGPoint screenPoint, double seconds);
    // A touch moved from one point to another in `steps` equal moves, then lifted.
    void drag(CGPoint from, CGPoint to, int steps = 10);
    // A 100-point drag across the view's centre in the direction.
    bool swipe(const UIView& view, UISwipeGestureRecognizerDirection direction);
    // Where a tap on the view would land, in screen coordinates (when it is reachable).
    std::optional<CGPoint> tapPoint(const UIView& view) const;

    // --- Scrolling (HeadlessDriverScrolling.cpp); each pumps afterwards ---
    // A mouse-wheel step over the scroll view (positive y scrolls towards the end).
    bool scrollBy(UIScrollView& scrollView, CGPoint delta);
    // A finger drag from the middle of the scroll view's visible part: down past the top by
    // twice the refresh header's height. True when the header is refreshing afterwards.
    bool pullToRefresh(UIScrollView& scrollView);
    // A finger drag up from the middle of the visible part to the end of the content and past it
    // by twice the footer's height, as a user reaching the last row does. True when the view ends
    // at its last offset (or its footer is refreshing).
    bool scrollToBottom(UIScrollView& scrollView);
    // Turns a picker's wheel to a row with a vertical drag on that wheel. False when the wheel or
    // the row does not exist or the picker cannot be touched.
    bool selectPickerRow(UIPickerView& picker, int row, int component);
    // Turns a date picker's year, month and day wheels to a date's day.
    bool pickDate(UIDatePicker& picker, const Date& date);

    // Finders over the visible windows, front window first, depth first. Hidden views and views
    // inside hidden ones are skipped.
    std::vector<std::shared_ptr<UIView>> visibleViews() const;
    template <class T> std::vector<std::shared_ptr<T>> findAll() const
    {
        std::vector<std::shared_ptr<T>> found;
        for (auto& view : visibleViews())
            if (auto typed = std::dynamic_pointer_cast<T>(view))
                found.push_back(typed);
        return found;
    }
    template <class T> std::shared_ptr<T> find() const
    {
        auto all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    // The first visible view whose accessibility label (a label's or button's text) equals text.
    std::shared_ptr<UIView> findByText(const std::string& text) const;
    std::shared_ptr<UIView> findByTag(int tag) const;

    // The back key (Escape), as the desktop host sends it (UIApplication::performEscape), then a
    // pump. False when nothing answered.
    bool pressEscape();

    // Typing goes to the key window's first responder: a key input (text field, text view) takes
    // it character by character; any other responder goes through the installed handler. False
    // when nothing has the focus or nothing takes the text.
    using TypingHandler = std::function<bool(UIResponder& firstResponder, const std::string& text)>;
    static void setTypingHandler(TypingHandler handler);
    bool typeText(const std::string& text);

    // Keyboard and input-method input into a text input: the view itself or the first key input
    // inside it (a search bar's field). The input takes the focus first, as a tap gives it; each
    // call is false when it refuses the focus or there is no input. Every step goes through the
    // input's own editing operations, as the desktop host's keyboard does, so delegates and
    // editing-changed see each step, and the loop is pumped afterwards.
    // Each user-perceived character is inserted on its own ("\n" is the return key).
    bool typeText(UIView& view, const std::string& text);
    // The input method shows composing text (marked, caret at its end), replacing earlier
    // composing text.
    bool compose(UIView& view, const std::string& markedText);
    // The input method commits: `text` replaces the composing text.
    bool commitComposition(UIView& view, const std::string& text);
    bool deleteBackward(UIView& view, int times = 1);
    // Copies text to the pasteboard and pastes it as one edit; false when the paste is refused.
    bool pasteText(UIView& view, const std::string& text);
    bool pressReturn(UIView& view);

    // Offscreen renders at the screen scale as PNG bytes (empty on failure), or into a file
    // (folders are created). The screen render composes every visible window by level.
    std::vector<std::uint8_t> renderWindow(UIWindow& window) const;
    std::vector<std::uint8_t> renderView(UIView& view) const;
    std::vector<std::uint8_t> renderScreen() const;
    static bool writeFile(const std::vector<std::uint8_t>& bytes, const std::string& path);

private:
    // Touch down at the first point, held for holdSeconds, moved through the others, lifted.
    void touchSequence(const std::vector<CGPoint>& points, double holdSeconds);
    // Moves a manual clock if one is installed; false when the clock is the system's.
    static bool advanceManualClock(double seconds);
    std::shared_ptr<UIView> hitViewAt(CGPoint screenPoint) const;
    // The key input of `view` (itself or the first inside it), focused; null when there is none
    // or it refuses the focus.
    static std::shared_ptr<UIView> focusedKeyInput(UIView& view);
    // Runs an edit on the focused input of `view`, then pumps.
    template <class Input, class Edit> bool editFocused(UIView& view, Edit edit);
};
