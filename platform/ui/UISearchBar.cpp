#include "platform/ui/UISearchBar.h"

#include "platform/ui/CGContext.h"
#include "platform/ui/UIImage.h"

namespace {

constexpr CGFloat fieldInsetX = 8;
constexpr CGFloat fieldHeight = 36;
constexpr CGFloat fieldCornerRadius = 10;
constexpr CGFloat fieldTextPadding = 8;

UIColor defaultBarColor() { return UIColor::fromRGB255(247, 247, 247); }
UIColor fieldBackgroundColor() { return UIColor::fromRGB255(229, 229, 234); }

} // namespace

std::shared_ptr<UISearchBar> UISearchBar::create(const CGRect& frame)
{
    auto bar = std::make_shared<UISearchBar>(frame);
    bar->installField();
    return bar;
}

UISearchBar::UISearchBar(const CGRect& frame)
    : UIView(frame), searchField_(UITextField::create()), fieldDelegate_(std::make_shared<FieldDelegate>(*this))
{
    setOpaque(false);
    searchField_->setBackgroundColor(fieldBackgroundColor());
    searchField_->layer().setCornerRadius(fieldCornerRadius);
    searchField_->setReturnKeyType(UIReturnKeyType::Search);
    searchField_->setLeftView(UIView::create({0, 0, fieldTextPadding, 0}));
    searchField_->setLeftViewMode(UITextFieldViewMode::Always);
    searchField_->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    searchField_->setDelegate(fieldDelegate_);
    // Registered before anyone else can subscribe, so the delegate hears of an edit first.
    // Reaches the bar through its delegate adapter, which dies with it: the field may outlive the bar.
    std::weak_ptr<FieldDelegate> adapter = fieldDelegate_;
    searchField_->addTarget(UIControlEvents::EditingChanged, [adapter] {
        if (auto live = adapter.lock())
            live->textFieldDidChange();
    });
}

void UISearchBar::installField()
{
    // A view can only be a superview once a shared_ptr owns it, so not in the constructor.
    if (searchField_->superview().get() != this)
        insertSubview(searchField_, 0);
}

void UISearchBar::didMoveToSuperview() { installField(); }

void UISearchBar::setBarTintColor(const std::optional<UIColor>& color)
{
    barTintColor_ = color;
    setNeedsDisplay();
}

void UISearchBar::setBackgroundImage(const std::shared_ptr<UIImage>& image)
{
    backgroundImage_ = image;
    setNeedsDisplay();
}

void UISearchBar::layoutSubviews()
{
    const CGRect area = bounds();
    const CGFloat height = std::min(fieldHeight, area.height());
    searchField_->setFrame({area.minX() + fieldInsetX, area.midY() - height / 2,
                            std::max<CGFloat>(0, area.width() - 2 * fieldInsetX), height});
}

void UISearchBar::draw(CGContext& context, const CGRect&)
{
    if (backgroundImage_) {
        context.drawImage(backgroundImage_.get(), bounds());
        return;
    }
    context.setFillColor(barTintColor_.value_or(defaultBarColor()));
    context.fillRect(bounds());
}

void UISearchBar::FieldDelegate::textFieldDidChange()
{
    const auto keep = bar_.sharedView();
    if (auto delegate = bar_.delegate())
        delegate->searchBarTextDidChange(bar_, bar_.text());
}

bool UISearchBar::FieldDelegate::textFieldShouldBeginEditing(UITextField&)
{
    const auto keep = bar_.sharedView();
    auto delegate = bar_.delegate();
    return !delegate || delegate->searchBarShouldBeginEditing(bar_);
}

void UISearchBar::FieldDelegate::textFieldDidBeginEditing(UITextField&)
{
    const auto keep = bar_.sharedView();
    if (auto delegate = bar_.delegate())
        delegate->searchBarTextDidBeginEditing(bar_);
}

void UISearchBar::FieldDelegate::textFieldDidEndEditing(UITextField&)
{
    const auto keep = bar_.sharedView();
    if (auto delegate = bar_.delegate())
        delegate->searchBarTextDidEndEditing(bar_);
}

bool UISearchBar::FieldDelegate::textFieldShouldReturn(UITextField&)
{
    const auto keep = bar_.sharedView();
    if (auto delegate = bar_.delegate())
        delegate->searchBarSearchButtonClicked(bar_);
    return false;
}
