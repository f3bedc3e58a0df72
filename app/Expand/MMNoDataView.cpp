#include "app/Expand/MMNoDataView.h"

#include "app/Expand/MMColors.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/layout/ConstraintBuilder.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

std::shared_ptr<MMNoDataView> MMNoDataView::create(const CGRect& frame) { return UIView::make<MMNoDataView>(frame); }

std::shared_ptr<MMNoDataView> MMNoDataView::create(const CGRect& frame, std::shared_ptr<UIImage> image,
                                                   const std::string& title, std::function<void()> callback,
                                                   const std::string& buttonTitle, bool showButton, CGFloat offset)
{
    auto view = create(frame);
    if (image)
        view->showImage(std::move(image));
    view->titleLabel->setText(title);
    view->button->setTitle(buttonTitle, UIControlState::Normal);
    view->button->setHidden(!showButton);
    view->callBack = std::move(callback);
    if (offset != 0 && view->centerYConstraint_)
        view->centerYConstraint_->setConstant(offset);
    return view;
}

MMNoDataView::MMNoDataView(const CGRect& frame)
    : UIView(frame)
{
}

void MMNoDataView::didCreate()
{
    setupBackView();
    setupTitleLabel();
    setupButton();
    addRetryTargets();
    setBackgroundColor(kBackgroundGrayColor());
}

void MMNoDataView::setupBackView()
{
    backView = UIView::create();
    addSubview(backView);
    makeConstraints(backView, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        centerYConstraint_ = make.centerY.equalToSuperview().constraint();
    });
}

void MMNoDataView::setupTitleLabel()
{
    titleLabel = UILabel::create();
    titleLabel->setTextColor(kTextMediumColor());
    titleLabel->setFont(UIFont::systemFont(14));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    backView->addSubview(titleLabel);
    makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        titleTopConstraint_ = make.top.equalToSuperview().constraint();
        make.height.equalTo(titleHeight);
        make.centerX.equalToSuperview();
    });
}

void MMNoDataView::setupButton()
{
    button = UIButton::create();
    button->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFont(14));
    button->layer().setBorderWidth(0.5);
    button->layer().setBorderColor(kSeparatorGrayColor());
    backView->addSubview(button);
    makeConstraints(button, [&](ConstraintMaker& make) {
        make.centerX.equalToSuperview();
        make.top.equalTo(bottomOf(titleLabel));
        make.size.equalTo(buttonSize);
        make.bottom.equalToSuperview();
    });
}

void MMNoDataView::addRetryTargets()
{
    std::weak_ptr<MMNoDataView> weakSelf = std::static_pointer_cast<MMNoDataView>(sharedView());
    auto retry = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->reload();
    };
    backView->addGestureRecognizer(UITapGestureRecognizer::create([retry](UIGestureRecognizer&) { retry(); }));
    button->addTarget(UIControlEvents::TouchUpInside, retry);
}

void MMNoDataView::showImage(std::shared_ptr<UIImage> image)
{
    imageView = UIImageView::create(std::move(image));
    backView->addSubview(imageView);
    makeConstraints(imageView, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.centerX.equalToSuperview();
    });
    if (titleTopConstraint_)
        titleTopConstraint_->setActive(false);
    makeConstraints(titleLabel, [&](ConstraintMaker& make) {
        titleTopConstraint_ = make.top.equalTo(bottomOf(imageView)).offset(imageSpacing).constraint();
    });
}

void MMNoDataView::reload()
{
    if (!callBack)
        return;
    // The retry may take this view away (a screen that rebuilds its content).
    auto keepAlive = sharedView();
    auto retry = callBack;
    retry();
}
