#pragma once

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// A button of the custom type: a title, an image and a background image per control state.
// A state without its own value shows the value of the normal state.
//
// The image view and the title label sit side by side, image first, as one group aligned in the
// content rectangle (bounds minus contentEdgeInsets) by the content alignments. Each element's
// edge insets shrink or grow the area it is aligned in, which moves it: for centred content a left
// inset of −w moves the element w/2 to the left. Frames are kept up to date as soon as the title,
// image, insets or frame change, so code that reads imageView()->frame() or titleLabel()->bounds()
// right after setting them sees the final values.
class UIButton : public UIControl {
public:
    static std::shared_ptr<UIButton> create(const CGRect& frame = CGRectZero);
    explicit UIButton(const CGRect& frame = CGRectZero);

    void setTitle(const std::optional<std::string>& title, UIControlState state);
    std::optional<std::string> titleForState(UIControlState state) const;
    void setTitleColor(const std::optional<UIColor>& color, UIControlState state);
    // White when no colour is set for the state or for normal, as for the platform's custom buttons.
    UIColor titleColorForState(UIControlState state) const;
    void setImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> imageForState(UIControlState state) const;
    void setBackgroundImage(std::shared_ptr<UIImage> image, UIControlState state);
    std::shared_ptr<UIImage> backgroundImageForState(UIControlState state) const;
    // An attributed title wins over the plain title of the same lookup.
    void setAttributedTitle(const std::optional<NSAttributedString>& title, UIControlState state);
    std::optional<NSAttributedString> attributedTitleForState(UIControlState state) const;

    std::optional<std::string> currentTitle() const { return titleForState(state()); }
    UIColor currentTitleColor() const { return titleColorForState(state()); }
    std::shared_ptr<UIImage> currentImage() const { return imageForState(state()); }
    std::shared_ptr<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }
    std::optional<NSAttributedString> currentAttributedTitle() const { return attributedTitleForState(state()); }

    // The views that show the title and the image; hidden while there is nothing to show.
    std::shared_ptr<UILabel> titleLabel();
    std::shared_ptr<UIImageView> imageView();

    UIEdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets titleEdgeInsets() const { return titleEdgeInsets_; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets imageEdgeInsets() const { return imageEdgeInsets_; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);

    // The rectangles the layout uses; subclasses may move the elements by overriding them.
    virtual CGRect contentRectForBounds(const CGRect& bounds) const;
    virtual CGRect titleRectForContentRect(const CGRect& contentRect) const;
    virtual CGRect imageRectForContentRect(const CGRect& contentRect) const;

    // Image and title side by side plus the content insets. With zero content insets a titled
    // button keeps 6 points above and below its title, as the platform's buttons do.
    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;

    void setFrame(const CGRect& frame) override;
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment alignment) override;
    void setContentVerticalAlignment(UIControlContentVerticalAlignment alignment) override;
    void didMoveToSuperview() override;
    void layoutSubviews() override;
    void draw(CGContext& context, const CGRect& rect) override;
    std::string accessibilityLabel() const override;

    static constexpr CGFloat defaultTitleVerticalPadding = 6;

protected:
    void stateDidChange() override;

private:
    // Values per state with the fallback to normal.
    template <class Value> class StateTable {
    public:
        void set(UIControlState state, std::optional<Value> value)
        {
            if (value)
                values_[static_cast<unsigned>(state)] = std::move(*value);
            else
                values_.erase(static_cast<unsigned>(state));
        }
        const Value* find(UIControlState state) const
        {
            auto found = values_.find(static_cast<unsigned>(state));
            if (found == values_.end())
                found = values_.find(static_cast<unsigned>(UIControlState::Normal));
            return found == values_.end() ? nullptr : &found->second;
        }

    private:
        std::map<unsigned, Value> values_;
    };

    // The label and image view join the button once it is owned by a shared pointer (a view
    // cannot adopt subviews inside its constructor).
    void attachContentViews();
    // Puts the current state's title and image into the subviews and lays them out again.
    void contentDidChange();
    void refreshSubviewContent();
    void layoutContent();
    CGSize imageSizeIn(const CGRect& area) const;
    CGSize titleSizeIn(const CGRect& area, CGFloat imageWidth) const;
    CGFloat alignedX(const CGRect& area, CGFloat groupWidth, CGFloat offsetInGroup) const;
    CGRect alignedVertically(const CGRect& area, CGFloat x, CGSize size) const;
    bool hasTitle() const;

    StateTable<std::string> titles_;
    StateTable<UIColor> titleColors_;
    StateTable<std::shared_ptr<UIImage>> images_;
    StateTable<std::shared_ptr<UIImage>> backgroundImages_;
    StateTable<NSAttributedString> attributedTitles_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UIImageView> imageView_;
    UIEdgeInsets contentEdgeInsets_;
    UIEdgeInsets titleEdgeInsets_;
    UIEdgeInsets imageEdgeInsets_;
};
