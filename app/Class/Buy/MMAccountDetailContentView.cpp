#include "app/Class/Buy/MMAccountDetailContentView.h"

#include "app/Class/Buy/MMTagsCollectionView.h"
#include "app/Class/Buy/MMTagsCollectionViewCell.h"
#include "app/Class/Buy/MMTagsListView.h"
#include "app/Class/Buy/ProductContentHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UIWindow.h"

MMAccountDetailContentView::MMAccountDetailContentView(const CGRect& frame)
    : ScrollContentView(frame)
{
}

void MMAccountDetailContentView::setData(const JSON& record)
{
    setOutletText(areaLabel, record["serverAndArea"].stringValue());
    setOutletText(notitleLabel, record["title"].stringValue());
    if (auto button = commNoButton.lock())
        button->setTitle(record["commodityNo"].stringValue(), UIControlState::Normal);
    if (auto tags = filterView.lock()) {
        tags->collectionView->layoutCell = [](const std::shared_ptr<MMTagsCollectionViewCell>& cell, const IndexPath&) {
            if (cell)
                cell->setBackgroundColor(kBackgroundGrayColor());
        };
        tags->data.accept(record["optionList"]);
    }
    const std::vector<JSON> pictures = record["imgList"].arrayValue();
    setOutletPriority(carrouseHeight, pictures.empty() ? kCollapsedPriority : kLowPriority);
    hideOutlet(carouseTitleLabel, pictures.empty());
    // A record without pictures empties the carousel, so another record's pictures never stay.
    if (auto carousel = carouseView.lock())
        carousel->setImageURLs(pictures);
    if (!pictures.empty())
        setOutletText(carouseTitleLabel, pictureCountText(pictures.size()));
    auto label = descriptLabel.lock();
    auto button = lookButtton.lock();
    if (label && button)
        showDescription(*label, *button, record["commodityRemark"].stringValue(), descriptionWidth());
    setCreditItems(record["creditImg"]);
}

void MMAccountDetailContentView::setCreditItems(const JSON& rows)
{
    if (auto container = tagListView.lock())
        showGuaranteeBadges(*container, rows);
}

void MMAccountDetailContentView::toggleDescription(UIButton& button)
{
    if (auto label = descriptLabel.lock())
        ::toggleDescription(*label, button);
}

void MMAccountDetailContentView::lookButtonClick(UIButton& sender)
{
    toggleDescription(sender);
}

void MMAccountDetailContentView::buttonClick(UIButton& sender)
{
    const std::string number = sender.titleForState(UIControlState::Normal).value_or("");
    if (number.empty())
        return;
    UIPasteboard::general().setString(number);
    if (auto window = UIApplication::shared().keyWindow())
        showMessage(*window, copiedText, 1.0);
}

void MMAccountDetailContentView::carouselViewDidSelectItemAtIndexPath(MMCarouselView&, int index)
{
    if (callBack)
        callBack(index);
}
