/*
 * Keeps the entered code in text_ and draws it as a row of boxes, one dot per digit. Each
 * insertText filters out non-digits, caps the count at passWordCount and redraws. When the code
 * completes, insertText starts the running outline and reports to the weak delegate.
 * deleteBackward removes one digit and stops the outline, so the outline runs only while the code
 * is complete.
 */
#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"

#include <numbers>

#include "app/Expand/MMColors.h"
#include "platform/foundation/Text.h"
#include "platform/ui/CABasicAnimation.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CGContext.h"

MMPassWordView::MMPassWordView(const CGRect& frame)
    : UIView(frame)
    , lineColor(kSeparatorGrayColor())
    , fillColor(kTextDarkColor())
    , animationColor(kThemeBlueColor())
{
    setBackgroundColor(UIColor::clear());
}

MMPassWordView::~MMPassWordView() = default;

std::shared_ptr<UIView> MMPassWordView::inputView() const
{
    return UIView::create();
}

std::size_t MMPassWordView::digitCount() const
{
    return Text::characterCount(text_);
}

bool MMPassWordView::isComplete() const
{
    // A count of zero or less counts as always complete. In that case insertText never adds a
    // digit, and the room computed below cannot go negative.
    return passWordCount <= 0 || digitCount() >= static_cast<std::size_t>(passWordCount);
}

bool MMPassWordView::becomeFirstResponder()
{
    // If the boxes already have the focus, the answer is true at once and the delegate is not
    // asked again.
    if (isFirstResponder())
        return true;
    if (auto receiver = delegate.lock(); receiver && receiver->passwordBeginInputWithPwView(*this) == false)
        return false;
    setNeedsDisplay();
    return UIView::becomeFirstResponder();
}

bool MMPassWordView::resignFirstResponder()
{
    if (text_.empty())
        setNeedsDisplay();
    return UIView::resignFirstResponder();
}

void MMPassWordView::offerToGiveUpFocus()
{
    auto receiver = delegate.lock();
    if (receiver && receiver->passwordDidInputWithPwView(*this) == false)
        return;
    if (isAutoHiddexKeyBoard)
        resignFirstResponder();
}

void MMPassWordView::insertText(const std::string& inserted)
{
    // Once the code is complete, further digits are not added; each one only asks the delegate
    // again whether the focus may go.
    if (isComplete()) {
        offerToGiveUpFocus();
        return;
    }
    // Example: inserting "4a 7" when four of six digits are entered keeps "47". The room is 2, so
    // both digits are appended and the code is complete.
    std::string digits;
    for (const char character : inserted)
        if (character >= '0' && character <= '9')
            digits.push_back(character);
    if (digits.empty())
        return;
    const std::size_t room = static_cast<std::size_t>(passWordCount) - digitCount();
    text_ += digits.substr(0, room);
    setNeedsDisplay();
    // If the code is still incomplete, any outline left from an earlier completion is removed.
    if (!isComplete()) {
        stopLoading();
        return;
    }
    startLoading();
    // The delegate may close everything in answer; the boxes see the end of their own call.
    const auto keepAlive = sharedView();
    auto receiver = delegate.lock();
    // With no delegate, or one that answers true or none, the boxes hide their keyboard. Only an
    // explicit false keeps the focus. The code goes to the delegate either way.
    if (!receiver || receiver->passwordDidInputWithPwView(*this) != false) {
        if (isAutoHiddexKeyBoard)
            resignFirstResponder();
    }
    if (receiver)
        receiver->passwordCancelWithText(text_);
}

void MMPassWordView::deleteBackward()
{
    if (text_.empty())
        return;
    text_ = Text::droppingLastCharacter(text_);
    setNeedsDisplay();
    stopLoading();
}

void MMPassWordView::startLoading()
{
    const CGFloat width = bounds().width();
    const CGFloat height = bounds().height();
    CGPath outline;
    // The path runs up the left side, across the top and down the right, one point inside the
    // bounds, and leaves the bottom edge undrawn.
    outline.moveTo({ 1, height - 1 });
    outline.addLineTo({ 1, 1 });
    outline.addLineTo({ width - 1, 1 });
    outline.addLineTo({ width - 1, height - 1 });

    auto shape = CAShapeLayer::create();
    shape->setFrame(bounds());
    shape->setLineWidth(1);
    shape->setFillColor(UIColor::clear());
    shape->setStrokeColor(animationColor);
    shape->setPath(outline);

    CABasicAnimation running;
    running.keyPath = "strokeEnd";
    running.fromValue = 0;
    running.toValue = 1;
    // Each run draws the outline from nothing to whole in 1.5 s and repeats up to 100 times, so it
    // lasts at most 150 s.
    running.duration = loadingRunSeconds;
    running.timingFunction = CAMediaTimingFunction::easeInEaseOut;
    running.repeatCount = loadingRepeatCount;
    running.removedOnCompletion = true;
    shape->addAnimation(running, loadingAnimationKey);

    // A second start replaces the outline rather than stacking another over it.
    stopLoading();
    animationLayer = shape;
    layer().addSublayer(shape);
}

void MMPassWordView::stopLoading()
{
    if (!animationLayer)
        return;
    animationLayer->removeAnimationForKey(loadingAnimationKey);
    animationLayer->removeFromSuperlayer();
    animationLayer.reset();
}

void MMPassWordView::touchesBegan(const UITouchSet&, const UIEvent*)
{
    becomeFirstResponder();
}

void MMPassWordView::draw(CGContext& context, const CGRect&)
{
    const CGFloat width = bounds().width();
    const CGFloat height = bounds().height();
    const CGPath outline = CGPath::roundedRect(bounds(), cornerRadius);
    context.setFillColor(UIColor::white());
    context.fillPath(outline, CGPathFillRule::EvenOdd);
    context.setStrokeColor(lineColor);
    context.setLineWidth(lineWidth * 2);
    context.strokePath(outline);
    if (passWordCount < 1)
        return;

    // Example: a view 240 pt wide with six boxes gives boxes 40 wide and dividers at 40, 80, 120,
    // 160 and 200.
    const CGFloat box = width / passWordCount;
    context.setLineWidth(lineWidth);
    for (int divider = 1; divider < passWordCount; ++divider)
        context.strokeLine({ box * divider, 0 }, { box * divider, height });

    const std::size_t filled = digitCount();
    context.setStrokeColor(animationColor);
    // With two digits entered, the underline spans 0 to 120: under the two filled boxes and the
    // next empty one.
    context.strokeLine({ 0, height - 1 }, { box * static_cast<CGFloat>(filled + 1), height - 1 });

    context.setFillColor(fillColor);
    for (std::size_t index = 1; index <= filled; ++index) {
        CGPath dot;
        // Each dot sits in the middle of its box: at x = 20 and 60 for the first two boxes above.
        const CGPoint centre { box * static_cast<CGFloat>(index) - box / 2, height / 2 };
        dot.addArc(centre, dotRadius, 0, 2 * std::numbers::pi);
        dot.closeSubpath();
        context.fillPath(dot);
    }
}
