#include "app/Class/Buy/MMProductFliterCollectionView.h"

#include <algorithm>

#include "app/Class/Buy/MMProductCollectionFliterHeaderReusableView.h"
#include "app/Class/Buy/MMProductFliterCollectionFooterReusableView.h"
#include "app/Class/Buy/MMProductFliterCollectionViewCell.h"
#include "app/Class/Buy/MMProductFliterInputCollectionViewCell.h"
#include "app/Class/Buy/MMProductListTableView.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/ui/UICollectionViewLayoutAttributes.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

namespace {

JSON tradeTypeOptions()
{
    return JSON::array({
        JSON::object({ { "optionName", "担保交易" }, { "optionValue", "4" } }),
        JSON::object({ { "optionName", "寄售交易" }, { "optionValue", "3" } }),
    });
}

} // namespace

MMProductFliterCollectionView::MMProductFliterCollectionView(const CGRect& frame,
    std::shared_ptr<UICollectionViewLayout> layout)
    : UICollectionView(frame, std::move(layout))
    , x(tradeTypeOptions())
{
}

void MMProductFliterCollectionView::didCreate()
{
    UICollectionView::didCreate();
    auto self = std::static_pointer_cast<MMProductFliterCollectionView>(sharedView());
    setDataSource(self);
    setDelegate(self);
    registerNibForCellWithReuseIdentifier(MMProductFliterCollectionViewCell::interfaceName,
        MMProductFliterCollectionViewCell::interfaceName);
    registerNibForCellWithReuseIdentifier(MMProductFliterInputCollectionViewCell::interfaceName,
        MMProductFliterInputCollectionViewCell::interfaceName);
    registerClassForSupplementaryViewOfKind<MMProductCollectionFliterHeaderReusableView>(
        UICollectionElementKindSectionHeader, headerIdentifier);
    registerClassForSupplementaryViewOfKind<MMProductFliterCollectionFooterReusableView>(
        UICollectionElementKindSectionFooter, footerIdentifier);
}

bool MMProductFliterCollectionView::isGameAccount() const
{
    return gameTypeId == MMProductListTableView::gameAccountTypeId;
}

bool MMProductFliterCollectionView::hasServices() const
{
    return fliter.isArray() && fliter.count() > 0;
}

int MMProductFliterCollectionView::fixedSectionCount() const
{
    return 1 + (isGameAccount() ? 0 : 1) + (hasServices() ? 1 : 0);
}

int MMProductFliterCollectionView::groupCount() const
{
    return data.isArray() ? static_cast<int>(data.count()) : 0;
}

MMProductFliterCollectionView::Section MMProductFliterCollectionView::sectionAt(int section) const
{
    std::vector<SectionKind> fixed { SectionKind::price };
    if (!isGameAccount())
        fixed.push_back(SectionKind::tradeType);
    if (hasServices())
        fixed.push_back(SectionKind::services);
    if (section < static_cast<int>(fixed.size()))
        return { fixed[static_cast<std::size_t>(section)], -1 };
    return { SectionKind::optionGroup, section - static_cast<int>(fixed.size()) };
}

std::optional<int> MMProductFliterCollectionView::sectionIndexOf(SectionKind kind) const
{
    for (int section = 0; section < fixedSectionCount(); ++section) {
        if (sectionAt(section).kind == kind)
            return section;
    }
    return std::nullopt;
}

std::string MMProductFliterCollectionView::headerTitle(int section) const
{
    const Section kind = sectionAt(section);
    switch (kind.kind) {
    case SectionKind::price:
        return "价格区间";
    case SectionKind::tradeType:
        return "交易类型";
    case SectionKind::services:
        return "商品服务";
    case SectionKind::optionGroup:
        return data[kind.group]["name"].stringValue();
    }
    return {};
}

int MMProductFliterCollectionView::numberOfSectionsInCollectionView(UICollectionView&)
{
    return fixedSectionCount() + groupCount();
}

int MMProductFliterCollectionView::collectionViewNumberOfItemsInSection(UICollectionView&, int section)
{
    const Section kind = sectionAt(section);
    switch (kind.kind) {
    case SectionKind::price:
        return 1;
    case SectionKind::tradeType:
        return static_cast<int>(x.count());
    case SectionKind::services:
        return static_cast<int>(fliter.count());
    case SectionKind::optionGroup:
        return static_cast<int>(data[kind.group]["filters"].arrayValue().size());
    }
    return 0;
}

JSON MMProductFliterCollectionView::itemModel(const Section& section, int item) const
{
    switch (section.kind) {
    case SectionKind::tradeType:
        return x[item];
    case SectionKind::services:
        return fliter[item];
    case SectionKind::optionGroup:
        return data[section.group]["filters"][item];
    case SectionKind::price:
        break;
    }
    return JSON::null();
}

bool MMProductFliterCollectionView::isChosen(const Section& section, const JSON& model) const
{
    switch (section.kind) {
    case SectionKind::tradeType:
        return !b.isMissingOrNull() && model["optionValue"].stringValue() == b["optionValue"].stringValue();
    case SectionKind::services: {
        const std::string item = model["item"].stringValue();
        return std::find(selectedFliter.begin(), selectedFliter.end(), item) != selectedFliter.end();
    }
    case SectionKind::optionGroup: {
        // Choices that do not line up with the groups are not shown at all rather than on the
        // wrong group.
        if (static_cast<int>(sxData.size()) != groupCount())
            return false;
        const auto& chosen = sxData[static_cast<std::size_t>(section.group)];
        return std::find(chosen.begin(), chosen.end(), model["optionValue"].stringValue()) != chosen.end();
    }
    case SectionKind::price:
        break;
    }
    return false;
}

std::shared_ptr<UICollectionViewCell> MMProductFliterCollectionView::priceInputCell(const IndexPath& indexPath)
{
    if (cell)
        return cell;
    cell = std::dynamic_pointer_cast<MMProductFliterInputCollectionViewCell>(
        dequeueReusableCellWithReuseIdentifier(MMProductFliterInputCollectionViewCell::interfaceName, indexPath));
    if (!cell)
        return nullptr;
    // Bound once: later reloads return this cell, so the typed prices stay.
    if (auto field = cell->lowTextField.lock())
        bindTwoWay(lowPrice, field);
    if (auto field = cell->highTextField.lock())
        bindTwoWay(highPrice, field);
    return cell;
}

std::shared_ptr<UICollectionViewCell> MMProductFliterCollectionView::collectionViewCellForItemAtIndexPath(
    UICollectionView&, const IndexPath& indexPath)
{
    const Section section = sectionAt(indexPath.section);
    if (section.kind == SectionKind::price)
        return priceInputCell(indexPath);
    auto option = std::dynamic_pointer_cast<MMProductFliterCollectionViewCell>(
        dequeueReusableCellWithReuseIdentifier(MMProductFliterCollectionViewCell::interfaceName, indexPath));
    if (!option)
        return nullptr;
    option->setModel(itemModel(section, indexPath.item()));
    if (isChosen(section, option->model()))
        option->setChosenLook(true);
    return option;
}

std::shared_ptr<UICollectionReusableView> MMProductFliterCollectionView::collectionViewViewForSupplementaryElementOfKind(
    UICollectionView&, const std::string& kind, const IndexPath& indexPath)
{
    if (kind == UICollectionElementKindSectionHeader) {
        auto header = std::dynamic_pointer_cast<MMProductCollectionFliterHeaderReusableView>(
            dequeueReusableSupplementaryViewOfKind(kind, headerIdentifier, indexPath));
        if (header && header->titleLabel)
            header->titleLabel->setText(headerTitle(indexPath.section));
        return header;
    }
    return dequeueReusableSupplementaryViewOfKind(kind, footerIdentifier, indexPath);
}

CGSize MMProductFliterCollectionView::collectionViewLayoutSizeForItemAtIndexPath(UICollectionView&,
    UICollectionViewLayout&, const IndexPath& indexPath)
{
    if (indexPath.section == 0)
        return { kScreenWidth() - 3, 50 };
    return { (kScreenWidth() - 61) / 3, 30 };
}

void MMProductFliterCollectionView::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const IndexPath& indexPath)
{
    const Section section = sectionAt(indexPath.section);
    switch (section.kind) {
    case SectionKind::price:
        return;
    case SectionKind::tradeType: {
        const JSON option = x[indexPath.item()];
        if (option.isMissingOrNull() || option == b)
            return;
        b = option;
        reloadSections({ indexPath.section });
        return;
    }
    case SectionKind::services:
        toggleChoice(selectedFliter, fliter[indexPath.item()]["item"].stringValue());
        reloadSections({ indexPath.section });
        return;
    case SectionKind::optionGroup: {
        // Without a list for the group there is nowhere to keep the choice.
        if (section.group >= static_cast<int>(sxData.size()))
            return;
        const JSON option = data[section.group]["filters"][indexPath.item()];
        toggleChoice(sxData[static_cast<std::size_t>(section.group)], option["optionValue"].stringValue());
        reloadData();
        return;
    }
    }
}
