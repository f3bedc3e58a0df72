#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Class/Buy/ProductFilterRules.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewDataSource.h"
#include "platform/ui/UICollectionViewDelegateFlowLayout.h"

class MMProductFliterInputCollectionViewCell;

// The selection panel of the filter screen, top to bottom: the price range, the trade type (not
// for game accounts), the goods services when there are any, then one section per option group.
// It holds the buyer's choices: the trade type is a single choice, services and options toggle.
// Made by the filter screen's interface file.
class MMProductFliterCollectionView : public UICollectionView,
                                      public UICollectionViewDataSource,
                                      public UICollectionViewDelegateFlowLayout {
public:
    enum class SectionKind { price, tradeType, services, optionGroup };
    struct Section {
        SectionKind kind = SectionKind::price;
        // The group's position in `data` (option groups only).
        int group = -1;
    };

    MMProductFliterCollectionView(const CGRect& frame, std::shared_ptr<UICollectionViewLayout> layout);

    JSON data = JSON::null();
    JSON fliter = JSON::null();
    std::vector<std::string> selectedFliter;
    std::string gameTypeId;
    rx::Variable<std::string> lowPrice { std::string() };
    rx::Variable<std::string> highPrice { std::string() };
    OptionChoices sxData;
    JSON b = JSON::null();
    const JSON x;
    std::shared_ptr<MMProductFliterInputCollectionViewCell> cell;

    bool isGameAccount() const;
    bool hasServices() const;
    Section sectionAt(int section) const;
    // The section index of a kind, none when the panel has no such section.
    std::optional<int> sectionIndexOf(SectionKind kind) const;
    std::string headerTitle(int section) const;

    void didCreate() override;

    int numberOfSectionsInCollectionView(UICollectionView& collectionView) override;
    int collectionViewNumberOfItemsInSection(UICollectionView& collectionView, int section) override;
    std::shared_ptr<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView& collectionView,
                                                                               const IndexPath& indexPath) override;
    std::shared_ptr<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKind(
        UICollectionView& collectionView, const std::string& kind, const IndexPath& indexPath) override;
    CGSize collectionViewLayoutSizeForItemAtIndexPath(UICollectionView& collectionView, UICollectionViewLayout& layout,
                                                      const IndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(UICollectionView& collectionView, const IndexPath& indexPath) override;

    static constexpr const char* headerIdentifier = "MMProductCollectionFliterHeaderReusableView";
    static constexpr const char* footerIdentifier = "MMProductFliterCollectionFooterReusableView";

private:
    int fixedSectionCount() const;
    int groupCount() const;
    JSON itemModel(const Section& section, int item) const;
    bool isChosen(const Section& section, const JSON& model) const;
    std::shared_ptr<UICollectionViewCell> priceInputCell(const IndexPath& indexPath);
};
