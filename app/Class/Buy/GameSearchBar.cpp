#include "app/Class/Buy/GameSearchBar.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

std::shared_ptr<UIButton> addGameSearchBar(UIView& host, CGFloat height)
{
    auto bar = UIView::create();
    bar->setBackgroundColor(UIColor::white());
    host.addSubview(bar);
    makeConstraints(bar, [height](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.top.equalToSuperview();
        make.height.equalTo(height);
    });

    auto searchButton = UIButton::create();
    searchButton->setImage(UIImage::named("search"), UIControlState::Normal);
    searchButton->setTitle(std::string("  查找游戏"), UIControlState::Normal);
    searchButton->titleLabel()->setFont(UIFont::systemFont(15));
    searchButton->setTitleColor(UIColor(0.4, 0.4, 0.4, 1), UIControlState::Normal);
    searchButton->setBackgroundColor(UIColor(0.9, 0.9, 0.9, 1));
    searchButton->layer().setCornerRadius(3);
    searchButton->setClipsToBounds(true);
    bar->addSubview(searchButton);
    makeConstraints(searchButton, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(15);
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalToSuperview();
        make.height.equalTo(30);
    });

    auto line = UIView::create();
    line->setBackgroundColor(kSeparatorGrayColor());
    bar->addSubview(line);
    makeConstraints(line, [](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(0.5);
    });
    return searchButton;
}
