// The interface file "MMProductDetailContentView": the layout of the goods detail's body, its
// outlets and its actions.
#include "app/Class/Buy/MMProductDetailContentView.h"

#include "app/Class/Buy/ProductContentHelpers.h"
#include "app/Class/Buy/ProductContentLayout.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// Side inset for captions, titles and value labels; the area row's arrow also sits this far from
// the right edge.
constexpr CGFloat margin = 15;
// Gap between the white sections, between the gallery title and the carousel, and between the
// section that ends the view and the view's bottom.
constexpr CGFloat sectionGap = 10;
// Every information row starts at this height; only the unit row's height constraint is handed out
// for changing.
constexpr CGFloat infoRowHeight = 36;
constexpr CGFloat captionWidth = 70;
// Carousel height over width: at a 375-point width it is 225 tall, and at zero width its height is
// zero too.
constexpr CGFloat carouselAspect = 0.6;

// Creates a white section inside content with no constraints; registerInterface stacks the four
// sections afterwards.
std::shared_ptr<UIView> whiteSection(UIView& content)
{
    auto section = UIView::create();
    section->setBackgroundColor(UIColor::white());
    content.addSubview(section);
    return section;
}

// A row of the information block under `above` (or at the block's top): its caption on the left
// and its value label beside it.
struct InfoRow {
    std::shared_ptr<UIView> row;
    std::shared_ptr<UILabel> value;
};

// Each call pins the new row below above, or 5 points from the block's top when above is null, so
// successive calls extend the stack. When height is given, it receives the row's 36-point height
// constraint so the caller can shrink the row later.
InfoRow addInfoRow(UIView& block, const std::shared_ptr<UIView>& above, const std::string& caption,
    std::shared_ptr<NSLayoutConstraint>* height = nullptr)
{
    InfoRow made { UIView::create(), makeContentLabel(14, kTextDarkColor()) };
    block.addSubview(made.row);
    // Clipping keeps the caption and value from drawing outside the row when its height is cut
    // below its content.
    made.row->setClipsToBounds(true);
    auto captionLabel = makeContentLabel(14, kTextMediumColor());
    captionLabel->setText(caption);
    made.row->addSubview(captionLabel);
    made.row->addSubview(made.value);
    makeConstraints(made.row, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        if (above)
            make.top.equalTo(bottomOf(above));
        else
            make.top.equalToSuperview().offset(5);
        auto line = make.height.equalTo(infoRowHeight).constraint();
        if (height)
            *height = line;
    });
    // Captions share a fixed 70-point column, so every value starts 15 + 70 = 85 points from the
    // row's left edge.
    makeConstraints(captionLabel, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(margin);
        make.centerY.equalToSuperview();
        make.width.equalTo(captionWidth);
    });
    // The value runs from the caption's right edge to 15 points from the row's right, centred in
    // the 36-point row.
    makeConstraints(made.value, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(captionLabel));
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalToSuperview();
    });
    return made;
}

// Builds two alternative title layouts in the same header: a bold plain title and a hidden gallery
// with its own title, carousel and picture count. Both hang from the header's top; the header's
// two bottom constraints decide which one gives the header its height.
void buildHeader(MMProductDetailContentView& view, const std::shared_ptr<UIView>& header)
{
    auto title = makeContentLabel(16, kTextDarkColor());
    title->setFont(UIFont::boldSystemFont(16));
    title->setNumberOfLines(0);
    // High vertical hugging keeps the wrapping title at its text height instead of stretching it.
    title->setContentHuggingPriority(kHighPriority, UILayoutConstraintAxis::Vertical);
    auto gallery = UIView::create();
    gallery->setBackgroundColor(UIColor::white());
    // Starts hidden, matching the plain title's bottom constraint starting with the higher
    // priority.
    gallery->setHidden(true);
    auto galleryTitle = makeContentLabel(15, kTextDarkColor());
    galleryTitle->setNumberOfLines(0);
    galleryTitle->setContentHuggingPriority(kHighPriority, UILayoutConstraintAxis::Vertical);
    auto carousel = MMCarouselView::createFromInterface();
    auto count = makeContentLabel(12, kTextMediumColor());
    for (const auto& part : std::vector<std::shared_ptr<UIView>> { galleryTitle, carousel, count })
        gallery->addSubview(part);
    header->addSubview(title);
    header->addSubview(gallery);

    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(margin);
        make.horizontalEdges.equalToSuperview().inset(margin);
    });
    makeConstraints(gallery, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.horizontalEdges.equalToSuperview();
    });
    makeConstraints(galleryTitle, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(margin);
        make.horizontalEdges.equalToSuperview().inset(margin);
    });
    std::shared_ptr<NSLayoutConstraint> carouselWidth;
    makeConstraints(carousel, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(galleryTitle)).offset(sectionGap);
        make.left.equalToSuperview();
        // The carousel takes the gallery's full width through this high-priority rule; the
        // low-priority zero width stored below takes over only if its priority is raised past this
        // one, and the 0.6 aspect then brings the height to zero as well.
        make.width.equalToSuperview().priority(kHighPriority);
        make.height.equalTo(widthOf(carousel)).multipliedBy(carouselAspect);
        carouselWidth = make.width.equalTo(0).priority(kLowPriority).constraint();
    });
    // The count sits 8 below the carousel and 8 above the gallery's bottom, so the gallery is 15 +
    // title + 10 + carousel + 8 + 20 + 8 points tall.
    makeConstraints(count, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(carousel)).offset(8);
        make.centerX.equalToSuperview();
        make.height.equalTo(20);
        make.bottom.equalToSuperview().offset(-8);
    });
    std::shared_ptr<NSLayoutConstraint> plainBottom;
    std::shared_ptr<NSLayoutConstraint> galleryBottom;
    // Two competing bottoms: 15 below the plain title at high priority, or flush with the gallery
    // at low priority. Swapping their priorities switches which layout sets the header's height.
    makeConstraints(header, [&](ConstraintMaker& make) {
        plainBottom = make.bottom.equalTo(bottomOf(title)).offset(margin).priority(kHighPriority).constraint();
        galleryBottom = make.bottom.equalTo(bottomOf(gallery)).priority(kLowPriority).constraint();
    });
    // Outlets hold weak references; the views stay alive as subviews of the header.
    view.titleLabel = title;
    view.titleBackView = gallery;
    view.notitleLabel = galleryTitle;
    view.carouseView = carousel;
    view.carouseTitleLabel = count;
    view.carouseWidth = carouselWidth;
    view.titleLabelBottom = plainBottom;
    view.notitleLabelBotton = galleryBottom;
}

// Stacks eight rows in a fixed order, each below the previous one, so with every row at 36 points
// the block is 5 + 8 × 36 + 5 = 298 tall.
void buildInformation(MMProductDetailContentView& view, const std::shared_ptr<UIView>& info)
{
    auto price = addInfoRow(*info, nullptr, "价格");
    price.value->setFont(UIFont::boldSystemFont(18));
    price.value->setTextColor(kThemeBlueColor());
    auto stock = addInfoRow(*info, price.row, "库存");
    auto scale = addInfoRow(*info, stock.row, "交易比例");
    auto type = addInfoRow(*info, scale.row, "商品类型");
    auto area = addInfoRow(*info, type.row, "所在区服");
    std::shared_ptr<NSLayoutConstraint> unitHeight;
    // Only the unit row hands out its height constraint, so it is the one row whose height can be
    // changed through an outlet.
    auto unit = addInfoRow(*info, area.row, "交易单位", &unitHeight);
    auto guarantees = addInfoRow(*info, unit.row, "服务保障");
    auto credit = addInfoRow(*info, guarantees.row, "卖家信誉");

    // The guarantee row shows its badges where its value would be; the whole row opens the notes.
    auto badges = UIView::create();
    guarantees.row->addSubview(badges);
    // The badge strip starts where the value text would start and may not extend past the value's
    // right edge.
    makeConstraints(badges, [&](ConstraintMaker& make) {
        make.left.equalTo(leftOf(guarantees.value));
        make.centerY.equalToSuperview();
        make.height.equalTo(16);
        make.right.lessThanOrEqualTo(rightOf(guarantees.value));
    });
    // Added after the badges and covering the whole row, the button lies on top and takes taps
    // anywhere on the row, badges included.
    auto notesButton = UIButton::create();
    guarantees.row->addSubview(notesButton);
    makeConstraints(notesButton, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    auto icons = UIView::create();
    credit.row->addSubview(icons);
    // The icon strip is right-aligned with the value column and 150 wide; at a 15-point step, ten
    // 14-point icons fit, the tenth spanning 1 to 15 from the strip's left.
    makeConstraints(icons, [&](ConstraintMaker& make) {
        make.right.equalTo(rightOf(credit.value));
        make.centerY.equalToSuperview();
        make.height.equalTo(14);
        make.width.equalTo(150);
    });
    // The block ends 5 below the credit row, matching the 5-point offset above the first row.
    makeConstraints(info, [&](ConstraintMaker& make) { make.bottom.equalTo(bottomOf(credit.row)).offset(5); });

    view.priceLabel = price.value;
    view.stockLabel = stock.value;
    view.selTradeScaleLabel = scale.value;
    view.productType = type.value;
    view.areaAndServiceLabel = area.value;
    view.scaleBackView = unit.row;
    view.scaleLabel = unit.value;
    view.scaleHeight = unitHeight;
    view.tagListView = badges;
    view.tagButton = notesButton;
    view.信誉背景 = icons;
}

// Builds the row of tradable areas: a caption, one 20-point line for the list, a push arrow and a
// button over the whole row.
void buildAreaRow(MMProductDetailContentView& view, const std::shared_ptr<UIView>& row)
{
    // Clipping lets the row's height constraint shrink it without its parts drawing outside.
    row->setClipsToBounds(true);
    auto caption = makeContentLabel(13, kTextMediumColor());
    caption->setText("可交易区服");
    auto areas = makeContentLabel(15, kTextDarkColor());
    auto arrow = UIImageView::create(UIImage::named("push_arrow"));
    auto button = UIButton::create();
    for (const auto& part : std::vector<std::shared_ptr<UIView>> { caption, areas, arrow, button })
        row->addSubview(part);
    makeConstraints(caption, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.left.equalToSuperview().offset(margin);
    });
    makeConstraints(areas, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(caption)).offset(6);
        make.left.equalToSuperview().offset(margin);
        // 43 from the right leaves room for the 14-point arrow at 15 from the edge plus a 14-point
        // gap before the text.
        make.right.equalToSuperview().offset(-43);
        make.height.equalTo(20);
    });
    makeConstraints(arrow, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-margin);
        make.centerY.equalTo(centerYOf(areas));
        make.size.equalTo(CGSize { 14, 14 });
    });
    // Added last, the button covers the row and receives its taps.
    makeConstraints(button, [](ConstraintMaker& make) { make.edges.equalToSuperview(); });
    view.areaListLabel = areas;
    view.pushImageView = arrow;
    view.showAreaListButton = button;
}

void buildDescription(MMProductDetailContentView& view, const std::shared_ptr<UIView>& block)
{
    connectDescription(view, addDescriptionParts(*block));
}

} // namespace

// Registers a factory under interfaceName; each load builds a fresh content view, so this must run
// before the scroll view loads that name.
void MMProductDetailContentView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        // 600 is only a starting height; the section constraints below decide where the content
        // ends.
        auto view = UIView::make<MMProductDetailContentView>(CGRect { 0, 0, kScreenWidth(), 600 });
        // The grey background shows through the 10-point gaps between the white sections.
        view->setBackgroundColor(kBackgroundGrayColor());
        auto header = whiteSection(*view);
        auto info = whiteSection(*view);
        auto areas = whiteSection(*view);
        auto description = whiteSection(*view);
        buildHeader(*view, header);
        buildInformation(*view, info);
        buildAreaRow(*view, areas);
        buildDescription(*view, description);

        makeConstraints(header, [](ConstraintMaker& make) {
            make.top.equalToSuperview();
            make.horizontalEdges.equalToSuperview();
        });
        makeConstraints(info, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(header)).offset(sectionGap);
            make.horizontalEdges.equalToSuperview();
        });
        std::shared_ptr<NSLayoutConstraint> areaHeight;
        makeConstraints(areas, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(info)).offset(sectionGap);
            make.horizontalEdges.equalToSuperview();
            // The area section has a fixed height, 64 while shown; its outlet lets the height be
            // lowered to collapse the row.
            areaHeight = make.height.equalTo(areaRowHeight).constraint();
        });
        makeConstraints(description, [&](ConstraintMaker& make) {
            make.top.equalTo(bottomOf(areas)).offset(sectionGap);
            make.horizontalEdges.equalToSuperview();
        });
        std::shared_ptr<NSLayoutConstraint> infoBottom;
        std::shared_ptr<NSLayoutConstraint> areaBottom;
        std::shared_ptr<NSLayoutConstraint> descriptionBottom;
        // Three candidate bottoms for the view: 10 below the information, the area row or the
        // description. The description's is high priority and the others low, so the view ends
        // after the description unless one of the others is raised above it, which moves the end
        // up to that section.
        makeConstraints(view, [&](ConstraintMaker& make) {
            infoBottom = make.bottom.equalTo(bottomOf(info)).offset(sectionGap).priority(kLowPriority).constraint();
            areaBottom = make.bottom.equalTo(bottomOf(areas)).offset(sectionGap).priority(kLowPriority).constraint();
            descriptionBottom
                = make.bottom.equalTo(bottomOf(description)).offset(sectionGap).priority(kHighPriority).constraint();
        });
        view->areaListBackView = areas;
        view->areaBackHeihgt = areaHeight;
        view->descriptBackView = description;
        view->productInfoBottomConstraint = infoBottom;
        view->areaListBottomConstraint = areaBottom;
        view->descBottomConstraint = descriptionBottom;
        // The view is the only object returned, so the caller's last<> picks it out.
        return InterfaceRegistry::Objects { view };
    });
}
