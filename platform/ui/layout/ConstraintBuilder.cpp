#include "platform/ui/layout/ConstraintBuilder.h"

#include "platform/ui/UIView.h"

namespace {

std::vector<std::shared_ptr<NSLayoutConstraint>> build(UIView& view, ConstraintMaker::Mode mode, const ConstraintBuilderBlock& block)
{
    ConstraintMaker maker(view, mode);
    if (block)
        block(maker);
    return maker.install();
}

std::vector<std::shared_ptr<NSLayoutConstraint>> buildIfPresent(const std::shared_ptr<UIView>& view, ConstraintMaker::Mode mode,
    const ConstraintBuilderBlock& block)
{
    return view ? build(*view, mode, block) : std::vector<std::shared_ptr<NSLayoutConstraint>>();
}

}

std::vector<std::shared_ptr<NSLayoutConstraint>> makeConstraints(UIView& view, const ConstraintBuilderBlock& block)
{
    return build(view, ConstraintMaker::Mode::make, block);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> remakeConstraints(UIView& view, const ConstraintBuilderBlock& block)
{
    return build(view, ConstraintMaker::Mode::remake, block);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> updateConstraints(UIView& view, const ConstraintBuilderBlock& block)
{
    return build(view, ConstraintMaker::Mode::update, block);
}

void removeConstraints(UIView& view)
{
    NSLayoutConstraint::deactivateConstraints(ConstraintMaker::installedConstraints(view));
}

std::vector<std::shared_ptr<NSLayoutConstraint>> makeConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block)
{
    return buildIfPresent(view, ConstraintMaker::Mode::make, block);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> remakeConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block)
{
    return buildIfPresent(view, ConstraintMaker::Mode::remake, block);
}

std::vector<std::shared_ptr<NSLayoutConstraint>> updateConstraints(const std::shared_ptr<UIView>& view, const ConstraintBuilderBlock& block)
{
    return buildIfPresent(view, ConstraintMaker::Mode::update, block);
}

NSLayoutXAxisAnchor leftOf(UIView& view) { return { view, NSLayoutAttribute::Left }; }
NSLayoutXAxisAnchor rightOf(UIView& view) { return { view, NSLayoutAttribute::Right }; }
NSLayoutXAxisAnchor leadingOf(UIView& view) { return { view, NSLayoutAttribute::Leading }; }
NSLayoutXAxisAnchor trailingOf(UIView& view) { return { view, NSLayoutAttribute::Trailing }; }
NSLayoutXAxisAnchor centerXOf(UIView& view) { return { view, NSLayoutAttribute::CenterX }; }
NSLayoutYAxisAnchor topOf(UIView& view) { return { view, NSLayoutAttribute::Top }; }
NSLayoutYAxisAnchor bottomOf(UIView& view) { return { view, NSLayoutAttribute::Bottom }; }
NSLayoutYAxisAnchor centerYOf(UIView& view) { return { view, NSLayoutAttribute::CenterY }; }
NSLayoutDimension widthOf(UIView& view) { return { view, NSLayoutAttribute::Width }; }
NSLayoutDimension heightOf(UIView& view) { return { view, NSLayoutAttribute::Height }; }
