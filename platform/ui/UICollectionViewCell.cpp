#include "platform/ui/UICollectionViewCell.h"

#include "platform/ui/layout/LayoutEngine.h"

std::shared_ptr<UICollectionViewCell> UICollectionViewCell::create(const CGRect& frame)
{
    return UIView::make<UICollectionViewCell>(frame);
}

UICollectionViewCell::UICollectionViewCell(const CGRect& frame)
    : UICollectionReusableView(frame), contentView_(UIView::create({0, 0, frame.width(), frame.height()}))
{
    contentView_->setBackgroundColor(UIColor::clear());
}

void UICollectionViewCell::attachParts() const
{
    auto self = std::const_pointer_cast<UIResponder>(weak_from_this().lock());
    if (!self || contentView_->superview().get() == this)
        return;
    auto& cell = static_cast<UIView&>(*self);
    cell.insertSubview(contentView_, 0);
    if (selectedBackgroundView_)
        cell.insertSubview(selectedBackgroundView_, 0);
    if (backgroundView_)
        cell.insertSubview(backgroundView_, 0);
}

std::shared_ptr<UIView> UICollectionViewCell::contentView() const
{
    attachParts();
    return contentView_;
}

void UICollectionViewCell::setBackgroundSlot(std::shared_ptr<UIView>& slot, const std::shared_ptr<UIView>& view)
{
    if (slot)
        slot->removeFromSuperview();
    slot = view;
    const bool attached = !weak_from_this().expired() && contentView_->superview().get() == this;
    if (view && attached)
        insertSubview(view, 0);
    if (backgroundView_ && attached)
        sendSubviewToBack(backgroundView_.get());
    updateBackgrounds();
    setNeedsLayout();
}

void UICollectionViewCell::setBackgroundView(const std::shared_ptr<UIView>& view) { setBackgroundSlot(backgroundView_, view); }

void UICollectionViewCell::setSelectedBackgroundView(const std::shared_ptr<UIView>& view)
{
    setBackgroundSlot(selectedBackgroundView_, view);
}

void UICollectionViewCell::updateBackgrounds()
{
    if (selectedBackgroundView_)
        selectedBackgroundView_->setHidden(!(selected_ || highlighted_));
}

void UICollectionViewCell::setSelected(bool selected)
{
    selected_ = selected;
    updateBackgrounds();
}

void UICollectionViewCell::setHighlighted(bool highlighted)
{
    highlighted_ = highlighted;
    updateBackgrounds();
}

void UICollectionViewCell::prepareForReuse()
{
    setSelected(false);
    setHighlighted(false);
}

UICollectionViewLayoutAttributes UICollectionViewCell::preferredLayoutAttributesFittingAttributes(
    const UICollectionViewLayoutAttributes& attributes)
{
    const CGSize fitted = LayoutEngine::fittingSize(*contentView_, attributes.size());
    UICollectionViewLayoutAttributes preferred = attributes;
    if (fitted.width > 0 && fitted.height > 0)
        preferred.frame.size = fitted;
    return preferred;
}

void UICollectionViewCell::layoutSubviews()
{
    attachParts();
    const CGRect area = bounds();
    contentView_->setFrame(area);
    if (backgroundView_)
        backgroundView_->setFrame(area);
    if (selectedBackgroundView_)
        selectedBackgroundView_->setFrame(area);
}
