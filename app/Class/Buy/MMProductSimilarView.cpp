#include "app/Class/Buy/MMProductSimilarView.h"

#include "app/Class/Buy/MMTagsListView.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

std::shared_ptr<UILabel> makeLabel(const UIFont& font, const UIColor& color)
{
    auto label = UILabel::create();
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

} // namespace

void MMProductSimilarView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto card = UIView::make<MMProductSimilarView>(CGRect { 0, 0, UIScreen::main().bounds().width(), 120 });
        card->setBackgroundColor(UIColor::white());
        auto image = UIButton::create();
        image->setClipsToBounds(true);
        image->layer().setCornerRadius(3);
        auto title = makeLabel(UIFont::systemFont(15), kTextDarkColor());
        title->setNumberOfLines(2);
        auto area = makeLabel(UIFont::systemFont(12), kTextLightColor());
        auto price = makeLabel(UIFont::boldSystemFont(16), kThemeBlueColor());
        auto line = UIView::create();
        line->setBackgroundColor(kSeparatorGrayColor());
        auto tags = UIView::make<MMTagsListView>(CGRectZero);
        for (const auto& view : std::vector<std::shared_ptr<UIView>> { image, title, area, price, line, tags })
            card->addSubview(view);
        makeConstraints(image, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(15);
            make.top.equalToSuperview().offset(15);
            make.size.equalTo(CGSize { 90, 90 });
        });
        makeConstraints(title, [&](ConstraintMaker& make) {
            make.left.equalTo(rightOf(image)).offset(10);
            make.right.equalToSuperview().offset(-15);
            make.top.equalTo(topOf(image));
        });
        makeConstraints(area, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(title));
            make.right.equalTo(rightOf(title));
            make.top.equalTo(bottomOf(title)).offset(8);
        });
        makeConstraints(price, [&](ConstraintMaker& make) {
            make.left.equalTo(leftOf(title));
            make.bottom.equalTo(bottomOf(image));
        });
        makeConstraints(line, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalTo(bottomOf(image)).offset(15);
            make.height.equalTo(0.5);
        });
        std::shared_ptr<NSLayoutConstraint> tagsHeight;
        makeConstraints(tags, [&](ConstraintMaker& make) {
            make.horizontalEdges.equalToSuperview();
            make.top.equalTo(bottomOf(line));
            make.bottom.equalToSuperview();
            tagsHeight = make.height.equalTo(0).constraint();
        });
        card->imageButton = image;
        card->titleLabel = title;
        card->areaLabel = area;
        card->priceLabel = price;
        card->backView = line;
        card->tagView = tags;
        card->tagHeight = tagsHeight;
        return InterfaceRegistry::Objects { card };
    });
}

MMProductSimilarView::MMProductSimilarView(const CGRect& frame)
    : UIView(frame)
{
}

void MMProductSimilarView::setModel(const JSON& row)
{
    if (row.isMissingOrNull())
        return;
    if (auto label = titleLabel.lock())
        label->setText(row["title"].stringValue());
    if (auto label = areaLabel.lock())
        label->setText(row["gameAreaServer"].stringValue());
    if (auto label = priceLabel.lock())
        label->setText("¥" + row["price"].stringValue());
    auto button = imageButton.lock();
    if (!button)
        return;
    // The placeholder shows until the picture arrives, and stays for a row without one.
    const std::string address = row["images"].stringValue();
    const std::string url = pictureURL(address);
    if (!address.empty() && URL::fromString(url)) {
        setImageWithURL(*button, url, UIControlState::Normal, placeholderImage());
    } else {
        cancelImageLoad(*button, UIControlState::Normal);
        button->setImage(placeholderImage(), UIControlState::Normal);
    }
}
