#include "app/Class/Alert/MMProductListTableViewCell.h"

#include "app/Expand/CellHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <cairo.h>
#include <cmath>

MMProductListTableViewCell::MMProductListTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

std::shared_ptr<UIImage> MMProductListTableViewCell::selectionMarkImage()
{
    static const std::shared_ptr<UIImage> image = [] {
        constexpr CGFloat side = 16;
        const CGFloat scale = UIScreen::main().scale();
        const int pixels = static_cast<int>(std::ceil(side * scale));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, scale, scale);
        CGContext context(cr);
        CGPath check;
        check.moveTo({ 2, 8.5 });
        check.addLineTo({ 6.5, 13 });
        check.addLineTo({ 14, 3.5 });
        context.setStrokeColor(kThemeBlueColor());
        context.setLineWidth(2);
        context.strokePath(check);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        auto made = UIImage::fromSurface(surface, scale);
        cairo_surface_destroy(surface);
        return made;
    }();
    return image;
}

void MMProductListTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        auto cell = UIView::make<MMProductListTableViewCell>(CGRect { 0, 0, 375, 45 });
        cell->setReuseIdentifier(interfaceName);
        cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
        auto content = cell->contentView();

        auto title = addRowTitle(*content, 45);

        auto mark = UIImageView::create(selectionMarkImage());
        mark->setHidden(true);
        content->addSubview(mark);
        makeConstraints(mark, [](ConstraintMaker& make) {
            make.right.equalToSuperview().offset(-15);
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 16, 16 });
        });

        cell->titleLabel = title;
        cell->isSelectImageVieiw = mark;
        return InterfaceRegistry::Objects { cell };
    });
}
