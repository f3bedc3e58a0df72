#pragma once

#include "platform/ui/UICollectionReusableView.h"

// An item of a collection. Subclasses put their views in contentView. Self-sizing cells report
// the fitting size of their content view's constraints unless a subclass says otherwise.
class UICollectionViewCell : public UICollectionReusableView {
public:
    static std::shared_ptr<UICollectionViewCell> create(const CGRect& frame = CGRectZero);
    explicit UICollectionViewCell(const CGRect& frame = CGRectZero);

    std::shared_ptr<UIView> contentView() const;
    std::shared_ptr<UIView> backgroundView() const { return backgroundView_; }
    void setBackgroundView(const std::shared_ptr<UIView>& view);
    // Shown instead of the background while the cell is selected or highlighted.
    std::shared_ptr<UIView> selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(const std::shared_ptr<UIView>& view);

    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);

    void prepareForReuse() override;
    UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const UICollectionViewLayoutAttributes& attributes) override;
    void layoutSubviews() override;
    void didCreate() override { attachParts(); }
    void didMoveToSuperview() override { attachParts(); }

private:
    // A view cannot adopt subviews in its constructor; its parts join it once it is shared.
    void attachParts() const;
    void updateBackgrounds();
    void setBackgroundSlot(std::shared_ptr<UIView>& slot, const std::shared_ptr<UIView>& view);

    std::shared_ptr<UIView> contentView_;
    std::shared_ptr<UIView> backgroundView_;
    std::shared_ptr<UIView> selectedBackgroundView_;
    bool selected_ = false;
    bool highlighted_ = false;
};
