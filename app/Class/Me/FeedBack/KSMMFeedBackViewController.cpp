/*
 * Builds and runs the feedback form: an opinion text, a three-way satisfaction choice, a mobile
 * number, a QQ number and a submit button. buildFeedbackForm is registered under the interface
 * name that the constructor hands to MMBaseViewController. It makes the views, gives them to the
 * screen as weak references and wires the buttons. viewDidLoad then styles the submit button and
 * ties the placeholder and the length cap to the text view. Submit checks the form in formProblem,
 * stops at the first problem with a toast, and otherwise posts the form and leaves after the
 * server's message.
 */
#include "app/Class/Me/FeedBack/KSMMFeedBackViewController.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/CellHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMColors.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Text.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat inset = 15;
// A mobile number must have exactly this many characters and start with '1'; a QQ number needs at
// least shortestQQ characters.
constexpr std::size_t mobileLength = 11;
constexpr std::size_t shortestQQ = 5;

std::shared_ptr<UITextField> addField(UIView& root, const std::string& placeholder, const std::shared_ptr<UIView>& above)
{
    auto field = UITextField::create();
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::systemFont(15));
    field->setTextColor(kTextDarkColor());
    field->setBackgroundColor(UIColor::white());
    // The phone field and the QQ field both use the number pad.
    field->setKeyboardType(UIKeyboardType::NumberPad);
    // An empty left view, inset wide and always shown, indents the typed text by the same 15
    // points used for the labels.
    field->setLeftView(UIView::create(CGRect { 0, 0, inset, 1 }));
    field->setLeftViewMode(UITextFieldViewMode::Always);
    root.addSubview(field);
    makeConstraints(field, [&](ConstraintMaker& make) {
        // Each field sits 10 points below `above`, so the phone field follows the satisfaction row
        // and the QQ field follows the phone field.
        make.top.equalTo(bottomOf(above)).offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(50);
    });
    return field;
}

InterfaceRegistry::Objects buildFeedbackForm(const std::shared_ptr<KSMMFeedBackViewController>& owner)
{
    auto root = UIView::create(UIScreen::main().bounds());
    auto textPanel = UIView::create();
    textPanel->setBackgroundColor(UIColor::white());
    root->addSubview(textPanel);
    makeConstraints(textPanel, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(150);
    });
    auto text = UITextView::create();
    text->setFont(UIFont::systemFont(15));
    text->setTextColor(kTextDarkColor());
    textPanel->addSubview(text);
    makeConstraints(text, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(5);
        make.left.equalToSuperview().offset(10);
        make.right.equalToSuperview().offset(-10);
        make.bottom.equalToSuperview().offset(-5);
    });
    auto placeholder = addLabel(*textPanel, 15, kTextLightColor());
    placeholder->setText("请输入您的宝贵意见(150字以内)");
    // The placeholder lies over the text view; with interaction turned off, taps on it pass
    // through to the text view underneath.
    placeholder->setUserInteractionEnabled(false);
    makeConstraints(placeholder, [](ConstraintMaker& make) {
        make.top.equalToSuperview().offset(13);
        make.left.equalToSuperview().offset(15);
    });

    auto degreeRow = UIView::create();
    degreeRow->setBackgroundColor(UIColor::white());
    root->addSubview(degreeRow);
    makeConstraints(degreeRow, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(textPanel)).offset(10);
        make.horizontalEdges.equalToSuperview();
        make.height.equalTo(50);
    });
    auto degreeTitle = addLabel(*degreeRow, 15, kTextDarkColor());
    degreeTitle->setText("满意度");
    makeConstraints(degreeTitle, [](ConstraintMaker& make) {
        make.left.equalToSuperview().offset(inset);
        make.centerY.equalToSuperview();
    });
    std::vector<std::shared_ptr<UIButton>> degrees;
    std::shared_ptr<UIButton> previous;
    int degree = 1;
    for (const char* name : { "满意", "一般", "不满意" }) {
        auto button = UIButton::create();
        // The tags run 1, 2, 3 for 满意, 一般, 不满意, and send passes the chosen tag as "degree".
        button->setTag(degree++);
        button->setTitle(name, UIControlState::Normal);
        button->setTitleColor(kTextMediumColor(), UIControlState::Normal);
        // A disabled button is the chosen one: buttonClick disables the tapped button, which then
        // shows the blue title and the check image.
        button->setTitleColor(kThemeBlueColor(), UIControlState::Disabled);
        button->setImage(UIImage::named("option_check"), UIControlState::Disabled);
        button->titleLabel()->setFont(UIFont::systemFont(14));
        button->layer().setCornerRadius(3);
        button->layer().setBorderWidth(1);
        button->layer().setBorderColor(kSeparatorGrayColor());
        degreeRow->addSubview(button);
        makeConstraints(button, [&](ConstraintMaker& make) {
            make.centerY.equalToSuperview();
            make.size.equalTo(CGSize { 72, 30 });
            // The closure runs before `previous = button` below, so `previous` still names the
            // button to the left. The first button is placed 20 points right of the title, and
            // each other one 10 points right of the one before it.
            if (previous)
                make.left.equalTo(rightOf(previous)).offset(10);
            else
                make.left.equalTo(rightOf(degreeTitle)).offset(20);
        });
        previous = button;
        degrees.push_back(button);
    }

    auto phone = addField(*root, "请输入手机号", degreeRow);
    auto qq = addField(*root, "请输入QQ号", phone);
    auto submit = UIButton::create();
    submit->setTitle("提交", UIControlState::Normal);
    submit->setTitleColor(UIColor::white(), UIControlState::Normal);
    submit->setBackgroundColor(kThemeBlueColor());
    root->addSubview(submit);
    makeConstraints(submit, [&](ConstraintMaker& make) {
        make.top.equalTo(bottomOf(qq)).offset(30);
        make.left.equalToSuperview().offset(inset);
        make.right.equalToSuperview().offset(-inset);
        make.height.equalTo(45);
    });

    // Without an owner, the views are built and returned, but nothing is handed over or wired.
    if (owner) {
        owner->setView(root);
        owner->placeLabel = placeholder;
        owner->textView = text;
        owner->phoneTextField = phone;
        owner->QQTextField = qq;
        owner->submitButton = submit;
        std::weak_ptr<KSMMFeedBackViewController> weakOwner = owner;
        for (const auto& button : degrees) {
            owner->degreeButtons.push_back(button);
            // The targets hold the screen weakly, so the buttons do not keep it alive.
            button->addTarget(UIControlEvents::TouchUpInside, [weakOwner](UIControl& sender) {
                if (auto screen = weakOwner.lock())
                    screen->buttonClick(static_cast<UIButton&>(sender));
            });
        }
        submit->addTarget(UIControlEvents::TouchUpInside, [weakOwner] {
            if (auto screen = weakOwner.lock())
                screen->submitButtonClick();
        });
    }
    return { root };
}

// Returns an empty text when the field is gone.
std::string textOf(const std::weak_ptr<UITextField>& field)
{
    auto shown = field.lock();
    return shown ? shown->text() : std::string();
}

} // namespace

KSMMFeedBackViewController::KSMMFeedBackViewController()
    : MMBaseViewController(std::string(interfaceName))
{
}

void KSMMFeedBackViewController::registerInterface()
{
    InterfaceRegistry::shared().registerOwnedInterface<KSMMFeedBackViewController>(interfaceName, buildFeedbackForm);
}

void KSMMFeedBackViewController::viewDidLoad()
{
    MMBaseViewController::viewDidLoad();
    setTitle("意见反馈");
    view()->setBackgroundColor(kBackgroundGrayColor());
    if (auto submit = submitButton.lock()) {
        submit->layer().setCornerRadius(5);
        submit->setClipsToBounds(true);
    }
    auto text = textView.lock();
    if (!text)
        return;
    // The placeholder shows only while the text is empty.
    bag_.insert(text->rxText().subscribe([placeholder = placeLabel](const std::string& typed) {
        if (auto label = placeholder.lock())
            label->setHidden(!typed.empty());
    }));
    // The opinion keeps to its first 150 characters, however it got longer (typing or pasting).
    bag_.insert(text->rxText().subscribe([weakText = textView](const std::string& typed) {
        auto shown = weakText.lock();
        // The text is counted with Text::characterCount and cut with Text::prefixCharacters, both
        // in the same character units.
        if (shown && Text::characterCount(typed) > maximumCharacters)
            shown->setText(Text::prefixCharacters(typed, maximumCharacters));
    }));
}

void KSMMFeedBackViewController::viewWillAppear(bool animated)
{
    MMBaseViewController::viewWillAppear(animated);
    placeBelowNavigationBarBeforeSystem11();
}

void KSMMFeedBackViewController::touchesBegan(const UITouchSet&, const UIEvent*)
{
    // A touch outside the fields closes the keyboard.
    view()->endEditing(true);
}

void KSMMFeedBackViewController::buttonClick(UIButton& button)
{
    view()->endEditing(true);
    // Only one choice holds at a time: the previous choice is enabled again before the tapped
    // button is disabled and remembered as nextButton.
    if (auto previous = nextButton.lock())
        previous->setEnabled(true);
    button.setEnabled(false);
    nextButton = std::static_pointer_cast<UIButton>(button.sharedView());
}

std::optional<std::string> KSMMFeedBackViewController::formProblem() const
{
    auto text = textView.lock();
    const std::string opinion = text ? text->text() : std::string();
    // An opinion made only of spaces counts as empty; this check removes spaces only, not other
    // white space.
    if (opinion.empty() || Text::replacingOccurrences(opinion, " ", "").empty())
        return "请输入您的宝贵意见";
    const std::string phone = textOf(phoneTextField);
    // Only the length and the first character are checked; for example, "12345678901" passes with
    // 11 characters and a leading '1'. The order of these checks decides which toast shows when
    // several fields are wrong, and the satisfaction choice comes last.
    if (Text::characterCount(phone) != mobileLength || !phone.starts_with('1'))
        return "请输入正确的手机号";
    if (Text::characterCount(textOf(QQTextField)) < shortestQQ)
        return "请输入有效的QQ号";
    if (!nextButton.lock())
        return "请选择满意度";
    return std::nullopt;
}

void KSMMFeedBackViewController::submitButtonClick()
{
    view()->endEditing(true);
    // Only the first problem is shown, for one second, and nothing is sent.
    if (const auto problem = formProblem()) {
        showMessage(*view(), *problem, 1.0);
        return;
    }
    send();
}

void KSMMFeedBackViewController::send()
{
    auto text = textView.lock();
    auto degree = nextButton.lock();
    // The degree falls back to 0 only when no choice remains, which formProblem already rules out
    // before send runs.
    const RequestParameters parameters {
        { "content", text ? text->text() : std::string() },
        { "degree", degree ? degree->tag() : 0 },
        { "qq", textOf(QQTextField) },
        { "phone", textOf(phoneTextField) },
    };
    showLoading(*view(), kWaitingText);
    std::weak_ptr<KSMMFeedBackViewController> weakSelf = std::static_pointer_cast<KSMMFeedBackViewController>(sharedController());
    postWithSession(apiUserCenterFeedBack(), parameters,
        [weakSelf](const JSON&, const std::string& message) {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            hideLoading(*screen->view());
            showMessage(*screen->view(), message, 1.0);
            // The screen leaves only after closeDelay, so the server's message stays readable. The
            // screen is looked up again at that point, and nothing happens if it or its navigation
            // controller has gone.
            DispatchQueue::main().asyncAfter(closeDelay, [weakSelf] {
                auto leaving = weakSelf.lock();
                if (auto navigation = leaving ? leaving->navigationController() : nullptr)
                    navigation->popViewControllerAnimated(true);
            });
        },
        [weakSelf](const Error&, const std::string& message) {
            auto screen = weakSelf.lock();
            if (!screen)
                return;
            // After a failure the form keeps what was typed and can be submitted again.
            hideLoading(*screen->view());
            showMessage(*screen->view(), message, 1.0);
        });
}
