#include "app/Class/Alert/MMProductListAreaAlertWindow.h"

#include "app/Class/Alert/MMProductListAreaAlertView.h"
#include "app/Class/Alert/MMProductListTableViewCell.h"
#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/MMMenuButton.h"
#include "app/Expand/MMMetrics.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

constexpr CGFloat cardTopRatio = 0.3;
constexpr CGFloat cardMenuHeight = 45.5;
// The height of the list's bottom strip that counts as outside. Rows take their own touches, so
// only a touch that no row takes can land there.
constexpr CGFloat outsideStripHeight = 45;

} // namespace

MMProductListAreaAlertWindow::MMProductListAreaAlertWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMProductListAreaAlertWindow::registerInterfaces()
{
    MMProductListAreaAlertView::registerAreaInterface();
    MMProductListTableViewCell::registerInterface();
}

void MMProductListAreaAlertWindow::didCreate()
{
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    setBackgroundColor(UIColor::clear());
    loadBackView();
    bindBackView();
}

void MMProductListAreaAlertWindow::loadBackView()
{
    backView = InterfaceRegistry::shared()
                   .load(MMProductListAreaAlertView::areaInterfaceName)
                   .last<MMProductListAreaAlertView>();
    if (backView)
        backViewTop_ = backView->fillWindowBelowFilterBar(*this);
}

void MMProductListAreaAlertWindow::bindBackView()
{
    if (!backView)
        return;
    std::weak_ptr<MMProductListAreaAlertWindow> weakSelf
        = std::static_pointer_cast<MMProductListAreaAlertWindow>(sharedView());
    backView->sendChoicesTo(std::static_pointer_cast<MMProductListAreaAlertWindow>(sharedView()),
        [](MMProductListAreaAlertWindow& window, const JSON& row) { window.rowDidSelect(row); });
    for (const auto& menu : { backView->areaMenu.lock(), backView->serviceMenu.lock() }) {
        if (!menu)
            continue;
        menu->addTarget(UIControlEvents::TouchUpInside, [weakSelf](UIControl& sender) {
            if (auto self = weakSelf.lock())
                self->buttonClickWithButton(static_cast<const UIButton&>(sender));
        });
    }
}

std::shared_ptr<MMProductListAreaAlertWindow> MMProductListAreaAlertWindow::show(CallBack callBack,
    const std::string& isAllServer, const JSON& areaData, const JSON& serviceData, const JSON& defaultAreaModel,
    const JSON& defaultServiceModel, bool isCard, bool isShowService)
{
    auto window = UIView::make<MMProductListAreaAlertWindow>(UIScreen::main().bounds());
    window->isCard = isCard;
    window->callBack = std::move(callBack);
    window->isAllServer = isAllServer;
    window->defaultAreaModel = defaultAreaModel;
    window->defaultServiceModel = defaultServiceModel;
    window->areaData = areaData;
    window->serviceData = serviceData;
    if (isCard) {
        if (window->backViewTop_)
            window->backViewTop_->setConstant(kScreenHeight() * cardTopRatio);
        window->setBackgroundColor(UIColor(0, 0, 0, 0.5));
        if (window->backView)
            window->backView->setBackgroundColor(UIColor::clear());
    }
    window->showList(areaData, defaultAreaModel, List::areas);
    if (isShowService)
        window->rowDidSelect(serviceData);
    return window;
}

MMProductListAreaAlertWindow::List MMProductListAreaAlertWindow::currentList() const
{
    auto area = backView ? backView->areaMenu.lock() : nullptr;
    return area && !area->isEnabled() ? List::areas : List::servers;
}

CGFloat MMProductListAreaAlertWindow::listHeight(const JSON& rows) const
{
    if (isCard)
        return kScreenHeight() - kScreenHeight() * cardTopRatio - cardMenuHeight;
    const auto count = rows.isArray() ? rows.count() : 0;
    return static_cast<CGFloat>(count) * MMProductListAlertView::rowHeight;
}

void MMProductListAreaAlertWindow::showList(const JSON& rows, const JSON& defaultModel, List list)
{
    if (!backView)
        return;
    if (auto area = backView->areaMenu.lock())
        area->setEnabled(list == List::servers);
    if (auto server = backView->serviceMenu.lock())
        server->setEnabled(list == List::areas);
    backView->data = rows;
    backView->defaultModel = defaultModel;
    if (auto table = backView->tableView.lock())
        table->reloadData();
    if (auto height = backView->tableHeight.lock())
        height->setConstant(listHeight(rows));
}

void MMProductListAreaAlertWindow::rowDidSelect(const JSON& row)
{
    if (currentList() == List::areas) {
        if (row.isNull() || !row.exists()) {
            if (!serviceData.isNull() && serviceData.exists())
                showList(serviceData, defaultServiceModel, List::servers);
            else
                loadServerList();
            return;
        }
        defaultAreaModel = row;
        defaultServiceModel = JSON::null();
        serviceData = JSON::null();
        loadServerList();
        return;
    }
    if (!row.isNull() && row.exists())
        defaultServiceModel = row;
    report();
}

void MMProductListAreaAlertWindow::buttonClickWithButton(const UIButton& button)
{
    if (!backView)
        return;
    if (&button == static_cast<const UIButton*>(backView->areaMenu.lock().get())) {
        showList(areaData, defaultAreaModel, List::areas);
        return;
    }
    if (serviceData.isNull() || !serviceData.exists())
        loadServerList();
    showList(serviceData, defaultServiceModel, List::servers);
}

void MMProductListAreaAlertWindow::loadServerList()
{
    // The reply belongs to the area asked for; a later tap on another area makes it stale.
    const JSON askedArea = defaultAreaModel;
    std::weak_ptr<MMProductListAreaAlertWindow> weakSelf
        = std::static_pointer_cast<MMProductListAreaAlertWindow>(sharedView());
    postShowingProgress(
        std::weak_ptr<UIView>(sharedView()), apiCommodityGetServerList(),
        { { "areaId", defaultAreaModel["id"].stringValue() }, { "isAllServer", isAllServer } },
        [weakSelf](const JSON& data) {
            auto self = weakSelf.lock();
            if (!self)
                return;
            self->serviceData = data;
            self->showList(self->serviceData, self->defaultServiceModel, List::servers);
        },
        [weakSelf, askedArea] {
            auto self = weakSelf.lock();
            return self && !self->isHidden() && self->defaultAreaModel == askedArea;
        });
}

void MMProductListAreaAlertWindow::report()
{
    // Hiding lets the application drop the window; it must outlive this call.
    auto keepAlive = sharedView();
    setHidden(true);
    if (callBack)
        callBack(false, defaultAreaModel, defaultServiceModel, serviceData);
}

void MMProductListAreaAlertWindow::touchesBegan(const UITouchSet& touches, const UIEvent*)
{
    if (touches.empty() || isHidden())
        return;
    const CGPoint point = touches.front()->locationInView(this);
    CGRect listRect = backView ? backView->tableFrameIn(*this) : CGRectZero;
    listRect.size.height -= outsideStripHeight;
    if (!listRect.contains(point))
        report();
}

bool MMProductListAreaAlertWindow::accessibilityPerformEscape()
{
    report();
    return true;
}
