#pragma once

#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/UICollectionViewCell.h"

class UILabel;

// An option of the filter panel: a bordered box with the option's "optionName" (or its "title"
// when that is empty). Chosen options are drawn in the theme blue; reuse draws them unchosen again.
// Built by the interface file "MMProductFliterCollectionViewCell".
class MMProductFliterCollectionViewCell : public UICollectionViewCell {
public:
    explicit MMProductFliterCollectionViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UILabel> titleLabel;

    const JSON& model() const { return model_; }
    void setModel(const JSON& model);
    void setChosenLook(bool chosen);

    void awakeFromNib() override;
    void prepareForReuse() override;

    static constexpr const char* interfaceName = "MMProductFliterCollectionViewCell";
    static void registerInterface();

private:
    JSON model_ = JSON::null();
};
