#include "app/Class/Alert/MMProductXYWindow.h"

#include "app/Class/Alert/MMProductXYTableViewCell.h"
#include "app/Class/Alert/MMProductXYView.h"
#include "platform/ui/InterfaceRegistry.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/layout/NSLayoutConstraint.h"

namespace {

// The panel's height before show() sets it for the rows.
constexpr CGFloat initialPanelHeight = 410;

} // namespace

void MMProductXYWindow::registerInterfaces()
{
    MMProductXYView::registerInterface();
    MMProductXYTableViewCell::registerInterface();
}

CGFloat MMProductXYWindow::panelHeight(std::size_t rows)
{
    return static_cast<float>(rows) * MMProductXYTableViewCell::rowHeight + ProductPanelView::titleHeight;
}

std::shared_ptr<MMProductXYWindow> MMProductXYWindow::show(const JSON& rows, std::function<void()> callBack)
{
    auto window = UIView::make<MMProductXYWindow>(UIScreen::main().bounds());
    window->callBack = std::move(callBack);
    if (!window->areaView)
        return window;
    window->showRows(rows);
    if (window->panelHeight_)
        window->panelHeight_->setConstant(panelHeight(rows.count()));
    return window;
}

MMProductXYWindow::MMProductXYWindow(const CGRect& frame)
    : ProductPanelWindow(frame)
{
}

void MMProductXYWindow::didCreate()
{
    ProductPanelWindow::didCreate();
    setupView();
}

void MMProductXYWindow::setupView()
{
    areaView = InterfaceRegistry::shared().load(MMProductXYView::interfaceName).last<MMProductXYView>();
    if (!areaView)
        return;
    panelHeight_ = installPanel(areaView, initialPanelHeight);
    if (auto table = areaView->tableView.lock()) {
        table->setBounces(false);
        table->registerNibForCellReuseIdentifier(MMProductXYTableViewCell::interfaceName,
            MMProductXYTableViewCell::interfaceName);
    }
}

std::shared_ptr<ProductPanelView> MMProductXYWindow::panelView() const
{
    return areaView;
}
