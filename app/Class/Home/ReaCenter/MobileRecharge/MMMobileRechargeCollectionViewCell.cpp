/*
 * Registers the builder for the amount cell and keeps its two looks. The builder makes a 104 by 55
 * cell with the title over a smaller second line and a hidden tick in the bottom-right corner. It
 * gives the cell weak links to these views and to the title's top constraint. prepareForReuse
 * restores the unselected look, and showSelectedLook turns the cell blue and shows the tick.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MMMobileRechargeCollectionViewCell.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

MMMobileRechargeCollectionViewCell::MMMobileRechargeCollectionViewCell(const CGRect& frame)
    : UICollectionViewCell(frame)
{
}

void MMMobileRechargeCollectionViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMMobileRechargeCollectionViewCell>(CGRect { 0, 0, 104, 55 });
        cell->setReuseIdentifier(interfaceName);
        cell->setBackgroundColor(UIColor::white());
        auto content = cell->contentView();

        auto title = UILabel::create();
        title->setFont(UIFont::boldSystemFont(16));
        title->setTextAlignment(NSTextAlignment::Center);
        title->setTextColor(kTextDarkColor());
        content->addSubview(title);
        // The title's top constraint is kept so it can be handed to the cell as topHeight. It
        // starts at offset 0, and the phone grid changes it later.
        std::shared_ptr<NSLayoutConstraint> top;
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            top = make.top.equalToSuperview().offset(0).constraint();
            // The title takes the upper half of the cell; the second line fills the rest, down to
            // 4 points from the bottom.
            make.height.equalTo(content).multipliedBy(0.5);
        });

        auto subtitle = UILabel::create();
        subtitle->setFont(UIFont::systemFont(12));
        subtitle->setTextAlignment(NSTextAlignment::Center);
        subtitle->setTextColor(kTextMediumColor());
        content->addSubview(subtitle);
        makeConstraints(subtitle, [&](ConstraintMaker& make) {
            make.left.equalToSuperview();
            make.right.equalToSuperview();
            make.top.equalTo(bottomOf(title));
            make.bottom.equalToSuperview().offset(-4);
        });

        auto tick = UIImageView::create(UIImage::named("choose"));
        tick->setHidden(true);
        content->addSubview(tick);
        makeConstraints(tick, [](ConstraintMaker& make) {
            make.right.equalToSuperview();
            make.bottom.equalToSuperview();
            make.size.equalTo(CGSize { 16, 16 });
        });

        // The cell keeps only weak links, and every use below locks them first and skips a view
        // that is gone.
        cell->titleLabel = title;
        cell->contentLabel = subtitle;
        cell->imageView = tick;
        cell->topHeight = top;
        return InterfaceRegistry::Objects { cell };
    });
}

// The bordered, rounded frame is set here; clipping keeps the contents inside the 3-point corners.
void MMMobileRechargeCollectionViewCell::awakeFromNib()
{
    UICollectionViewCell::awakeFromNib();
    layer().setBorderColor(kTextDarkColor());
    layer().setBorderWidth(0.5);
    setClipsToBounds(true);
    layer().setCornerRadius(3);
}

// A recycled cell may still carry the selected look of its last row. Resetting the border, both
// text colours and the tick here means a grid only has to call showSelectedLook on the chosen
// cell.
void MMMobileRechargeCollectionViewCell::prepareForReuse()
{
    UICollectionViewCell::prepareForReuse();
    layer().setBorderColor(kTextDarkColor());
    if (auto title = titleLabel.lock())
        title->setTextColor(kTextDarkColor());
    if (auto content = contentLabel.lock())
        content->setTextColor(kTextMediumColor());
    if (auto tick = imageView.lock())
        tick->setHidden(true);
}

void MMMobileRechargeCollectionViewCell::showSelectedLook()
{
    layer().setBorderColor(kThemeBlueColor());
    if (auto title = titleLabel.lock())
        title->setTextColor(kThemeBlueColor());
    if (auto content = contentLabel.lock())
        content->setTextColor(kThemeBlueColor());
    if (auto tick = imageView.lock())
        tick->setHidden(false);
}
