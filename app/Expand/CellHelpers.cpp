#include "app/Expand/CellHelpers.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<UILabel> addLabel(UIView& parent, CGFloat fontSize, const UIColor& colour)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(fontSize));
    label->setTextColor(colour);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<UILabel> addRowTitle(UIView& content, CGFloat rightInset)
{
    auto title = addLabel(content, 15, kTextDarkColor());
    makeConstraints(title, [rightInset](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-rightInset);
        make.centerY.equalToSuperview();
    });
    return title;
}

std::shared_ptr<UIImageView> addRowIcon(UIView& content, CGFloat side)
{
    auto icon = UIImageView::create();
    icon->setContentMode(UIViewContentMode::ScaleAspectFit);
    content.addSubview(icon);
    makeConstraints(icon, [side](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.centerY.equalToSuperview();
        make.size.equalTo(CGSize { side, side });
    });
    return icon;
}

void addBottomSeparator(UIView& content)
{
    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    content.addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
}

MenuRowParts addMenuRowParts(UIView& content)
{
    MenuRowParts parts;
    parts.icon = addRowIcon(content, 22);
    parts.title = addLabel(content, 15, kTextDarkColor());
    makeConstraints(parts.title, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(parts.icon)).offset(12);
        make.centerY.equalToSuperview();
    });
    parts.arrow = addLabel(content, 15, kTextLightColor());
    parts.arrow->setText("›");
    makeConstraints(parts.arrow, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
    });
    addBottomSeparator(content);
    return parts;
}
