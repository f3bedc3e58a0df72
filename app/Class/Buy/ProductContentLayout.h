#pragma once

#include <memory>

#include "platform/ui/Geometry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"

class UILabel;
class UIView;

// What the interface files of the goods and the game-account content views build alike.

// A label in the system font of that size and colour.
std::shared_ptr<UILabel> makeContentLabel(CGFloat size, const UIColor& color);

// The description block's inside: the caption "商品描述", the text (two lines) and under it on the
// right the hidden expand button ("展开", "收起" while selected); the block's bottom follows them.
struct DescriptionParts {
    std::shared_ptr<UILabel> text;
    std::shared_ptr<UIButton> expandButton;
};
DescriptionParts addDescriptionParts(UIView& block);

// Connects the parts to a content view: its outlets descriptLabel and lookButtton, and the expand
// button's action lookButtonClick.
template <class ContentView>
void connectDescription(ContentView& view, const DescriptionParts& parts)
{
    std::weak_ptr<ContentView> weakView = std::static_pointer_cast<ContentView>(view.sharedView());
    parts.expandButton->addTarget(UIControlEvents::TouchUpInside, [weakView](UIControl& sender) {
        if (auto owner = weakView.lock())
            owner->lookButtonClick(static_cast<UIButton&>(sender));
    });
    view.descriptLabel = parts.text;
    view.lookButtton = parts.expandButton;
}
