#include "app/Expand/MMPageControlStackTitleView.h"

#include <algorithm>

#include "app/Expand/MMColors.h"
#include "app/Expand/MMPageControlStackTitleButton.h"
#include "app/Expand/MMPageControlViewDelegate.h"
#include "platform/ui/UIStackView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMPageControlStackTitleView::MMPageControlStackTitleView(const CGRect& frame)
    : UIView(frame)
    , contentView(UIStackView::create())
{
    contentView->setAxis(UILayoutConstraintAxis::Horizontal);
    contentView->setAlignment(UIStackViewAlignment::Fill);
    contentView->setDistribution(UIStackViewDistribution::FillEqually);
}

void MMPageControlStackTitleView::didCreate()
{
    UIView::didCreate();
    addSubview(contentView);
    makeConstraints(contentView, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
}

void MMPageControlStackTitleView::reloadTitles()
{
    buttons.clear();
    const auto arranged = contentView->arrangedSubviews();
    for (const auto& view : arranged) {
        contentView->removeArrangedSubview(view.get());
        view->removeFromSuperview();
    }
    buildButtons();
}

void MMPageControlStackTitleView::buildButtons()
{
    auto owner = delegate.lock();
    if (!owner)
        return;
    const int count = owner->numberForPageControlView();
    owner.reset();
    for (int index = 0; index < count; ++index) {
        // The delegate is held weakly; it may go while its titles are read.
        const auto source = delegate.lock();
        if (!source)
            return;
        auto button = makeButton(source->titleForTitleViewIndexWithIndex(index));
        button->setTag(firstButtonTag + index);
        if (titleButtonLayoutCallBack)
            titleButtonLayoutCallBack(*button, index);
        contentView->addArrangedSubview(button);
        buttons.push_back(button);
    }
}

std::shared_ptr<MMPageControlStackTitleButton> MMPageControlStackTitleView::makeButton(const std::string& title)
{
    auto button = UIView::make<MMPageControlStackTitleButton>();
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(kTextDarkColor(), UIControlState::Normal);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
    button->titleLabel()->setFont(UIFont::systemFont(15));
    button->setBackgroundColor(UIColor::white());
    button->line->setBackgroundColor(kSeparatorGrayColor());
    const std::weak_ptr<MMPageControlStackTitleView> weakSelf
        = std::static_pointer_cast<MMPageControlStackTitleView>(sharedView());
    const std::weak_ptr<MMPageControlStackTitleButton> weakButton = button;
    button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, weakButton] {
        const auto self = weakSelf.lock();
        const auto tapped = weakButton.lock();
        if (self && tapped)
            self->buttonClickWithButton(*tapped);
    });
    return button;
}

void MMPageControlStackTitleView::selectButton(int index)
{
    const int count = static_cast<int>(buttons.size());
    if (index < 0 || index >= count)
        return;
    // After a reload with fewer pages the old selection may have no button any more.
    if (lastIndex >= 0 && lastIndex < count)
        buttons[static_cast<std::size_t>(lastIndex)]->setEnabled(true);
    lastIndex = index;
    buttons[static_cast<std::size_t>(index)]->setEnabled(false);
}

void MMPageControlStackTitleView::buttonClickWithButton(const MMPageControlStackTitleButton& button)
{
    const auto found = std::find_if(
        buttons.begin(), buttons.end(), [&button](const auto& candidate) { return candidate.get() == &button; });
    if (found == buttons.end())
        return;
    const int index = static_cast<int>(found - buttons.begin());
    // Held for the whole tap: the callbacks below may rebuild the buttons.
    const auto tapped = *found;
    if (const auto owner = delegate.lock(); owner && !owner->titleShouldWillSelectedAt(*tapped, *tapped, index))
        return;
    if (clickCallBack)
        clickCallBack(index);
    selectButton(index);
    if (const auto owner = delegate.lock())
        owner->titleSelectedAt(*tapped, *tapped, index);
}
