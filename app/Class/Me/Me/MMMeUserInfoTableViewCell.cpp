/*
 * Builds and drives the Me page's user row. buildUserRow lays out a blue header above a white
 * strip. The header holds settings, messages with an unread dot, the avatar, the name and a small
 * advertisement button; the strip has three equal columns for balance, deposit and K钻. Every
 * button is routed through the cell with a weak capture, and weak handles to the views are stored.
 * awakeFromNib rounds the dot and avatar and subscribes those views to the session's login state,
 * name, amounts and unread flag. The table supplies model and the callbacks, and
 * setupAdvertisement shows the small advertisement only for valid data.
 */
#include "app/Class/Me/Me/MMMeUserInfoTableViewCell.h"

#include "app/Class/Root/KSMMApp.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/ImageLoading.h"
#include "app/Expand/MMColors.h"
#include "app/Expand/MMMetrics.h"
#include "app/Expand/PictureURL.h"
#include "platform/foundation/URL.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

// Height of the white strip; the blue header fills the rest of the row, e.g. 196 − 64 = 132.
constexpr CGFloat valuesStripHeight = 64;
constexpr CGFloat avatarSide = 48;
constexpr CGFloat iconButtonSide = 36;
// awakeFromNib rounds the dot with radius 6, half this side, and the avatar with 24, half of
// avatarSide.
constexpr CGFloat dotSide = 12;

// The status bar's height over the row, which starts at the top of the screen.
CGFloat statusBarHeight()
{
    // Uses the same threshold the table uses to pick the 220-point row, so the 24 extra points of
    // inset match the taller row.
    return kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? 44 : 20;
}

std::shared_ptr<UIButton> makeIconButton(UIView& parent, const std::string& imageName)
{
    auto button = UIButton::create();
    button->setImage(UIImage::named(imageName), UIControlState::Normal);
    parent.addSubview(button);
    return button;
}

// One column of the values strip: the value over its caption.
std::shared_ptr<UILabel> addValueColumn(UIView& strip, const std::shared_ptr<UIView>& column, const std::string& caption)
{
    strip.addSubview(column);
    auto value = addLabel(*column, 16, kTextDarkColor());
    value->setTextAlignment(NSTextAlignment::Center);
    auto name = addLabel(*column, 12, kTextLightColor());
    name->setText(caption);
    name->setTextAlignment(NSTextAlignment::Center);
    // The value's bottom sits 1 point above the column's middle, and the caption starts 4 points
    // below the value, so the pair straddles the middle.
    makeConstraints(value, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalTo(centerYOf(column)).offset(-1);
    });
    makeConstraints(name, [&](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.top.equalTo(bottomOf(value)).offset(4);
    });
    return value;
}

InterfaceRegistry::Objects buildUserRow()
{
    auto cell = UIView::make<MMMeUserInfoTableViewCell>(CGRect { 0, 0, 375, 196 });
    cell->setReuseIdentifier(MMMeUserInfoTableViewCell::interfaceName);
    cell->setSelectionStyle(UITableViewCellSelectionStyle::None);
    cell->setBackgroundColor(UIColor::white());
    auto content = cell->contentView();

    auto header = UIView::create();
    header->setBackgroundColor(kThemeBlueColor());
    content->addSubview(header);
    makeConstraints(header, [](ConstraintMaker& make) {
        // The header stops 64 points above the bottom, where the strip begins.
        make.attributes({ NSLayoutAttribute::Top, NSLayoutAttribute::Left, NSLayoutAttribute::Right }).equalToSuperview();
        make.bottom.equalToSuperview().offset(-valuesStripHeight);
    });
    auto setting = makeIconButton(*header, "me_setting");
    auto message = makeIconButton(*header, "me_message");
    makeConstraints(setting, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(8);
        // The buttons sit 4 points below the status bar: a top of 24 normally and 48 on tall
        // screens.
        make.top.equalToSuperview().offset(statusBarHeight() + 4);
        make.size.equalTo(CGSize { iconButtonSide, iconButtonSide });
    });
    makeConstraints(message, [](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-8);
        make.top.equalToSuperview().offset(statusBarHeight() + 4);
        make.size.equalTo(CGSize { iconButtonSide, iconButtonSide });
    });
    auto dot = UIView::create();
    dot->setBackgroundColor(UIColor::systemRed());
    // Interaction is off so that taps on the dot still reach the message button beneath it.
    dot->setUserInteractionEnabled(false);
    message->addSubview(dot);
    makeConstraints(dot, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(4);
        make.right.equalToSuperview().offset(-4);
        make.size.equalTo(CGSize { dotSide, dotSide });
    });

    auto avatar = UIButton::create();
    avatar->setImage(UIImage::named("user_icon"), UIControlState::Normal);
    // showLoginState selects the avatar while logged in, so the Selected image marks a logged-in
    // user.
    avatar->setImage(UIImage::named("me_avatar"), UIControlState::Selected);
    avatar->setBackgroundColor(UIColor::white());
    header->addSubview(avatar);
    makeConstraints(avatar, [&](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(20);
        make.top.equalTo(bottomOf(setting)).offset(12);
        make.size.equalTo(CGSize { avatarSide, avatarSide });
    });
    auto advertisement = UIButton::create();
    // Hidden until setupAdvertisement finds a valid personalLittle picture.
    advertisement->setHidden(true);
    advertisement->imageView()->setContentMode(UIViewContentMode::ScaleAspectFit);
    header->addSubview(advertisement);
    makeConstraints(advertisement, [&](ConstraintMaker& make) {
        make.right.equalToSuperview().offset(-15);
        make.centerY.equalTo(centerYOf(avatar));
        make.size.equalTo(CGSize { 100, 44 });
    });
    auto name = UIButton::create();
    name->setTitleColor(UIColor::white(), UIControlState::Normal);
    name->titleLabel()->setFont(UIFont::boldSystemFont(17));
    name->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    header->addSubview(name);
    makeConstraints(name, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(avatar)).offset(12);
        // The name fills the space between the avatar and the advertisement button, even while the
        // button is hidden.
        make.right.equalTo(leftOf(advertisement)).offset(-10);
        make.centerY.equalTo(centerYOf(avatar));
        make.height.equalTo(avatarSide);
    });

    auto strip = UIView::create();
    strip->setBackgroundColor(UIColor::white());
    content->addSubview(strip);
    makeConstraints(strip, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(header));
        make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Right, NSLayoutAttribute::Bottom }).equalToSuperview();
    });
    auto moneyColumn = UIView::create();
    auto depositColumn = UIView::create();
    auto pointsColumn = UIView::create();
    auto money = addValueColumn(*strip, moneyColumn, "余额");
    auto deposit = addValueColumn(*strip, depositColumn, "押金");
    auto points = addValueColumn(*strip, pointsColumn, "K钻");
    // The columns chain left to right with widths equal to the first, so each takes a third: 125
    // points on a 375-point row.
    makeConstraints(moneyColumn, [](ConstraintMaker& make) { make.attributes({ NSLayoutAttribute::Left, NSLayoutAttribute::Top, NSLayoutAttribute::Bottom }).equalToSuperview(); });
    makeConstraints(depositColumn, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(moneyColumn));
        make.verticalEdges.equalToSuperview();
        make.width.equalTo(moneyColumn);
    });
    makeConstraints(pointsColumn, [&](ConstraintMaker& make) {
        make.left.equalTo(rightOf(depositColumn));
        make.attributes({ NSLayoutAttribute::Right, NSLayoutAttribute::Top, NSLayoutAttribute::Bottom }).equalToSuperview();
        make.width.equalTo(moneyColumn);
    });

    // Weak captures keep the button targets from holding the cell.
    std::weak_ptr<MMMeUserInfoTableViewCell> weakCell = cell;
    // The avatar and the name share one handler, which chooses its callback by the tapped button's
    // selected state.
    const auto userClick = [weakCell](UIControl& sender) {
        if (auto row = weakCell.lock())
            row->userClick(static_cast<UIButton&>(sender));
    };
    avatar->addTarget(UIControlEvents::TouchUpInside, userClick);
    name->addTarget(UIControlEvents::TouchUpInside, userClick);
    setting->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->settingClick();
    });
    message->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->messageClick();
    });
    advertisement->addTarget(UIControlEvents::TouchUpInside, [weakCell] {
        if (auto row = weakCell.lock())
            row->广告Click();
    });

    cell->settingButton = setting;
    cell->messageButton = message;
    cell->bdageView = dot;
    cell->广告Button = advertisement;
    cell->userNameButton = name;
    cell->userImageButton = avatar;
    cell->KZuanLabel = points;
    cell->depositLabel = deposit;
    cell->moneyLabel = money;
    return { cell };
}

} // namespace

MMMeUserInfoTableViewCell::MMMeUserInfoTableViewCell(const CGRect& frame)
    : UITableViewCell(frame)
{
}

void MMMeUserInfoTableViewCell::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, [](const std::shared_ptr<UIResponder>&) {
        return buildUserRow();
    });
}

void MMMeUserInfoTableViewCell::awakeFromNib()
{
    UITableViewCell::awakeFromNib();
    if (auto dot = bdageView.lock()) {
        dot->layer().setCornerRadius(6);
        dot->setClipsToBounds(true);
    }
    if (auto avatar = userImageButton.lock()) {
        avatar->layer().setCornerRadius(24);
        avatar->setClipsToBounds(true);
    }
    KSMMApp& app = KSMMApp::shared();
    auto self = std::static_pointer_cast<MMMeUserInfoTableViewCell>(sharedView());
    // subscribeWeak holds the row weakly. A name change rewrites the title only while logged in.
    bag_.insert(app.isLogin.subscribeWeak(self, [](MMMeUserInfoTableViewCell& row, bool isLogin) { row.showLoginState(isLogin); }));
    bag_.insert(app.userName.subscribeWeak(self, [](MMMeUserInfoTableViewCell& row, const std::string&) { row.showUserName(); }));
    // Builds one closure per label, each holding only its own label weakly, and writes the amount
    // through yuanText.
    const auto showAmount = [](const std::weak_ptr<UILabel>& weakLabel) {
        return [weakLabel](const Decimal& amount) {
            if (auto label = weakLabel.lock())
                label->setText(yuanText(amount));
        };
    };
    bag_.insert(app.money.subscribe(showAmount(moneyLabel)));
    bag_.insert(app.deposit.subscribe(showAmount(depositLabel)));
    bag_.insert(app.KZuan.subscribe([weakLabel = KZuanLabel](std::int64_t points) {
        if (auto label = weakLabel.lock())
            label->setText(std::to_string(points));
    }));
    // Here messageCount is a flag: true shows the dot and false hides it.
    bag_.insert(app.messageCount.subscribe([weakDot = bdageView](bool unread) {
        if (auto dot = weakDot.lock())
            dot->setHidden(!unread);
    }));
}

std::string MMMeUserInfoTableViewCell::yuanText(const Decimal& amount)
{
    return "¥" + amount.formatted(2);
}

void MMMeUserInfoTableViewCell::showLoginState(bool isLogin)
{
    auto avatar = userImageButton.lock();
    auto name = userNameButton.lock();
    if (!avatar || !name)
        return;
    // The selected state drives both the avatar's image and userClick's choice of callback.
    avatar->setSelected(isLogin);
    name->setSelected(isLogin);
    // When logged in, the title becomes the session's current name, and showUserName keeps it
    // current after that.
    if (isLogin) {
        name->setTitle(KSMMApp::shared().userName.value(), UIControlState::Normal);
        return;
    }
    // When logged out, the Normal image is reset and the login prompt is shown.
    avatar->setImage(UIImage::named("user_icon"), UIControlState::Normal);
    name->setTitle("请登录", UIControlState::Normal);
}

void MMMeUserInfoTableViewCell::showUserName()
{
    auto name = userNameButton.lock();
    if (name && KSMMApp::shared().isLogin.value())
        name->setTitle(KSMMApp::shared().userName.value(), UIControlState::Normal);
}

void MMMeUserInfoTableViewCell::userClick(UIButton& sender)
{
    // Example: a logged-in tap on the name sends setCallBack, which the table turns into setSingal
    // just like the settings button. A logged-out tap sends userCallBack, which becomes
    // loginSignal.
    const auto& callBack = sender.isSelected() ? setCallBack : userCallBack;
    if (callBack)
        callBack();
}

void MMMeUserInfoTableViewCell::settingClick()
{
    if (setCallBack)
        setCallBack();
}

void MMMeUserInfoTableViewCell::messageClick()
{
    if (messCallBack)
        messCallBack();
}

void MMMeUserInfoTableViewCell::广告Click()
{
    // Passes only the personalLittle part of model, as the header does with personalBig.
    if (advertisingCallBack)
        advertisingCallBack(model["personalLittle"]);
}

void MMMeUserInfoTableViewCell::setupAdvertisement()
{
    auto advertisement = 广告Button.lock();
    if (!advertisement)
        return;
    // Any missing data hides the button, so a reused cell whose data went away does not keep the
    // old advertisement.
    if (model.isMissingOrNull() || model["personalLittle"].isMissingOrNull()) {
        advertisement->setHidden(true);
        return;
    }
    const std::string address = pictureURL(model["personalLittle"]["advertisementUrl"].stringValue());
    // An address that does not parse as a URL also hides the button instead of showing the
    // placeholder.
    if (!URL::fromString(address)) {
        advertisement->setHidden(true);
        return;
    }
    advertisement->setHidden(false);
    // The button is shown before the load starts, so placeholderImage() appears until the picture
    // arrives.
    setImageWithURL(*advertisement, address, UIControlState::Normal, placeholderImage());
}
