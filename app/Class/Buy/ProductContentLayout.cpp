#include "app/Class/Buy/ProductContentLayout.h"

#include <vector>

#include "app/Expand/MMColors.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat margin = 15;

} // namespace

std::shared_ptr<UILabel> makeContentLabel(CGFloat size, const UIColor& color)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(size));
    label->setTextColor(color);
    return label;
}

DescriptionParts addDescriptionParts(UIView& block)
{
    auto caption = makeContentLabel(13, kTextMediumColor());
    caption->setText("商品描述");
    DescriptionParts parts { makeContentLabel(15, kTextDarkColor()), UIButton::create() };
    parts.text->setNumberOfLines(2);
    parts.expandButton->setTitle("展开", UIControlState::Normal);
    parts.expandButton->setTitle("收起", UIControlState::Selected);
    parts.expandButton->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    parts.expandButton->titleLabel()->setFont(UIFont::systemFont(13));
    parts.expandButton->setHidden(true);
    for (const auto& part : std::vector<std::shared_ptr<UIView>> { caption, parts.text, parts.expandButton })
        block.addSubview(part);
    makeConstraints(caption, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(12);
        make.left.equalToSuperview().offset(margin);
    });
    makeConstraints(parts.text, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(caption)).offset(8);
        make.horizontalEdges.equalToSuperview().inset(margin);
    });
    makeConstraints(parts.expandButton, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(parts.text)).offset(4);
        make.right.equalToSuperview().offset(-margin);
        make.size.equalTo(CGSize { 50, 28 });
        make.bottom.equalToSuperview().offset(-4);
    });
    return parts;
}
