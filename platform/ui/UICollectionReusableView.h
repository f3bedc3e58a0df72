#pragma once

#include "platform/ui/UICollectionViewLayoutAttributes.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <string>

// A recycled view of a collection: the base of cells and of supplementary views (section headers
// and footers).
class UICollectionReusableView : public UIView {
public:
    static std::shared_ptr<UICollectionReusableView> create(const CGRect& frame = CGRectZero);
    explicit UICollectionReusableView(const CGRect& frame = CGRectZero) : UIView(frame) {}

    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const std::string& identifier) { reuseIdentifier_ = identifier; }
    // Called when the view is taken from the reuse queue, before it is configured again.
    virtual void prepareForReuse() {}
    // Self-sizing: given the layout's proposal, the attributes the view wants. By default the
    // proposal unchanged.
    virtual UICollectionViewLayoutAttributes preferredLayoutAttributesFittingAttributes(
        const UICollectionViewLayoutAttributes& attributes)
    {
        return attributes;
    }
    virtual void applyLayoutAttributes(const UICollectionViewLayoutAttributes& attributes) { setFrame(attributes.frame); }

private:
    std::string reuseIdentifier_;
};
