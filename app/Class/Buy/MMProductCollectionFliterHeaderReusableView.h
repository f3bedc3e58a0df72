#pragma once

#include <memory>

#include "platform/ui/UICollectionReusableView.h"

class UILabel;

// The title above a section of the filter panel. Made in code only.
class MMProductCollectionFliterHeaderReusableView : public UICollectionReusableView {
public:
    explicit MMProductCollectionFliterHeaderReusableView(const CGRect& frame = CGRectZero);

    std::shared_ptr<UILabel> titleLabel;

    void didCreate() override;
};
