/*
 * Builds the complaint panel in code and registers that builder under the panel's interface name.
 * The panel has a heading, a row of four equal-width type buttons, a text view and a cancel/submit
 * pair at the bottom, and the builder stores each control in the panel's weak outlet fields. A
 * type button calls buttonClick, which keeps at most one type selected by disabling it and tinting
 * it. The button's tag carries the type id.
 */
#include "app/Class/Alert/OrderComplain/MMOrderComplainView.h"

#include <array>

#include "app/Expand/MMColors.h"
#include "app/Expand/PlaceholderTextView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat inset = 15;
constexpr CGFloat typeGap = 10;
constexpr CGFloat typesTop = 50;
constexpr CGFloat typeHeight = 30;
constexpr CGFloat buttonHeight = 40;

// The tag holds the type id. A selected type is shown by its disabled state, which turns its title
// white.
std::shared_ptr<UIButton> addTypeButton(UIView& panel, const char* title, int typeId)
{
    auto button = UIButton::create();
    button->setTag(typeId);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(UIColor::white(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(13));
    button->setBackgroundColor(kSeparatorGrayColor());
    panel.addSubview(button);
    return button;
}

std::shared_ptr<UIButton> addBottomButton(UIView& panel, const char* title, const UIColor& background, const UIColor& titleColour)
{
    auto button = UIButton::create();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(titleColour, UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setBackgroundColor(background);
    panel.addSubview(button);
    return button;
}

InterfaceRegistry::Objects buildPanel()
{
    auto panel = UIView::make<MMOrderComplainView>(CGRect { 0, 0, 345, MMOrderComplainView::panelHeight });
    panel->setBackgroundColor(UIColor::white());
    auto heading = UILabel::create();
    heading->setText("投诉订单");
    heading->setFont(UIFont::boldSystemFont(16));
    heading->setTextColor(kTextDarkColor());
    panel->addSubview(heading);
    makeConstraints(heading, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(inset);
        make.centerX.equalToSuperview();
    });

    struct Type {
        const char* title;
        int id;
        // A pointer to member lets the loop store each button in its own outlet field.
        std::weak_ptr<UIButton> MMOrderComplainView::*outlet;
    };
    const std::array<Type, 4> types { {
        { "交易问题", 1, &MMOrderComplainView::bussButton },
        { "客服问题", 2, &MMOrderComplainView::customerButton },
        { "网站问题", 3, &MMOrderComplainView::webButton },
        { "其他问题", 4, &MMOrderComplainView::otherButton },
    } };
    std::shared_ptr<UIButton> previous;
    const std::weak_ptr<MMOrderComplainView> weakPanel = panel;
    for (const Type& type : types) {
        auto button = addTypeButton(*panel, type.title, type.id);
        // The first button starts at the left inset, and each later one sits 10 points after the
        // one before it with the same width. Once the last is pinned to the right, the four widths
        // are (345 − 30 − 30) / 4 = 71.25 on the 345-point panel.
        makeConstraints(button, [&](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(typesTop);
            make.height.equalTo(typeHeight);
            if (previous) {
                make.left.equalTo(rightOf(previous)).offset(typeGap);
                make.width.equalTo(previous);
            } else {
                make.left.equalToSuperview().offset(inset);
            }
        });
        // The panel is captured weakly because the panel owns the button, and the button owns this
        // closure.
        button->addTarget(UIControlEvents::TouchUpInside, [weakPanel](UIControl& tapped) {
            if (auto shown = weakPanel.lock())
                shown->buttonClick(static_cast<UIButton&>(tapped));
        });
        (*panel).*(type.outlet) = button;
        previous = button;
    }
    // After the loop, previous is the fourth button, so the row ends at the right inset.
    makeConstraints(previous, [](ConstraintMaker& make) { make.right.equalToSuperview().offset(-inset); });

    auto cancel = addBottomButton(*panel, "取消", kSeparatorGrayColor(), kTextMediumColor());
    auto done = addBottomButton(*panel, "提交", kThemeBlueColor(), UIColor::white());
    makeConstraints(cancel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.bottom.equalToSuperview().offset(-inset);
        make.height.equalTo(buttonHeight);
    });
    makeConstraints(done, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-inset);
        make.bottom.equalToSuperview().offset(-inset);
        make.height.equalTo(buttonHeight);
        make.left.equalTo(rightOf(cancel)).offset(typeGap);
        // Equal widths split the bottom row into (345 − 30 − 10) / 2 = 152.5 points for each
        // button.
        make.width.equalTo(cancel);
    });

    auto text = PlaceholderTextView::create();
    text->setFont(UIFont::systemFont(14));
    panel->addSubview(text);
    makeConstraints(text, [&](ConstraintMaker& make) {
        // The text view starts 15 points below the type row (50 + 30 + 15 = 95) and ends 15 points
        // above the cancel button.
        make.top.equalToSuperview().offset(typesTop + typeHeight + inset);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.bottom.equalTo(topOf(cancel)).offset(-inset);
    });
    panel->textView = text;
    panel->cancelButton = cancel;
    panel->doneButton = done;
    return { panel };
}

} // namespace

MMOrderComplainView::MMOrderComplainView(const CGRect& frame)
    : UIView(frame)
{
}

void MMOrderComplainView::registerInterface()
{
    // The builder ignores the owner it is given and always returns a new panel.
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) { return buildPanel(); });
}

void MMOrderComplainView::buttonClick(UIButton& button)
{
    // The previously selected type is enabled and greyed again before the new one is marked.
    if (lastButton) {
        lastButton->setEnabled(true);
        lastButton->setBackgroundColor(kSeparatorGrayColor());
    }
    lastButton = std::static_pointer_cast<UIButton>(button.sharedView());
    lastButton->setEnabled(false);
    lastButton->setBackgroundColor(kThemeBlueColor());
    // Choosing a type closes the keyboard of the text view.
    if (auto text = textView.lock())
        text->resignFirstResponder();
}
