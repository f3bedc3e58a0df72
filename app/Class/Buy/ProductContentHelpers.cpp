#include "app/Class/Buy/ProductContentHelpers.h"

#include <memory>

#include "app/Expand/MMColors.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat badgeSpacing = 4;
constexpr CGFloat badgeIconWidth = 15;
constexpr CGFloat badgeTitleGap = 2;
constexpr int collapsedDescriptionLines = 2;

std::shared_ptr<UIView> makeBadge(const std::string& title)
{
    auto badge = UIView::create();
    auto icon = UIImageView::create(UIImage::named("baozhang"));
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    auto label = UILabel::create();
    label->setText(title);
    label->setTextColor(kTextDarkColor());
    label->setFont(UIFont::systemFont(12));
    badge->addSubview(icon);
    badge->addSubview(label);
    makeConstraints(icon, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
        make.width.equalTo(badgeIconWidth);
    });
    makeConstraints(label, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(icon)).offset(badgeTitleGap);
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.bottom.equalToSuperview();
    });
    return badge;
}

} // namespace

void showGuaranteeBadges(UIView& container, const JSON& rows)
{
    for (const auto& old : std::vector<std::shared_ptr<UIView>>(container.subviews()))
        old->removeFromSuperview();
    std::shared_ptr<UIView> previous;
    for (std::size_t index = 0; index < rows.count(); ++index) {
        const JSON row = rows[index];
        if (row.isMissingOrNull())
            break;
        auto badge = makeBadge(row["title"].stringValue());
        container.addSubview(badge);
        makeConstraints(badge, [&](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.bottom.equalToSuperview();
            if (previous)
                make.left.equalTo(rightOf(previous)).offset(badgeSpacing);
            else
                make.left.equalToSuperview();
        });
        previous = badge;
    }
}

void showDescription(UILabel& label, UIButton& expandButton, const std::string& text, CGFloat width)
{
    label.setText(text);
    const CGFloat fullHeight = TextLayout::measure(text, label.font(), width, 0).height;
    expandButton.setHidden(fullHeight <= kCollapsedDescriptionHeight);
    label.setNumberOfLines(expandButton.isSelected() ? 0 : collapsedDescriptionLines);
}

void toggleDescription(UILabel& label, UIButton& expandButton)
{
    expandButton.setSelected(!expandButton.isSelected());
    label.setNumberOfLines(expandButton.isSelected() ? 0 : collapsedDescriptionLines);
}

std::string pictureCountText(std::size_t count)
{
    return "点击查看(共" + std::to_string(count) + "张图片)";
}

void hideOutlet(const std::weak_ptr<UIView>& view, bool hidden)
{
    if (auto held = view.lock())
        held->setHidden(hidden);
}

void setOutletText(const std::weak_ptr<UILabel>& label, const std::string& text)
{
    if (auto held = label.lock())
        held->setText(text);
}

void setOutletPriority(const std::weak_ptr<NSLayoutConstraint>& constraint, float priority)
{
    if (auto held = constraint.lock())
        held->setPriority(priority);
}

void setOutletConstant(const std::weak_ptr<NSLayoutConstraint>& constraint, CGFloat constant)
{
    if (auto held = constraint.lock())
        held->setConstant(constant);
}
