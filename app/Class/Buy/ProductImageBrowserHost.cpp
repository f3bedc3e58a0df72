#include "app/Class/Buy/ProductImageBrowserHost.h"

#include "app/Class/Buy/MMProductListImageViewController.h"
#include "app/Class/Buy/MMProductListImageViewModel.h"
#include "app/Class/Buy/MMProductListWindow.h"
#include "app/Expand/AnalyticsHelpers.h"
#include "app/Expand/HUDHelpers.h"
#include "platform/ui/RefreshFooter.h"

ProductImageBrowserHost::~ProductImageBrowserHost()
{
    rowsSubscription_.dispose();
}

void ProductImageBrowserHost::open(int index, List list)
{
    rowsSubscription_.dispose();
    list_ = std::move(list);
    window_ = MMProductListWindow::show(list_.rows ? list_.rows() : JSON::null(), index);
    std::weak_ptr<ProductImageBrowserHost> weakSelf = weak_from_this();
    window_->lCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->loadMore();
    };
    window_->hCallBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->close();
    };
    window_->pDetailCallBack = [weakSelf](const IndexPath& indexPath) {
        auto self = weakSelf.lock();
        if (self && self->list_.openDetail)
            self->list_.openDetail(indexPath.row);
    };
    // A page that arrives while the browser is open reaches it at once.
    std::weak_ptr<MMProductListWindow> weakWindow = window_;
    rowsSubscription_ = list_.rowChanges.skip(1).subscribe([weakWindow](const JSON& rows) {
        if (auto window = weakWindow.lock())
            window->productVc()->viewModel->products.accept(rows);
    });
    trackEvent(openEventId);
}

void ProductImageBrowserHost::loadMore()
{
    if (!window_)
        return;
    auto footer = list_.footer ? list_.footer() : nullptr;
    if (!footer || footer->isNoMoreData()) {
        showMessage(*window_, lastPictureText, 1.0);
        window_->productVc()->endLoadingMore();
        return;
    }
    footer->beginRefreshing();
    window_->productVc()->viewModel->products.accept(list_.rows ? list_.rows() : JSON::null());
}

void ProductImageBrowserHost::close()
{
    rowsSubscription_.dispose();
    window_.reset();
}
