/*
 * A sideways-scrolling strip that rebuilds one button per category each time `data` changes. The
 * buttons sit in a content view at least as wide as the screen, chained left to right 15 points
 * apart. A tap re-enables the button at `last`, stores the tapped position in `last` and pushes it
 * into `selectIndex`. A subscriber on `selectIndex` then disables the tapped button. After a
 * reload the first button shows as chosen.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryScrollView.h"

#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryButton.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/ScrollContentView.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat buttonSpacing = 15;
constexpr CGFloat buttonHeight = 30;

} // namespace

MMVideoCategoryScrollView::MMVideoCategoryScrollView(const CGRect& frame)
    : UIScrollView(frame)
{
}

void MMVideoCategoryScrollView::didCreate()
{
    UIScrollView::didCreate();
    setShowsHorizontalScrollIndicator(false);
    setupContentView();
}

void MMVideoCategoryScrollView::setupContentView()
{
    // The content view sets the strip's content size from its own, so the strip scrolls sideways
    // once the buttons are wider than the screen.
    contentView = UIView::make<ScrollContentView>(CGRectZero);
    contentView->setBackgroundColor(UIColor::white());
    addSubview(contentView);
    makeConstraints(contentView, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(stripHeight);
        // A lower bound rather than a fixed width lets the content grow past the screen once the
        // trailing button's constraint pushes it, while never being narrower than the screen.
        make.width.greaterThanOrEqualTo(kScreenWidth());
    });
    // The `data` subscription also fires on the relay's current value, and reloadButtons returns
    // early on that initial null. skip(1) drops selectIndex's initial 0, so markSelected runs only
    // on later values.
    auto self = std::static_pointer_cast<MMVideoCategoryScrollView>(sharedView());
    disposeBag_.insert(
        data.subscribeWeak(self, [](MMVideoCategoryScrollView& strip, const JSON&) { strip.reloadButtons(); }));
    disposeBag_.insert(selectIndex.skip(1).subscribeWeak(self,
        [](MMVideoCategoryScrollView& strip, int index) { strip.markSelected(index); }));
}

void MMVideoCategoryScrollView::reloadButtons()
{
    const JSON& categories = data.value();
    // A non-array or empty list leaves the existing buttons in place.
    if (!categories.isArray() || categories.count() == 0)
        return;
    buttons.clear();
    // Iterates over a copy of the subview list, because removeFromSuperview changes the content
    // view's own list while the loop runs.
    for (const auto& subview : std::vector<std::shared_ptr<UIView>>(contentView->subviews()))
        subview->removeFromSuperview();
    std::shared_ptr<MMVideoCategoryButton> previous;
    for (std::size_t index = 0; index < categories.count(); ++index) {
        auto button = makeButton(categories[index]["name"].stringValue());
        // The tag is the category's position; buttonClickWithButton reads it back as the selected
        // index.
        button->setTag(static_cast<int>(index));
        contentView->addSubview(button);
        // The first button starts 15 points from the content's left with a 30-point height. Each
        // later one starts 15 points right of the previous button and copies its height. All are
        // centred vertically in the 50-point strip.
        makeConstraints(button, [&](ConstraintMaker& make) {
            if (previous) {
                make.left.equalTo(rightOf(*previous)).offset(buttonSpacing);
                make.height.equalTo(heightOf(*previous));
            } else {
                make.left.equalToSuperview().offset(buttonSpacing);
                make.height.equalTo(buttonHeight);
            }
            make.centerY.equalToSuperview();
        });
        buttons.push_back(button);
        previous = button;
    }
    // The first category starts as chosen, shown as a disabled button.
    buttons.front()->setEnabled(false);
    // Only with two or more buttons is the last one held at least 15 points off the content's
    // right edge. A long row then widens the content past the screen, while a short row stays
    // left-aligned.
    if (buttons.size() > 1)
        makeConstraints(buttons.back(),
            [](ConstraintMaker& make) { make.right.lessThanOrEqualToSuperview().offset(-buttonSpacing); });
}

std::shared_ptr<MMVideoCategoryButton> MMVideoCategoryScrollView::makeButton(const std::string& name)
{
    auto button = UIView::make<MMVideoCategoryButton>(CGRectZero);
    // Two spaces on each side pad the title inside the border. The blue title for the disabled
    // state marks the chosen category.
    button->setTitle("  " + name + "  ", UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(13));
    button->setClipsToBounds(true);
    button->layer().setCornerRadius(3);
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(kTextDarkColor());
    // Held weakly, so the button's action does not keep alive the strip that owns the button.
    std::weak_ptr<MMVideoCategoryScrollView> weakSelf = std::static_pointer_cast<MMVideoCategoryScrollView>(sharedView());
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
        if (auto self = weakSelf.lock())
            self->buttonClickWithButton(static_cast<UIButton&>(sender));
    });
    return button;
}

void MMVideoCategoryScrollView::buttonClickWithButton(UIButton& button)
{
    // The range check skips a `last` outside the current buttons, for instance after a reload with
    // fewer categories.
    if (last >= 0 && last < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(last)]->setEnabled(true);
    last = button.tag();
    // The subscription made in setupContentView then disables the tapped button through
    // markSelected.
    selectIndex.accept(button.tag());
}

void MMVideoCategoryScrollView::markSelected(int index)
{
    // Positions outside the current buttons are ignored.
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        buttons[static_cast<std::size_t>(index)]->setEnabled(false);
}
