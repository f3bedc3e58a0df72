#include "platform/ui/UIAlertController.h"

#include <algorithm>

#include "platform/ui/CALayer.h"
#include "platform/ui/ScreenInsets.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITouch.h"

namespace {

constexpr CGFloat margin = 8;
constexpr CGFloat rowHeight = 57;
constexpr CGFloat headerHeight = 44;
constexpr CGFloat cornerRadius = 13;
constexpr CGFloat hairline = 0.5;

const UIColor& separatorColor()
{
    static const UIColor colour = UIColor::fromRGB255(219, 219, 223);
    return colour;
}

// The sheet's root: a dimmed layer over the screen with the groups of choices at the bottom, laid
// out by frame. A touch that ends on the dimmed layer (not on a group) calls `outside`.
class AlertSheetView : public UIView {
public:
    using UIView::UIView;

    std::shared_ptr<UIView> choices = UIView::create();
    std::shared_ptr<UIView> cancelGroup = UIView::create();
    std::vector<std::shared_ptr<UIView>> choiceRows;
    std::function<void()> outside;

    void didCreate() override
    {
        UIView::didCreate();
        setBackgroundColor(UIColor(0, 0, 0, 0.4));
        for (const auto& group : { choices, cancelGroup }) {
            group->setBackgroundColor(UIColor::white());
            group->layer().setCornerRadius(cornerRadius);
            group->setClipsToBounds(true);
            addSubview(group);
        }
    }

    void layoutSubviews() override
    {
        UIView::layoutSubviews();
        const CGRect area = bounds();
        const CGFloat width = std::max<CGFloat>(0, area.size.width - 2 * margin);
        CGFloat bottom = area.size.height - margin - ScreenInsets::homeIndicatorHeight();
        const bool hasCancel = !cancelGroup->subviews().empty();
        cancelGroup->setHidden(!hasCancel);
        if (hasCancel) {
            bottom -= rowHeight;
            cancelGroup->setFrame({ margin, bottom, width, rowHeight });
            cancelGroup->subviews().front()->setFrame({ 0, 0, width, rowHeight });
            bottom -= margin;
        }
        CGFloat y = 0;
        for (const auto& row : choiceRows) {
            const CGFloat height = row->tag() == 0 ? headerHeight : (row->tag() == 1 ? hairline : rowHeight);
            row->setFrame({ 0, y, width, height });
            y += height;
        }
        choices->setHidden(choiceRows.empty());
        choices->setFrame({ margin, bottom - y, width, y });
    }

    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override
    {
        UIView::touchesEnded(touches, event);
        if (touches.empty() || !outside)
            return;
        const CGPoint point = touches.front()->locationInView(this);
        const auto within = [&](const std::shared_ptr<UIView>& group) {
            return !group->isHidden() && group->frame().contains(point);
        };
        if (!within(choices) && !within(cancelGroup))
            outside();
    }
};

// Row kinds, kept in the row's tag for the layout.
constexpr int headerRow = 0;
constexpr int separatorRow = 1;
constexpr int buttonRow = 2;

std::shared_ptr<UIButton> makeChoiceButton(const UIAlertAction& action)
{
    auto button = UIButton::create();
    button->setTag(buttonRow);
    button->setTitle(action.title(), UIControlState::Normal);
    const bool destructive = action.style() == UIAlertActionStyle::Destructive;
    button->setTitleColor(destructive ? UIColor::systemRed() : UIColor::systemBlue(), UIControlState::Normal);
    button->titleLabel()->setFont(action.style() == UIAlertActionStyle::Cancel ? UIFont::boldSystemFont(18)
                                                                              : UIFont::systemFont(18));
    return button;
}

} // namespace

std::shared_ptr<UIAlertAction> UIAlertAction::create(const std::string& title, UIAlertActionStyle style, Handler handler)
{
    return std::make_shared<UIAlertAction>(title, style, std::move(handler));
}

UIAlertAction::UIAlertAction(std::string title, UIAlertActionStyle style, Handler handler)
    : title_(std::move(title))
    , style_(style)
    , handler_(std::move(handler))
{
}

std::shared_ptr<UIAlertController> UIAlertController::create(const std::optional<std::string>& title,
    const std::optional<std::string>& message, UIAlertControllerStyle style)
{
    return std::make_shared<UIAlertController>(title, message, style);
}

UIAlertController::UIAlertController(std::optional<std::string> title, std::optional<std::string> message,
    UIAlertControllerStyle style)
    : message_(std::move(message))
    , style_(style)
{
    setTitle(title);
    setModalPresentationStyle(UIModalPresentationStyle::OverFullScreen);
}

void UIAlertController::addAction(const std::shared_ptr<UIAlertAction>& action)
{
    if (action)
        actions_.push_back(action);
}

std::shared_ptr<UIAlertAction> UIAlertController::cancelAction() const
{
    const auto found = std::find_if(actions_.begin(), actions_.end(),
        [](const auto& action) { return action->style() == UIAlertActionStyle::Cancel; });
    return found == actions_.end() ? nullptr : *found;
}

std::shared_ptr<UIButton> UIAlertController::buttonForAction(const UIAlertAction& action) const
{
    for (const auto& [shown, button] : buttons_) {
        if (shown.lock().get() == &action)
            return button.lock();
    }
    return nullptr;
}

void UIAlertController::loadView()
{
    auto sheet = UIView::make<AlertSheetView>();
    std::weak_ptr<UIAlertController> weakSelf = std::static_pointer_cast<UIAlertController>(sharedController());
    const auto addRow = [&](const std::shared_ptr<UIView>& row) {
        if (!sheet->choiceRows.empty()) {
            auto separator = UIView::create();
            separator->setTag(separatorRow);
            separator->setBackgroundColor(separatorColor());
            sheet->choices->addSubview(separator);
            sheet->choiceRows.push_back(separator);
        }
        sheet->choices->addSubview(row);
        sheet->choiceRows.push_back(row);
    };

    std::string heading = title().value_or("");
    if (message_ && !message_->empty())
        heading += (heading.empty() ? "" : "\n") + *message_;
    if (!heading.empty()) {
        auto header = UILabel::create();
        header->setTag(headerRow);
        header->setText(heading);
        header->setNumberOfLines(0);
        header->setFont(UIFont::systemFont(13, UIFontWeight::Medium));
        header->setTextColor(UIColor::fromRGB255(143, 143, 143));
        header->setTextAlignment(NSTextAlignment::Center);
        addRow(header);
    }
    bool cancelShown = false;
    for (const auto& action : actions_) {
        auto button = makeChoiceButton(*action);
        std::weak_ptr<UIAlertAction> weakAction = action;
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, weakAction] {
            auto self = weakSelf.lock();
            if (auto chosen = weakAction.lock(); self && chosen)
                self->choose(chosen);
        });
        buttons_.emplace_back(action, button);
        // One cancel choice stands apart; the platform takes no second one either.
        if (action->style() == UIAlertActionStyle::Cancel && !cancelShown) {
            cancelShown = true;
            sheet->cancelGroup->addSubview(button);
        } else {
            addRow(button);
        }
    }
    sheet->outside = [weakSelf] {
        auto self = weakSelf.lock();
        if (!self)
            return;
        if (auto cancel = self->cancelAction())
            self->choose(cancel);
    };
    setView(sheet);
}

bool UIAlertController::accessibilityPerformEscape()
{
    if (auto cancel = cancelAction())
        choose(cancel);
    return true;
}

void UIAlertController::choose(const std::shared_ptr<UIAlertAction>& action)
{
    if (chosen_ || !action)
        return;
    chosen_ = true;
    const auto keep = sharedController();
    dismissViewControllerAnimated(true, [action] {
        if (action->handler())
            action->handler()(*action);
    });
}
