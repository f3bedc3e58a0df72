#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionViewCell.h"

class UIImageView;

// One ID picture of a game-account order in trade, from the interface file of its class name
// (also its reuse identifier). The whole picture shows: a document's edges are never cut off.
class MMAccountOrderTradingViewCollectionViewCell : public UICollectionViewCell {
public:
    static constexpr const char* interfaceName = "MMAccountOrderTradingViewCollectionViewCell";
    // The shape of an ID card (85.6 × 54 mm), so a picture of one fills the cell.
    static constexpr CGSize itemSize { 128, 80 };
    static void registerInterface();

    explicit MMAccountOrderTradingViewCollectionViewCell(const CGRect& frame = CGRectZero);

    // The picture's address, one element of the record's "idImageList".
    JSON model = JSON::null();
    std::weak_ptr<UIImageView> imageView;

    // Loads the picture of `model` with the placeholder while it loads and when it fails. An
    // address without a scheme ("//host/a.jpg") is loaded over http; one with a scheme keeps it.
    // A null model or an address that makes no URL changes nothing.
    void loadImage();
};
