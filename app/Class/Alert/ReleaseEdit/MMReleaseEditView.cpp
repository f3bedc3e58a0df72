#include "app/Class/Alert/ReleaseEdit/MMReleaseEditView.h"

#include "app/Class/Alert/DimmedWindow.h"
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"
#include "app/Expand/TwoWayBinding.h"
#include "platform/foundation/Decimal.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/CombineLatest.h"
#include "platform/sdk/KeyboardManager.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/layout/ConstraintBuilder.h"

#include <optional>

namespace {

// A value as typed, when it is a decimal number other than zero.
std::optional<Decimal> nonZeroNumber(const std::string& text)
{
    const auto exact = Decimal::parse(text);
    if (!exact || exact->isZero())
        return std::nullopt;
    return exact;
}

// The quotient with two decimals, rounded once from the exact value as money is (1 ÷ 8 is 0.13).
std::string twoDecimals(const Decimal& dividend, const Decimal& divisor)
{
    const auto quotient = dividend.dividedBy(divisor, 2);
    return quotient ? quotient->formatted(2) : "--";
}

} // namespace

std::shared_ptr<MMReleaseEditView> MMReleaseEditView::show(const std::string& type, const std::string& unit,
    const std::string& count, const std::string& spei, const std::string& price, const std::string& focus)
{
    auto window = UIView::make<MMReleaseEditView>(UIScreen::main().bounds());
    auto panel = window->backView;
    if (!panel)
        return window;
    panel->unit = unit;
    panel->type = type;
    if (auto label = panel->speiUnitLabel.lock())
        label->setText("单件数量(" + unit + ")");
    panel->price.accept(price);
    panel->spei.accept(spei);
    panel->count.accept(count);
    if (focus == "1")
        panel->focus(panel->speiTextField.lock());
    else if (focus == "2")
        panel->focus(panel->priceTextField.lock());
    else
        panel->focus(panel->countTextField.lock());
    return window;
}

std::pair<std::string, std::string> MMReleaseEditView::ratioTexts(const std::string& spei, const std::string& price,
    const std::string& unit)
{
    const auto quantity = nonZeroNumber(spei);
    const auto money = nonZeroNumber(price);
    if (!quantity || !money)
        return { "--", "--" };
    return { "1元=" + twoDecimals(*quantity, *money) + unit, "1" + unit + "=" + twoDecimals(*money, *quantity) + "元" };
}

MMReleaseEditView::MMReleaseEditView(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMReleaseEditView::didCreate()
{
    UIWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setupBackView();
    bindBackView();
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    KeyboardManager::shared().enableAutoToolbar = false;
}

void MMReleaseEditView::setupBackView()
{
    backView = InterfaceRegistry::shared().load(MMReleaseEditBackView::interfaceName).last<MMReleaseEditBackView>();
    if (!backView)
        return;
    addSubview(backView);
    const CGFloat height = backView->frame().height();
    makeConstraints(backView, [height](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.width.equalToSuperview();
        make.bottom.equalToSuperview();
        make.height.equalTo(height);
    });
    // The sheet's keypad is the only input: no system keyboard comes up.
    const auto fields = { backView->countTextField.lock(), backView->speiTextField.lock(), backView->priceTextField.lock() };
    for (const auto& field : fields)
        if (field)
            field->setInputView(UIView::create());
    if (auto field = backView->priceTextField.lock())
        bindTwoWay(field, backView->price);
    if (auto field = backView->countTextField.lock())
        bindTwoWay(field, backView->count);
    if (auto field = backView->speiTextField.lock())
        bindTwoWay(field, backView->spei);
}

void MMReleaseEditView::bindBackView()
{
    if (!backView)
        return;
    const std::weak_ptr<MMReleaseEditView> weakSelf = std::static_pointer_cast<MMReleaseEditView>(sharedView());
    backView->closeCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->close();
    };
    backView->doneCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->finish();
    };
    const std::weak_ptr<MMReleaseEditBackView> weakPanel = backView;
    rx::appSubscriptionBag().insert(
        rx::combineLatest(backView->spei, backView->price,
            [](const std::string& spei, const std::string& price) { return std::make_pair(spei, price); })
            .subscribeWeak(weakPanel, [](MMReleaseEditBackView& panel, const std::pair<std::string, std::string>& values) {
                const auto [money, quantity] = ratioTexts(values.first, values.second, panel.unit);
                if (auto label = panel.scaleMoneyLabel.lock())
                    label->setText(money);
                if (auto label = panel.scaleSpeiyLabel.lock())
                    label->setText(quantity);
            }));
}

void MMReleaseEditView::close()
{
    // The closures may drop the last reference to the window.
    const auto keepAlive = sharedView();
    setHidden(true);
    if (hcallBack)
        hcallBack();
}

void MMReleaseEditView::finish()
{
    const auto keepAlive = sharedView();
    close();
    if (callBack && backView)
        callBack(backView->unit, backView->count.value(), backView->spei.value(), backView->price.value());
}

void MMReleaseEditView::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touchIsOutsidePanel(touches, *this, backView))
        close();
}

bool MMReleaseEditView::accessibilityPerformEscape()
{
    close();
    return true;
}
