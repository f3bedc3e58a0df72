// The interface file "MMValidView": the verification panel's layout, outlets and actions.
#include "app/Class/Alert/PayValid/Vaild/MMValidView.h"

#include <initializer_list>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordView.h"
#include "app/Expand/ButtonHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat sideInset = 15;
constexpr CGFloat barHeight = 44;
constexpr CGFloat boxesHeight = 46;
constexpr CGFloat sendButtonWidth = 72;
constexpr CGFloat switchSize = 56;
constexpr CGFloat keyHeight = 52;

// Returns a label with the system font at the given size and the given text colour.
std::shared_ptr<UILabel> makeLine(CGFloat fontSize, const UIColor& color)
{
    auto label = UILabel::create();
    label->setFont(UIFont::systemFont(fontSize));
    label->setTextColor(color);
    return label;
}

// Both send buttons share this style: two centred lines at 13 pt, blue normally and light grey
// when disabled, inside a 1 pt grey border with 5 pt corners.
std::shared_ptr<UIButton> makeSendButton()
{
    auto button = UIButton::create();
    button->titleLabel()->setFont(UIFont::systemFont(13));
    button->titleLabel()->setNumberOfLines(2);
    button->titleLabel()->setTextAlignment(NSTextAlignment::Center);
    button->setTitleColor(kThemeBlueColor(), UIControlState::Normal);
    button->setTitleColor(kTextLightColor(), UIControlState::Disabled);
    button->layer().setBorderWidth(1);
    button->layer().setBorderColor(kSeparatorGrayColor());
    button->layer().setCornerRadius(5);
    return button;
}

// The panel's action for a tap on the button; nothing once the panel is gone.
void wire(UIButton& button, const std::weak_ptr<MMValidView>& target, void (MMValidView::*action)())
{
    // The handler copies the weak panel and the member pointer, so the button never keeps the
    // panel alive.
    button.addTarget(UIControlEvents::TouchUpInside, [target, action] {
        if (auto view = target.lock())
            ((*view).*action)();
    });
}

// The keypad: three columns of four rows, 1 to 9, then a blank key, 0 and delete, parted by
// hairlines of the page grey behind them.
void addKeypad(const std::shared_ptr<MMValidView>& panel)
{
    // The pad's grey background shows through the 0.5 pt gaps between keys, and those gaps draw
    // the hairlines.
    auto pad = UIView::create();
    pad->setBackgroundColor(kSeparatorGrayColor());
    panel->addSubview(pad);
    makeConstraints(pad, [](ConstraintMaker& make) {
        make.horizontalEdges.equalToSuperview();
        make.bottom.equalToSuperview();
        // Four rows of 52 pt make the pad 208 pt tall, pinned to the panel's bottom.
        make.height.equalTo(4 * keyHeight);
    });
    const std::weak_ptr<MMValidView> weakPanel = panel;
    std::shared_ptr<UIButton> previous;
    // Keys are built in reading order: indexes 0 to 8 are the digits, 9 is the blank key, 10 is
    // zero and 11 is delete.
    for (int index = 0; index < 12; ++index) {
        std::shared_ptr<UIButton> key;
        if (index < 9) {
            key = makeKeypadKey(MMValidView::firstDigitKeyTag + index, std::to_string(index + 1));
        } else if (index == 9) {
            key = makeKeypadKey(MMValidView::blankKeyTag, "");
            key->setBackgroundColor(kBackgroundGrayColor());
        } else if (index == 10) {
            key = makeKeypadKey(MMValidView::zeroKeyTag, "0");
        } else {
            // The delete key gets tag 0 and only the delete action; the index check below keeps it
            // away from keyboardClick.
            key = makeKeypadKey(0, "删除");
            key->titleLabel()->setFont(UIFont::systemFont(16));
            key->setBackgroundColor(kBackgroundGrayColor());
            wire(*key, weakPanel, &MMValidView::deleteButtonClick);
        }
        // Every other key, the blank one included, reports to keyboardClick, which ignores the
        // blank key's tag.
        if (index < 11)
            key->addTarget(UIControlEvents::TouchUpInside, [weakPanel](UIControl& sender) {
                auto view = weakPanel.lock();
                if (auto* button = dynamic_cast<UIButton*>(&sender); view && button)
                    view->keyboardClick(*button);
            });
        pad->addSubview(key);
        const int column = index % 3;
        const int row = index / 3;
        // Example: index 10, the 0 key, lands in column 1, row 3. Its top is at 3 × 52 + 0.5 =
        // 156.5, it is 51.5 tall and a third of the pad wide less 0.5, and it starts 0.5 right of
        // the blank key.
        makeConstraints(key, [&](ConstraintMaker& make) {
            make.top.equalToSuperview().offset(row * keyHeight + 0.5);
            make.height.equalTo(keyHeight - 0.5);
            make.width.equalTo(widthOf(pad)).multipliedBy(1.0 / 3).offset(-0.5);
            if (column == 0)
                make.left.equalToSuperview();
            else
                make.left.equalTo(rightOf(previous)).offset(0.5);
        });
        previous = key;
    }
}

InterfaceRegistry::Objects buildValidView(const std::shared_ptr<UIResponder>&)
{
    // The panel is built screen-wide and 420 tall; the window reads this frame's height to size
    // the panel.
    auto panel = UIView::make<MMValidView>(CGRect { 0, 0, UIScreen::main().bounds().width(), MMValidView::panelHeight });
    panel->setBackgroundColor(UIColor::white());
    const std::weak_ptr<MMValidView> weakPanel = panel;

    auto close = UIButton::create();
    close->setTitle("✕", UIControlState::Normal);
    close->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    close->titleLabel()->setFont(UIFont::systemFont(18));
    wire(*close, weakPanel, &MMValidView::hiddenVaildView);
    auto title = makeLine(16, kTextDarkColor());
    title->setText("请输入验证码");
    title->setTextAlignment(NSTextAlignment::Center);
    auto titleLine = UIView::create();
    titleLine->setBackgroundColor(kSeparatorGrayColor());

    auto channelLine = makeLine(14, kTextMediumColor());
    auto statusLine = makeLine(13, kThemeBlueColor());
    statusLine->setNumberOfLines(2);
    auto boxes = UIView::make<MMPassWordView>();
    auto send = makeSendButton();
    auto weChatSend = makeSendButton();
    wire(*send, weakPanel, &MMValidView::sendCodeClick);
    wire(*weChatSend, weakPanel, &MMValidView::sendCodeClick);
    auto change = UIButton::create();
    change->titleLabel()->setFont(UIFont::systemFont(12));
    change->setTitleColor(kTextMediumColor(), UIControlState::Normal);
    change->setBackgroundColor(kBackgroundGrayColor());
    change->layer().setCornerRadius(5);
    // The switch starts selected, which marks the other channel as unavailable until configure
    // clears it.
    change->setSelected(true);
    wire(*change, weakPanel, &MMValidView::doneButtonClick);

    // Every part is added to the panel before any constraint, so that constraints between siblings
    // find a shared superview.
    for (const auto& part : std::initializer_list<std::shared_ptr<UIView>> {
             close, title, titleLine, channelLine, statusLine, boxes, send, weChatSend, change })
        panel->addSubview(part);

    makeConstraints(title, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.centerX.equalToSuperview();
        make.height.equalTo(barHeight);
    });
    makeConstraints(close, [](ConstraintMaker& make) {
        make.top.equalToSuperview();
        make.right.equalToSuperview();
        make.size.equalTo(CGSize { barHeight, barHeight });
    });
    makeConstraints(titleLine, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(barHeight);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(0.5);
    });
    makeConstraints(channelLine, [](ConstraintMaker& make) {
        // Resulting layout from the top: a 44 pt title bar; the channel line from 56 to 76; the
        // send buttons and boxes from 88 to 134; the switch and status line from 146 to 202; the
        // keypad from 212 to 420.
        make.top.equalToSuperview().offset(barHeight + 12);
        make.left.equalToSuperview().offset(sideInset);
        make.right.equalToSuperview().offset(-sideInset);
        make.height.equalTo(20);
    });
    makeConstraints(send, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(channelLine)).offset(12);
        make.right.equalToSuperview().offset(-sideInset);
        make.size.equalTo(CGSize { sendButtonWidth, boxesHeight });
    });
    makeConstraints(weChatSend, [&](ConstraintMaker& make) {
        // The WeChat send button lies exactly over the SMS one, and refreshChannel hides one of
        // the two.
        make.top.equalTo(topOf(send));
        make.right.equalTo(rightOf(send));
        make.size.equalTo(CGSize { sendButtonWidth, boxesHeight });
    });
    makeConstraints(boxes, [&](ConstraintMaker& make) {
        make.top.equalTo(topOf(send));
        make.left.equalToSuperview().offset(sideInset);
        // Example: on a 375 pt screen the boxes are 375 − 15 − 72 − 10 − 15 = 263 pt wide.
        make.right.equalTo(leftOf(send)).offset(-10);
        make.height.equalTo(boxesHeight);
    });
    makeConstraints(change, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(send)).offset(12);
        make.right.equalToSuperview().offset(-sideInset);
        make.size.equalTo(CGSize { sendButtonWidth, switchSize });
    });
    makeConstraints(statusLine, [&](ConstraintMaker& make) {
        make.top.equalTo(topOf(change));
        make.left.equalToSuperview().offset(sideInset);
        make.right.equalTo(leftOf(change)).offset(-10);
        make.height.equalTo(switchSize);
    });
    addKeypad(panel);

    // The outlets are weak references; the views stay alive as subviews of the panel.
    panel->sendStatusLabel = channelLine;
    panel->validStatusLabel = statusLine;
    panel->passWordView = boxes;
    panel->sendButton = send;
    panel->wxSendButton = weChatSend;
    panel->changeButton = change;
    // The panel is the only object, and so also the last one, which is the one the loaders take.
    return { panel };
}

} // namespace

void MMValidView::registerInterface()
{
    InterfaceRegistry::shared().registerInterface(interfaceName, buildValidView);
}
