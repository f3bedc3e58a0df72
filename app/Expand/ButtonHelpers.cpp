#include "app/Expand/ButtonHelpers.h"

#include <map>
#include <memory>
#include <mutex>

#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/dispatch/DispatchSourceTimer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

// One countdown on one button. Touched on the main queue only, apart from the timer handle.
struct Countdown {
    std::shared_ptr<UIButton> button;
    int remaining = 0;
    std::string prefix;
    std::string suffix;
    std::string finalTitle;
    std::function<void()> finished;
    std::weak_ptr<DispatchSourceTimer> timer;
    bool done = false;

    void finish()
    {
        done = true;
        if (auto running = timer.lock())
            running->cancel();
        button.reset();
    }

    void tick()
    {
        if (done)
            return;
        --remaining;
        button->setTitle(prefix + std::to_string(remaining) + suffix, UIControlState::Normal);
        button->setEnabled(false);
        if (remaining < 1) {
            button->setTitle(finalTitle, UIControlState::Normal);
            button->setEnabled(true);
            auto then = std::move(finished);
            finish();
            if (then)
                then();
        }
    }
};

// The countdown running on each button, so that a new one can stop the old one. Keyed by the
// button's control block, so a new button at a freed address is never mistaken for an old one.
using CountdownTable = std::map<std::weak_ptr<UIButton>, std::weak_ptr<Countdown>, std::owner_less<>>;

CountdownTable& runningCountdowns()
{
    static CountdownTable table;
    return table;
}

void forgetFinishedCountdowns(CountdownTable& table)
{
    std::erase_if(table, [](const auto& entry) {
        auto countdown = entry.second.lock();
        return entry.first.expired() || !countdown || countdown->done;
    });
}

} // namespace

void startCountdown(UIButton& button, int seconds, const std::string& prefix, const std::string& suffix,
    const std::string& finalTitle, std::function<void()> finished)
{
    auto shared = std::static_pointer_cast<UIButton>(button.sharedView());
    auto& table = runningCountdowns();
    forgetFinishedCountdowns(table);
    if (auto found = table.find(shared); found != table.end()) {
        if (auto previous = found->second.lock())
            previous->finish();
    }

    button.setEnabled(false);
    auto countdown = std::make_shared<Countdown>();
    countdown->button = shared;
    countdown->remaining = seconds;
    countdown->prefix = prefix;
    countdown->suffix = suffix;
    countdown->finalTitle = finalTitle;
    countdown->finished = std::move(finished);
    table[shared] = countdown;

    auto timer = DispatchSourceTimer::create(DispatchQueue::global());
    countdown->timer = timer;
    timer->schedule(0, 1, 0);
    // The handler keeps the countdown (and so the button) and the timer alive until the timer is
    // cancelled, which releases it.
    timer->setEventHandler([countdown, timer] {
        DispatchQueue::main().async([countdown] { countdown->tick(); });
    });
    timer->resume();
}

void layoutImageAboveTitle(UIButton& button, CGFloat spacing)
{
    button.setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Center);
    CGSize imageSize = button.imageView()->frame().size;
    button.setTitleEdgeInsets({imageSize.height, -imageSize.width, 0, 0});
    CGSize titleSize = button.titleLabel()->bounds().size;
    button.setImageEdgeInsets({-spacing - titleSize.height, 0, 0, -titleSize.width});
}

void layoutImageAboveTitle(UIButton& button, CGSize size, CGFloat spacing)
{
    button.setTitleEdgeInsets({});
    button.setImageEdgeInsets({});
    button.setFrame({ button.frame().origin, size });
    button.layoutIfNeeded();
    layoutImageAboveTitle(button, spacing);
}

void layoutImageRightOfTitle(UIButton& button, CGFloat spacing)
{
    const auto image = button.currentImage();
    const CGFloat imageWidth = image ? image->size().width : 0;
    const CGFloat titleWidth = button.titleLabel()->intrinsicContentSize().width;
    button.setTitleEdgeInsets({0, -imageWidth, 0, imageWidth});
    button.setImageEdgeInsets({0, titleWidth + spacing, 0, -titleWidth - spacing});
}

std::shared_ptr<UIButton> makeKeypadKey(int tag, const std::string& title)
{
    auto key = UIButton::create();
    key->setTag(tag);
    key->setTitle(title, UIControlState::Normal);
    key->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    key->titleLabel()->setFont(UIFont::systemFont(22));
    key->setBackgroundColor(UIColor::white());
    return key;
}
