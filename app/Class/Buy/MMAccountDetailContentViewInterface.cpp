// The interface file "MMAccountDetailContentView": the layout of the game-account detail's body,
// its outlets and its actions.
#include "app/Class/Buy/MMAccountDetailContentView.h"

#include "app/Class/Buy/MMTagsListView.h"
#include "app/Class/Buy/ProductContentHelpers.h"
#include "app/Class/Buy/ProductContentLayout.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat margin = 15;
constexpr CGFloat sectionGap = 10;
constexpr CGFloat rowHeight = 44;
constexpr CGFloat carouselAspect = 0.75;

std::shared_ptr<UIView> whiteSection(UIView& content, const std::shared_ptr<UIView>& above)
{
    auto section = UIView::create();
    section->setBackgroundColor(UIColor::white());
    content.addSubview(section);
    makeConstraints(section, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalTo(bottomOf(above)).offset(sectionGap);
    });
    return section;
}

// The carousel at the top, with the picture count over its lower right corner.
std::shared_ptr<UIView> buildCarousel(MMAccountDetailContentView& view)
{
    auto carousel = MMCarouselView::createFromInterface();
    auto count = makeContentLabel(12, UIColor::white());
    count->setBackgroundColor(UIColor(0, 0, 0, 0.4));
    count->setTextAlignment(NSTextAlignment::Center);
    count->setClipsToBounds(true);
    count->layer().setCornerRadius(10);
    view.addSubview(carousel);
    view.addSubview(count);
    std::shared_ptr<NSLayoutConstraint> collapsedHeight;
    makeConstraints(carousel, [&](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.left.equalToSuperview();
        make.width.equalToSuperview();
        make.height.equalTo(widthOf(carousel)).multipliedBy(carouselAspect).priority(kHighPriority);
        collapsedHeight = make.height.equalTo(0).priority(kLowPriority).constraint();
    });
    makeConstraints(count, [&](ConstraintMaker& make) {
        make.right.equalTo(rightOf(carousel)).offset(-10);
        make.bottom.equalTo(bottomOf(carousel)).offset(-10);
        make.size.equalTo(CGSize { 130, 20 });
    });
    view.carouseView = carousel;
    view.carouseTitleLabel = count;
    view.carrouseHeight = collapsedHeight;
    return carousel;
}

// The title, the product number and the option tags.
std::shared_ptr<UIView> buildSummary(MMAccountDetailContentView& view, const std::shared_ptr<UIView>& carousel)
{
    auto section = UIView::create();
    section->setBackgroundColor(UIColor::white());
    view.addSubview(section);
    makeConstraints(section, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalTo(bottomOf(carousel));
    });
    auto title = makeContentLabel(16, kTextDarkColor());
    title->setFont(UIFont::boldSystemFont(16));
    title->setNumberOfLines(0);
    auto caption = makeContentLabel(13, kTextMediumColor());
    caption->setText("商品编号：");
    auto number = UIButton::create();
    number->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    number->titleLabel()->setFont(UIFont::systemFont(13));
    auto tags = UIView::make<MMTagsListView>(CGRectZero);
    for (const auto& part : std::vector<std::shared_ptr<UIView>> { title, caption, number, tags })
        section->addSubview(part);
    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(margin);
        make.horizontalEdges.equalToSuperview().inset(margin);
    });
    makeConstraints(caption, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.top.equalTo(bottomOf(title)).offset(10);
        make.height.equalTo(20);
    });
    makeConstraints(number, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(caption));
        make.centerY.equalTo(centerYOf(caption));
        make.height.equalTo(28);
    });
    std::shared_ptr<NSLayoutConstraint> tagsHeight;
    makeConstraints(tags, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalTo(bottomOf(caption)).offset(4);
        make.bottom.equalToSuperview();
        tagsHeight = make.height.equalTo(0).constraint();
    });
    std::weak_ptr<MMAccountDetailContentView> weakView
        = std::static_pointer_cast<MMAccountDetailContentView>(view.sharedView());
    number->addTarget(UIControlEvents::TouchUpInside, [weakView](UIControl& sender) {
        if (auto owner = weakView.lock())
            owner->buttonClick(static_cast<UIButton&>(sender));
    });
    view.notitleLabel = title;
    view.commNoButton = number;
    view.filterView = tags;
    view.filterViewHeight = tagsHeight;
    return section;
}

std::shared_ptr<UIView> buildDescription(MMAccountDetailContentView& view, const std::shared_ptr<UIView>& above)
{
    auto section = whiteSection(view, above);
    connectDescription(view, addDescriptionParts(*section));
    return section;
}

// A row of one caption and its content, rowHeight high.
std::shared_ptr<UIView> buildRow(MMAccountDetailContentView& view, const std::shared_ptr<UIView>& above,
    const std::string& captionText)
{
    auto section = whiteSection(view, above);
    auto caption = makeContentLabel(14, kTextMediumColor());
    caption->setText(captionText);
    section->addSubview(caption);
    makeConstraints(section, [](ConstraintMaker& make) { make.height.equalTo(rowHeight); });
    makeConstraints(caption, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.centerY.equalToSuperview();
        make.width.equalTo(70);
    });
    return section;
}

} // namespace

CGFloat MMAccountDetailContentView::descriptionWidth()
{
    return kScreenWidth() - 2 * margin;
}

void MMAccountDetailContentView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto view = UIView::make<MMAccountDetailContentView>(CGRect { 0, 0, kScreenWidth(), 600 });
        view->setBackgroundColor(kBackgroundGrayColor());
        auto carousel = buildCarousel(*view);
        auto summary = buildSummary(*view, carousel);
        auto description = buildDescription(*view, summary);

        auto area = buildRow(*view, description, "所在区服");
        auto areaText = makeContentLabel(14, kTextDarkColor());
        area->addSubview(areaText);
        makeConstraints(areaText, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(margin + 70);
            make.right.equalToSuperview().offset(-margin);
            make.centerY.equalToSuperview();
        });

        auto guarantees = buildRow(*view, area, "服务保障");
        auto badges = UIView::create();
        auto notesButton = UIButton::create();
        guarantees->addSubview(badges);
        guarantees->addSubview(notesButton);
        makeConstraints(badges, [](ConstraintMaker& make) {
            make.left.equalToSuperview().offset(margin + 70);
            make.centerY.equalToSuperview();
            make.height.equalTo(16);
            make.right.lessThanOrEqualToSuperview().offset(-margin);
        });
        makeConstraints(notesButton, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
        makeConstraints(view, [&](ConstraintMaker& make) { make.bottom.equalTo(bottomOf(guarantees)).offset(sectionGap); });

        view->areaLabel = areaText;
        view->tagListView = badges;
        view->tagButton = notesButton;
        return InterfaceRegistry::Objects { view };
    });
}
