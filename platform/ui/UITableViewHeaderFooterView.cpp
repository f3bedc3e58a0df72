#include "platform/ui/UITableViewHeaderFooterView.h"

#include "platform/ui/UILabel.h"

std::shared_ptr<UITableViewHeaderFooterView> UITableViewHeaderFooterView::create(const std::string& reuseIdentifier)
{
    return UIView::make<UITableViewHeaderFooterView>(reuseIdentifier);
}

UITableViewHeaderFooterView::UITableViewHeaderFooterView(const std::string& reuseIdentifier)
    : UIView({0, 0, 320, 28}), reuseIdentifier_(reuseIdentifier), contentView_(UIView::create(bounds()))
{
}

void UITableViewHeaderFooterView::attachParts() const
{
    auto self = std::const_pointer_cast<UIResponder>(weak_from_this().lock());
    if (self && contentView_->superview().get() != this)
        static_cast<UIView&>(*self).insertSubview(contentView_, 0);
}

std::shared_ptr<UIView> UITableViewHeaderFooterView::contentView() const
{
    attachParts();
    return contentView_;
}

std::shared_ptr<UILabel> UITableViewHeaderFooterView::textLabel()
{
    if (!textLabel_) {
        textLabel_ = UILabel::create();
        textLabel_->setFont(UIFont::systemFont(14));
        textLabel_->setTextColor(UIColor::fromRGB255(109, 109, 114));
        contentView_->addSubview(textLabel_);
        setNeedsLayout();
    }
    return textLabel_;
}

void UITableViewHeaderFooterView::layoutSubviews()
{
    attachParts();
    contentView_->setFrame(bounds());
    if (textLabel_)
        textLabel_->setFrame({15, 0, std::max<CGFloat>(0, bounds().width() - 30), bounds().height()});
}
