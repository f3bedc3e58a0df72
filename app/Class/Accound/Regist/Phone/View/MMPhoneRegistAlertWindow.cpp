/*
 * Builds the registration success window. The constructor dims the window; didCreate shows it,
 * lays out a 258 by 180 card with the picture, the message and the countdown label, then prepares
 * the timer. setupTimer needs sharedView(), so these steps run in didCreate rather than in the
 * constructor. The timer fires on a global queue, and each firing moves to the main queue to run
 * tick, holding the window only weakly. tick counts down, updates the label and, at zero, cancels
 * the timer, hides the window and calls callBack.
 */
#include "app/Class/Accound/Regist/Phone/View/MMPhoneRegistAlertWindow.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr const char* timeSuffix = "s后返回";

std::shared_ptr<UILabel> makeCentredLabel(const std::string& text, const UIColor& color, CGFloat fontSize)
{
    auto label = UILabel::create();
    label->setText(text);
    label->setTextAlignment(NSTextAlignment::Center);
    label->setTextColor(color);
    label->setFont(UIFont::systemFont(fontSize));
    return label;
}

} // namespace

MMPhoneRegistAlertWindow::MMPhoneRegistAlertWindow(const CGRect& frame)
    : UIWindow(frame)
    , backView(UIView::create())
{
    dimAsAlertWindow(*this);
}

void MMPhoneRegistAlertWindow::didCreate()
{
    UIWindow::didCreate();
    setHidden(false);
    setupBackView();
    setupImage();
    setupShowLabel();
    // The setup order matters: each label is placed against views built before it.
    setupTimeLabel();
    setupTimer();
}

void MMPhoneRegistAlertWindow::setupBackView()
{
    backView->setBackgroundColor(kBackgroundGrayColor());
    backView->layer().setCornerRadius(3);
    backView->setClipsToBounds(true);
    addSubview(backView);
    makeConstraints(backView, [](ConstraintMaker& make) {
        make.center.equalToSuperview();
        make.size.equalTo(CGSize { 258, 180 });
    });
}

void MMPhoneRegistAlertWindow::setupImage()
{
    image = UIImageView::create();
    image->setImage(UIImage::named("cg"));
    backView->addSubview(image);
    makeConstraints(image, [](ConstraintMaker& make) {
        make.size.equalTo(CGSize { 55, 55 });
        make.centerX.equalToSuperview();
        make.top.equalToSuperview().offset(25);
    });
}

void MMPhoneRegistAlertWindow::setupShowLabel()
{
    showLabel = makeCentredLabel("恭喜您注册成功", UIColor::fromRGB255(28, 196, 40), 15);
    backView->addSubview(showLabel);
    makeConstraints(showLabel, [this](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        // The message hangs 20 points under the picture, so setupImage must run first.
        make.top.equalTo(bottomOf(image)).offset(20);
    });
}

void MMPhoneRegistAlertWindow::setupTimeLabel()
{
    // Starts at countdownSeconds, the same text the first tick shows.
    timeLabel = makeCentredLabel(std::to_string(countdownSeconds) + timeSuffix, UIColor::fromRGB255(121, 121, 121), 12);
    backView->addSubview(timeLabel);
    makeConstraints(timeLabel, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview().offset(-25);
    });
}

void MMPhoneRegistAlertWindow::setupTimer()
{
    // Set again here so the first tick, which comes right after resume, shows countdownSeconds.
    counter_ = countdownSeconds + 1;
    timer = DispatchSourceTimer::create(DispatchQueue::global());
    // The schedule is set here, but nothing fires until the owner resumes the timer.
    timer->schedule(0, 1, 0);
    const std::weak_ptr<MMPhoneRegistAlertWindow> weakSelf
        = std::static_pointer_cast<MMPhoneRegistAlertWindow>(sharedView());
    timer->setEventHandler([weakSelf] {
        // The handler runs on a global queue; label and window changes go to the main queue. The
        // weak capture lets a dropped window ignore ticks still queued.
        DispatchQueue::main().async([weakSelf] {
            if (auto self = weakSelf.lock())
                self->tick();
        });
    });
}

void MMPhoneRegistAlertWindow::tick()
{
    // Ticks already on the main queue when the timer was cancelled end here without effect.
    if (!timer || timer->isCancelled())
        return;
    --counter_;
    timeLabel->setText(std::to_string(counter_) + timeSuffix);
    // Trace: counter_ goes from 4 to 3 at once, then 2, 1, 0 a second apart. At 0 the label reads
    // "0s后返回" and the window closes, about three seconds after resume.
    if (counter_ > 0)
        return;
    timer->cancel();
    // Hiding lets the application drop the window; it must outlive its own callback.
    const auto keepAlive = sharedView();
    setHidden(true);
    // The function is copied first, so the callback may clear callBack or drop the window without
    // destroying the function while it runs.
    if (const auto finished = callBack)
        finished();
}
