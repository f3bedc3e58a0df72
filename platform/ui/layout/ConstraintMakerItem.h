#pragma once

#include "platform/ui/layout/ConstraintDescription.h"

#include <memory>
#include <vector>

class ConstraintMaker;
class NSLayoutAnchor;
class UIView;

// An attribute (or group: edges, size, centre) of the view being constrained, waiting for its
// relation: `make.width.equalTo(150)`, `make.left.equalToSuperview()`, `make.top.equalTo(bottomOf(v))`,
// `make.height.equalTo(other)` (the same attribute of the other view).
class ConstraintMakerItem {
public:
    ConstraintMakerItem(ConstraintMaker& maker, std::vector<NSLayoutAttribute> attributes);

    ConstraintDescription& equalTo(const std::shared_ptr<UIView>& view);
    ConstraintDescription& equalTo(const NSLayoutAnchor& anchor);
    ConstraintDescription& equalTo(CGFloat constant);
    ConstraintDescription& equalTo(CGSize size);
    ConstraintDescription& equalToSuperview();

    ConstraintDescription& lessThanOrEqualTo(const std::shared_ptr<UIView>& view);
    ConstraintDescription& lessThanOrEqualTo(const NSLayoutAnchor& anchor);
    ConstraintDescription& lessThanOrEqualTo(CGFloat constant);
    ConstraintDescription& lessThanOrEqualTo(CGSize size);
    ConstraintDescription& lessThanOrEqualToSuperview();

    ConstraintDescription& greaterThanOrEqualTo(const std::shared_ptr<UIView>& view);
    ConstraintDescription& greaterThanOrEqualTo(const NSLayoutAnchor& anchor);
    ConstraintDescription& greaterThanOrEqualTo(CGFloat constant);
    ConstraintDescription& greaterThanOrEqualTo(CGSize size);
    ConstraintDescription& greaterThanOrEqualToSuperview();

private:
    using Target = ConstraintDescription::Target;
    static Target viewTarget(const std::shared_ptr<UIView>& view);
    static Target anchorTarget(const NSLayoutAnchor& anchor);
    static Target constantTarget(CGFloat constant);
    static Target sizeTarget(CGSize size);
    static Target superviewTarget();
    ConstraintDescription& relate(NSLayoutRelation relation, Target target);

    ConstraintMaker& maker_;
    std::vector<NSLayoutAttribute> attributes_;
};
