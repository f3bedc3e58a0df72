#include "platform/ui/HeadlessDriver.h"

#include "platform/dispatch/ManualClock.h"
#include "platform/dispatch/RunLoop.h"
#include "platform/foundation/Text.h"
#include "platform/ui/TapReach.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextInput.h"
#include "platform/ui/UIWindow.h"
#include "platform/ui/ViewRenderer.h"

#include <filesystem>
#include <fstream>

namespace {

HeadlessDriver::TypingHandler& typingHandler()
{
    static HeadlessDriver::TypingHandler handler;
    return handler;
}

// One frame of a drag on a manual clock, so gestures see a realistic speed.
constexpr double dragStepSeconds = 1.0 / 60;
constexpr CGFloat swipeLength = 100;

std::vector<std::uint8_t> pngOf(const std::shared_ptr<UIImage>& image)
{
    if (!image)
        return {};
    return image->pngData().value_or(std::vector<std::uint8_t>{});
}

// Keys arrive one user-perceived character at a time, as from a keyboard.
void typeCharacters(UIKeyInput& input, const std::string& text)
{
    for (const std::string_view character : Text::characters(text))
        input.insertText(std::string(character));
}

std::shared_ptr<UIView> findKeyInput(const std::shared_ptr<UIView>& view)
{
    if (dynamic_cast<UIKeyInput*>(view.get()))
        return view;
    for (const auto& child : view->subviews())
        if (auto found = findKeyInput(child))
            return found;
    return nullptr;
}

void collectVisible(const std::shared_ptr<UIView>& view, std::vector<std::shared_ptr<UIView>>& out)
{
    if (view->isHidden())
        return;
    out.push_back(view);
    for (const auto& child : view->subviews())
        collectVisible(child, out);
}

} // namespace

HeadlessDriver::HeadlessDriver(CGSize screenSize, CGFloat scale)
{
    UIScreen::main().setSize(screenSize);
    UIScreen::main().setScale(scale);
    UIApplication::shared().resetForTesting();
}

HeadlessDriver::~HeadlessDriver() { UIApplication::shared().resetForTesting(); }

std::shared_ptr<UIWindow> HeadlessDriver::makeKeyWindow()
{
    auto window = UIWindow::create();
    window->setBackgroundColor(UIColor::white());
    window->makeKeyAndVisible();
    layout();
    return window;
}

void HeadlessDriver::layout()
{
    for (const auto& window : UIApplication::shared().windows())
        window->layoutIfNeeded();
}

void HeadlessDriver::pump()
{
    RunLoop::runUntilIdle();
    layout();
}

bool HeadlessDriver::advanceManualClock(double seconds)
{
    auto* manual = dynamic_cast<ManualClock*>(&Clock::current());
    if (!manual)
        return false;
    if (seconds > 0)
        manual->advance(seconds);
    return true;
}

void HeadlessDriver::advance(double seconds)
{
    if (!advanceManualClock(seconds) && seconds > 0)
        RunLoop::runUntil([] { return false; }, seconds);
    pump();
}

std::shared_ptr<UIView> HeadlessDriver::hitViewAt(CGPoint screenPoint) const
{
    return UIApplication::shared().hitTest(screenPoint);
}

std::optional<CGPoint> HeadlessDriver::tapPoint(const UIView& view) const
{
    const auto point = tapPointOnScreen(view);
    if (!point)
        return std::nullopt;
    const auto hit = hitViewAt(*point);
    if (!hit || !hit->isDescendantOfView(&view))
        return std::nullopt;
    return point;
}

void HeadlessDriver::touchSequence(const std::vector<CGPoint>& points, double holdSeconds)
{
    if (points.empty())
        return;
    auto& application = UIApplication::shared();
    application.sendTouch(UITouchPhase::Began, points.front());
    RunLoop::runUntilIdle();
    if (holdSeconds > 0)
        advance(holdSeconds);
    for (std::size_t i = 1; i < points.size(); ++i) {
        advanceManualClock(dragStepSeconds);
        application.sendTouch(UITouchPhase::Moved, points[i]);
    }
    application.sendTouch(UITouchPhase::Ended, points.back());
    pump();
}

void HeadlessDriver::tap(CGPoint screenPoint) { touchSequence({screenPoint}, 0); }

bool HeadlessDriver::tap(const UIView& view)
{
    const auto point = tapPoint(view);
    if (point)
        tap(*point);
    return point.has_value();
}

void HeadlessDriver::longPress(CGPoint screenPoint, double seconds) { touchSequence({screenPoint}, seconds); }

bool HeadlessDriver::longPress(const UIView& view, double seconds)
{
    const auto point = tapPoint(view);
    if (point)
        longPress(*point, seconds);
    return point.has_value();
}

void HeadlessDriver::drag(CGPoint from, CGPoint to, int steps)
{
    steps = std::max(1, steps);
    std::vector<CGPoint> points{from};
    for (int i = 1; i <= steps; ++i) {
        const CGFloat t = static_cast<CGFloat>(i) / steps;
        points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    touchSequence(points, 0);
}

bool HeadlessDriver::swipe(const UIView& view, UISwipeGestureRecognizerDirection direction)
{
    const auto start = tapPoint(view);
    if (!start)
        return false;
    CGPoint offset;
    switch (direction) {
    case UISwipeGestureRecognizerDirectionRight:
        offset = {swipeLength, 0};
        break;
    case UISwipeGestureRecognizerDirectionLeft:
        offset = {-swipeLength, 0};
        break;
    case UISwipeGestureRecognizerDirectionUp:
        offset = {0, -swipeLength};
        break;
    case UISwipeGestureRecognizerDirectionDown:
        offset = {0, swipeLength};
        break;
    }
    drag(*start, *start + offset, 5);
    return true;
}

std::vector<std::shared_ptr<UIView>> HeadlessDriver::visibleViews() const
{
    std::vector<std::shared_ptr<UIView>> views;
    const auto windows = UIApplication::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        collectVisible(*it, views);
    return views;
}

std::shared_ptr<UIView> HeadlessDriver::findByText(const std::string& text) const
{
    for (const auto& view : visibleViews())
        if (view->accessibilityLabel() == text)
            return view;
    return nullptr;
}

std::shared_ptr<UIView> HeadlessDriver::findByTag(int tag) const
{
    for (const auto& view : visibleViews())
        if (view->tag() == tag)
            return view;
    return nullptr;
}

void HeadlessDriver::setTypingHandler(TypingHandler handler) { typingHandler() = std::move(handler); }

bool HeadlessDriver::pressEscape()
{
    const bool answered = UIApplication::shared().performEscape();
    pump();
    return answered;
}

bool HeadlessDriver::typeText(const std::string& text)
{
    auto window = UIApplication::shared().keyWindow();
    auto responder = window ? window->firstResponder() : nullptr;
    if (!responder)
        return false;
    bool typed = false;
    if (auto* input = dynamic_cast<UIKeyInput*>(responder.get())) {
        typeCharacters(*input, text);
        typed = true;
    } else if (typingHandler()) {
        typed = typingHandler()(*responder, text);
    }
    pump();
    return typed;
}

std::shared_ptr<UIView> HeadlessDriver::focusedKeyInput(UIView& view)
{
    auto input = findKeyInput(view.sharedView());
    if (!input || !input->becomeFirstResponder())
        return nullptr;
    return input;
}

template <class Input, class Edit> bool HeadlessDriver::editFocused(UIView& view, Edit edit)
{
    const auto focused = focusedKeyInput(view);
    auto* input = dynamic_cast<Input*>(focused.get());
    const bool done = input && edit(*input);
    pump();
    return done;
}

bool HeadlessDriver::typeText(UIView& view, const std::string& text)
{
    return editFocused<UIKeyInput>(view, [&](UIKeyInput& input) {
        typeCharacters(input, text);
        return true;
    });
}

bool HeadlessDriver::compose(UIView& view, const std::string& markedText)
{
    return editFocused<UITextInput>(view, [&](UITextInput& input) {
        input.setMarkedText(markedText, {Text::utf16Length(markedText), 0});
        return true;
    });
}

bool HeadlessDriver::commitComposition(UIView& view, const std::string& text)
{
    return editFocused<UITextInput>(view, [&](UITextInput& input) {
        input.insertText(text);
        return true;
    });
}

bool HeadlessDriver::deleteBackward(UIView& view, int times)
{
    return editFocused<UIKeyInput>(view, [&](UIKeyInput& input) {
        for (int i = 0; i < times; ++i)
            input.deleteBackward();
        return true;
    });
}

bool HeadlessDriver::pasteText(UIView& view, const std::string& text)
{
    return editFocused<UITextInput>(view, [&](UITextInput& input) {
        UIPasteboard::general().setString(text);
        return input.paste();
    });
}

bool HeadlessDriver::pressReturn(UIView& view)
{
    return editFocused<UIKeyInput>(view, [](UIKeyInput& input) {
        input.insertText("\n");
        return true;
    });
}

std::vector<std::uint8_t> HeadlessDriver::renderWindow(UIWindow& window) const
{
    window.layoutIfNeeded();
    return pngOf(ViewRenderer::snapshot(window));
}

std::vector<std::uint8_t> HeadlessDriver::renderView(UIView& view) const
{
    view.layoutIfNeeded();
    return pngOf(ViewRenderer::snapshot(view));
}

std::vector<std::uint8_t> HeadlessDriver::renderScreen() const
{
    const auto windows = UIApplication::shared().windows();
    for (const auto& window : windows)
        window->layoutIfNeeded();
    return pngOf(ViewRenderer::snapshotScreen(windows));
}

bool HeadlessDriver::writeFile(const std::vector<std::uint8_t>& bytes, const std::string& path)
{
    if (bytes.empty())
        return false;
    std::error_code error;
    const auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
