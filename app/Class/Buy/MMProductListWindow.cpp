#include "app/Class/Buy/MMProductListWindow.h"

#include "app/Class/Buy/MMProductListImageTableView.h"
#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/MMProductListImageViewModel.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"

std::shared_ptr<MMProductListWindow> MMProductListWindow::show(const JSON& products, int index)
{
    auto window = UIView::make<MMProductListWindow>(UIScreen::main().bounds());
    window->productVc()->index = index;
    window->productVc()->viewModel->products.accept(products);
    return window;
}

void MMProductListWindow::registerInterfaces()
{
    MMProductListImageViewController::registerInterfaces();
}

MMProductListWindow::MMProductListWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

std::shared_ptr<MMProductListImageViewController> MMProductListWindow::productVc()
{
    if (!productVc_) {
        productVc_ = std::make_shared<MMProductListImageViewController>();
        // As the window's root the page fills the window and hears that it is on screen.
        setRootViewController(productVc_);
    }
    return productVc_;
}

void MMProductListWindow::didCreate()
{
    UIWindow::didCreate();
    setBackgroundColor(UIColor::black());
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    layoutProductVc();
    bindProductVc();
}

void MMProductListWindow::layoutProductVc()
{
    auto page = productVc();
    std::weak_ptr<MMProductListWindow> weakSelf = std::static_pointer_cast<MMProductListWindow>(sharedView());
    if (auto table = page->tableView.lock())
        table->callBack = [] {};
    page->lCallBack = [weakSelf] {
        auto self = weakSelf.lock();
        if (self && self->lCallBack)
            self->lCallBack();
    };
}

void MMProductListWindow::bindProductVc()
{
    auto page = productVc();
    auto self = std::static_pointer_cast<MMProductListWindow>(sharedView());
    if (page->closeButton)
        rx::appSubscriptionBag().insert(page->closeButton->tap().subscribeWeak(std::weak_ptr<MMProductListWindow>(self),
            [](MMProductListWindow& window, const rx::Unit&) { window.closeThen({}); }));
    std::weak_ptr<MMProductListWindow> weakSelf = self;
    if (auto table = page->tableView.lock())
        table->detailCallBack = [weakSelf](const IndexPath& indexPath) {
            auto window = weakSelf.lock();
            if (!window)
                return;
            window->closeThen([window, indexPath] {
                if (window->pDetailCallBack)
                    window->pDetailCallBack(indexPath);
            });
        };
}

void MMProductListWindow::closeThen(const std::function<void()>& afterHiding)
{
    // The owner lets go of the window in hCallBack; it must last until the steps are done.
    auto keepAlive = sharedView();
    if (hCallBack)
        hCallBack();
    setHidden(true);
    if (afterHiding)
        afterHiding();
}

bool MMProductListWindow::accessibilityPerformEscape()
{
    closeThen({});
    return true;
}
