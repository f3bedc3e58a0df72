#pragma once

#include "platform/rx/Observable.h"
#include "platform/ui/UISearchBarDelegate.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <memory>
#include <optional>
#include <string>

class UIImage;

// A bar with a search field. The field is the bar's own (searchTextField(), for its colours and
// font); its editing is reported to the bar's delegate: begin and end, each user edit of the text,
// and the search key.
class UISearchBar : public UIView {
public:
    static std::shared_ptr<UISearchBar> create(const CGRect& frame = CGRectZero);
    explicit UISearchBar(const CGRect& frame = CGRectZero);

    // The platform's bar height.
    static constexpr CGFloat defaultHeight = 56;

    const std::shared_ptr<UITextField>& searchTextField() const { return searchField_; }
    const std::string& text() const { return searchField_->text(); }
    // From code: the delegate hears nothing.
    void setText(const std::string& text) { searchField_->setText(text); }
    const std::string& placeholder() const { return searchField_->placeholder(); }
    void setPlaceholder(const std::string& placeholder) { searchField_->setPlaceholder(placeholder); }

    std::shared_ptr<UISearchBarDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<UISearchBarDelegate>& delegate) { delegate_ = delegate; }

    // The bar's background colour (none: the platform's light grey).
    const std::optional<UIColor>& barTintColor() const { return barTintColor_; }
    void setBarTintColor(const std::optional<UIColor>& color);
    // An image drawn as the bar's background instead of its colour; an empty image leaves the bar
    // transparent.
    std::shared_ptr<UIImage> backgroundImage() const { return backgroundImage_; }
    void setBackgroundImage(const std::shared_ptr<UIImage>& image);

    // The focus is the field's.
    bool becomeFirstResponder() override { return searchField_->becomeFirstResponder(); }
    bool resignFirstResponder() override { return searchField_->resignFirstResponder(); }

    // The text now, then after every user edit.
    rx::Observable<std::string> rxText() { return searchField_->rxText(); }

    CGSize sizeThatFits(CGSize size) const override { return {size.width, defaultHeight}; }
    void layoutSubviews() override;
    void draw(CGContext& context, const CGRect& rect) override;
    void didMoveToSuperview() override;

private:
    // Turns the field's delegate questions into the bar's. Owned by the bar, so it never outlives it.
    class FieldDelegate : public UITextFieldDelegate {
    public:
        explicit FieldDelegate(UISearchBar& bar) : bar_(bar) {}
        bool textFieldShouldBeginEditing(UITextField&) override;
        void textFieldDidBeginEditing(UITextField&) override;
        void textFieldDidEndEditing(UITextField&) override;
        bool textFieldShouldReturn(UITextField&) override;
        void textFieldDidChange();

    private:
        UISearchBar& bar_;
    };

    // Puts the field into the bar (once the bar is owned, which a constructor cannot rely on).
    void installField();

    std::shared_ptr<UITextField> searchField_;
    std::shared_ptr<FieldDelegate> fieldDelegate_;
    std::weak_ptr<UISearchBarDelegate> delegate_;
    std::optional<UIColor> barTintColor_;
    std::shared_ptr<UIImage> backgroundImage_;
};
