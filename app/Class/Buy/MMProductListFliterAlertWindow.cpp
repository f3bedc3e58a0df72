#include "app/Class/Buy/MMProductListFliterAlertWindow.h"

#include <array>

#include "app/Class/Buy/MMProductListFliterAlertView.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/ConstraintBuilder.h"

namespace {

constexpr CGFloat sheetTop = 109;
constexpr CGFloat tallScreenSheetTop = 133;

// The place of the button in its row, counted from 1; 0 when it is not there.
template <std::size_t count>
int placeOf(const UIButton& button, const std::array<std::shared_ptr<UIButton>, count>& row)
{
    for (std::size_t index = 0; index < count; ++index) {
        if (row[index].get() == &button)
            return static_cast<int>(index) + 1;
    }
    return 0;
}

template <std::size_t count>
void markChosen(const std::array<std::shared_ptr<UIButton>, count>& row, int chosen)
{
    for (std::size_t index = 0; index < count; ++index) {
        if (row[index])
            row[index]->setSelected(static_cast<int>(index) + 1 == chosen);
    }
}

} // namespace

MMProductListFliterAlertWindow::MMProductListFliterAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

std::shared_ptr<MMProductListFliterAlertWindow> MMProductListFliterAlertWindow::show(CallBack callback)
{
    auto window = UIView::make<MMProductListFliterAlertWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callback);
    return window;
}

void MMProductListFliterAlertWindow::didCreate()
{
    setWindowLevel(UIWindowLevelAlert);
    setBackgroundColor(UIColor::clear());
    loadBackView();
    wireButtons();
    setHidden(false);
}

void MMProductListFliterAlertWindow::loadBackView()
{
    backView = InterfaceRegistry::shared().load(MMProductListFliterAlertView::interfaceName).last<MMProductListFliterAlertView>();
    if (!backView)
        return;
    addSubview(backView);
    const CGFloat top = kScreenHeight() > kHomeIndicatorScreenHeightThreshold ? tallScreenSheetTop : sheetTop;
    makeConstraints(backView, [top](ConstraintMaker& make) {
        make.left.equalToSuperview();
        make.right.equalToSuperview();
        make.bottom.equalToSuperview();
        make.top.equalToSuperview().offset(top);
    });
    backView->setupUI();
}

void MMProductListFliterAlertWindow::wireButtons()
{
    if (!backView)
        return;
    using Action = std::function<void(MMProductListFliterAlertWindow&, UIButton&)>;
    std::weak_ptr<MMProductListFliterAlertWindow> weakSelf
        = std::static_pointer_cast<MMProductListFliterAlertWindow>(sharedView());
    const auto wire = [&weakSelf](const std::weak_ptr<UIButton>& outlet, const Action& action) {
        auto button = outlet.lock();
        if (!button)
            return;
        std::weak_ptr<UIButton> weakButton = button;
        button->addTarget(UIControlEvents::TouchUpInside, [weakSelf, weakButton, action] {
            auto self = weakSelf.lock();
            auto tapped = weakButton.lock();
            if (self && tapped)
                action(*self, *tapped);
        });
    };
    wire(backView->resetButton, [](MMProductListFliterAlertWindow& self, UIButton&) { self.resetButtonClick(); });
    wire(backView->doneButton, [](MMProductListFliterAlertWindow& self, UIButton&) { self.doneButtonClick(); });
    const Action tradeType = [](MMProductListFliterAlertWindow& self, UIButton& button) { self.jyTypeClickWithButton(button); };
    const Action secondType = [](MMProductListFliterAlertWindow& self, UIButton& button) { self.fhTypeClickWithButton(button); };
    for (const auto& button : { backView->dbButton, backView->jsButton })
        wire(button, tradeType);
    for (const auto& button : { backView->dmButton, backView->yjButton, backView->pmButton })
        wire(button, secondType);
}

void MMProductListFliterAlertWindow::jyTypeClickWithButton(UIButton& button)
{
    if (!backView)
        return;
    const int place = placeOf(button, std::array { backView->dbButton.lock(), backView->jsButton.lock() });
    jytype = place == jytype ? 0 : place;
    showChoices();
}

void MMProductListFliterAlertWindow::fhTypeClickWithButton(UIButton& button)
{
    if (!backView)
        return;
    const int place = placeOf(button, std::array { backView->dmButton.lock(), backView->yjButton.lock(), backView->pmButton.lock() });
    fhType = place == fhType ? 0 : place;
    showChoices();
}

void MMProductListFliterAlertWindow::resetButtonClick()
{
    jytype = 0;
    fhType = 0;
    if (backView) {
        for (const auto& field : { backView->lowTextField.lock(), backView->highTextField.lock() }) {
            if (field)
                field->setText("");
        }
    }
    showChoices();
}

void MMProductListFliterAlertWindow::doneButtonClick()
{
    report(true);
}

void MMProductListFliterAlertWindow::showChoices()
{
    if (!backView)
        return;
    markChosen(std::array { backView->dbButton.lock(), backView->jsButton.lock() }, jytype);
    markChosen(std::array { backView->dmButton.lock(), backView->yjButton.lock(), backView->pmButton.lock() }, fhType);
}

void MMProductListFliterAlertWindow::report(bool done)
{
    // Hiding lets the application drop the window; it must outlive this call.
    auto keepAlive = sharedView();
    auto low = backView ? backView->lowTextField.lock() : nullptr;
    auto high = backView ? backView->highTextField.lock() : nullptr;
    lowPrice = done && low ? low->text() : "";
    highPrice = done && high ? high->text() : "";
    setHidden(true);
    if (!callBack)
        return;
    if (!done) {
        callBack(false, false, "", "", 0, 0);
        return;
    }
    const bool chosen = !lowPrice.empty() || !highPrice.empty() || jytype != 0 || fhType != 0;
    callBack(true, chosen, lowPrice, highPrice, jytype, fhType);
}

void MMProductListFliterAlertWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || isHidden() || !backView)
        return;
    const CGPoint point = touches.front()->locationInView(this);
    if (!backView->frame().contains(point))
        report(false);
}

bool MMProductListFliterAlertWindow::accessibilityPerformEscape()
{
    report(false);
    return true;
}
