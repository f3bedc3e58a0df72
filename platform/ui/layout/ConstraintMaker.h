#pragma once

#include "platform/ui/layout/ConstraintDescription.h"
#include "platform/ui/layout/ConstraintMakerItem.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

class UIView;

// What a constraint-builder closure writes into: one item per attribute or group of the view
// being constrained. The maker collects the lines and installs them when the closure returns.
class ConstraintMaker {
public:
    enum class Mode {
        // Adds new constraints.
        make,
        // Removes every constraint the builder made for the view first.
        remake,
        // Changes the constants of matching constraints the builder made before; adds the rest.
        update,
    };

    ConstraintMaker(UIView& view, Mode mode);
    ConstraintMaker(const ConstraintMaker&) = delete;
    ConstraintMaker& operator=(const ConstraintMaker&) = delete;

    ConstraintMakerItem left { *this, { NSLayoutAttribute::Left } };
    ConstraintMakerItem right { *this, { NSLayoutAttribute::Right } };
    ConstraintMakerItem top { *this, { NSLayoutAttribute::Top } };
    ConstraintMakerItem bottom { *this, { NSLayoutAttribute::Bottom } };
    ConstraintMakerItem leading { *this, { NSLayoutAttribute::Leading } };
    ConstraintMakerItem trailing { *this, { NSLayoutAttribute::Trailing } };
    ConstraintMakerItem width { *this, { NSLayoutAttribute::Width } };
    ConstraintMakerItem height { *this, { NSLayoutAttribute::Height } };
    ConstraintMakerItem centerX { *this, { NSLayoutAttribute::CenterX } };
    ConstraintMakerItem centerY { *this, { NSLayoutAttribute::CenterY } };
    ConstraintMakerItem edges { *this, { NSLayoutAttribute::Top, NSLayoutAttribute::Left, NSLayoutAttribute::Bottom, NSLayoutAttribute::Right } };
    ConstraintMakerItem horizontalEdges { *this, { NSLayoutAttribute::Left, NSLayoutAttribute::Right } };
    ConstraintMakerItem verticalEdges { *this, { NSLayoutAttribute::Top, NSLayoutAttribute::Bottom } };
    ConstraintMakerItem size { *this, { NSLayoutAttribute::Width, NSLayoutAttribute::Height } };
    ConstraintMakerItem center { *this, { NSLayoutAttribute::CenterX, NSLayoutAttribute::CenterY } };

    // Any other group of attributes: `make.attributes({ top, left }).equalTo(other)`.
    ConstraintMakerItem attributes(std::initializer_list<NSLayoutAttribute> attributes);

    // Installs what was described (after removing the old ones when remaking); returns the
    // constraints in the order of the lines.
    std::vector<std::shared_ptr<NSLayoutConstraint>> install();

    // The active constraints the builder made for the view (the view is their first item).
    static std::vector<std::shared_ptr<NSLayoutConstraint>> installedConstraints(UIView& view);

private:
    friend class ConstraintMakerItem;
    ConstraintDescription& describe(std::vector<NSLayoutAttribute> attributes, NSLayoutRelation relation,
        ConstraintDescription::Target target);

    std::shared_ptr<UIView> view_;
    Mode mode_;
    // A deque, so that the references handed to the closure stay valid as lines are added.
    std::deque<ConstraintDescription> descriptions_;
};
