/*
 * Drives the video-membership page. It loads the categories first, then pages of products for the
 * chosen category, and writes the results into the strip and table through the weak `vc` link. The
 * category reply flows into the strip's `data` through a binding. Both a category's arrival and a
 * changed strip selection reload the table through its refresh header. Each product request
 * carries a PagedListLoader ticket, and a reply whose ticket pages_ no longer accepts is dropped.
 * Tapping a product opens its order form with the product number.
 */
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewModel.h"

#include "app/Class/Buy/SessionRequests.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/FillInfo/MMVideoFillInfoViewModel.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoCategoryScrollView.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoReachargeViewController.h"
#include "app/Class/Home/ReaCenter/VideoRecharge/Recharge/MMVideoTableView.h"
#include "app/Class/Root/Endpoints.h"
#include "app/Expand/HUDHelpers.h"
#include "app/Expand/PagedListRefresh.h"
#include "app/Expand/RefreshReload.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

std::shared_ptr<MMVideoReachargeViewModel> MMVideoReachargeViewModel::create()
{
    auto model = std::make_shared<MMVideoReachargeViewModel>();
    // Sent before any controller is attached. vc is still empty here, so no loading indicator
    // appears for this first request.
    model->loadCategories();
    return model;
}

void MMVideoReachargeViewModel::loadCategories()
{
    auto page = vc.lock();
    if (page)
        showLoading(*page->view(), kWaitingText);
    // loadProducts reads this state to decide whether to ask for the categories again.
    categoriesState_ = CategoriesState::loading;
    std::weak_ptr<MMVideoReachargeViewModel> self = weak_from_this();
    postWithSession(
        apiFilmMemberGetFmServerList(), {},
        [self](const JSON& categories, const std::string&) {
            auto model = self.lock();
            if (!model)
                return;
            model->categoriesState_ = CategoriesState::loaded;
            auto shown = model->vc.lock();
            if (shown)
                hideLoading(*shown->view());
            // Through the binding made in setup, the strip receives this list and rebuilds its
            // buttons.
            model->categorys.accept(categories);
            // The refresh starts only when the page and its table exist. The header's block then
            // calls loadProducts with a fresh reload ticket.
            if (auto header = shown && shown->tableView ? shown->tableView->refreshHeader() : nullptr)
                reloadThroughHeader(header, [self] {
                    if (auto again = self.lock())
                        again->loadProducts(again->pages_.beginReload());
                });
        },
        [self](const Error&, const std::string& message) {
            auto model = self.lock();
            if (!model)
                return;
            // Marking the failure lets the next refresh, which finds no categories, ask for them
            // again.
            model->categoriesState_ = CategoriesState::failed;
            if (auto shown = model->vc.lock()) {
                hideLoading(*shown->view());
                showMessage(*shown->view(), message);
            }
        });
}

void MMVideoReachargeViewModel::setup()
{
    setupRefresh();
    auto page = vc.lock();
    // Without the page or either view, nothing is bound; setupRefresh has already run by then.
    if (!page || !page->scrollView || !page->tableView)
        return;
    auto self = weak_from_this();
    disposeBag_.insert(categorys.bind(page->scrollView->data));
    // skip(1) drops the strip's initial 0, so only a tap changes the category.
    disposeBag_.insert(page->scrollView->selectIndex.skip(1).subscribeWeak(self,
        [](MMVideoReachargeViewModel& model, int index) { model.categoryDidChange(index); }));
    disposeBag_.insert(page->tableView->selectSingle.subscribeWeak(self,
        [](MMVideoReachargeViewModel& model, const JSON& row) { model.openOrderForm(row); }));
}

void MMVideoReachargeViewModel::setupRefresh()
{
    auto page = vc.lock();
    if (page && page->tableView)
        installPagedRefresh(*page->tableView, weak_from_this(), &MMVideoReachargeViewModel::pages_,
            &MMVideoReachargeViewModel::loadProducts);
}

void MMVideoReachargeViewModel::categoryDidChange(int index)
{
    // loadProducts reads the model's own selectIndex, not the strip's, to pick the category id.
    selectIndex.accept(index);
    auto page = vc.lock();
    if (!page || !page->tableView)
        return;
    // A reply still on its way is of the previous category and is dropped.
    std::weak_ptr<MMVideoReachargeViewModel> self = weak_from_this();
    reloadThroughHeader(page->tableView->refreshHeader(), [self] {
        if (auto model = self.lock())
            model->loadProducts(model->pages_.beginReload());
    });
}

void MMVideoReachargeViewModel::loadProducts(PagedListLoader::Ticket ticket)
{
    const JSON& categories = categorys.value();
    if (!categories.isArray() || categories.count() == 0) {
        // Nothing to ask for yet: the refresh ends, and the categories' arrival starts it again. A
        // category list that failed is asked for again, else the page would stay empty for good.
        pages_.finish(ticket);
        endRefreshing();
        if (categoriesState_ == CategoriesState::failed)
            loadCategories();
        return;
    }
    // Example: with the second category chosen (selectIndex 1), serverid is categories[1]["id"].
    // pageIndex comes from the ticket, with pageSize 10.
    const RequestParameters parameters {
        { "serverid", categories[selectIndex.value()]["id"].stringValue() },
        { "pageIndex", ticket.page },
        { "pageSize", pageSize },
    };
    std::weak_ptr<MMVideoReachargeViewModel> self = weak_from_this();
    postWithSession(
        apiFilmMemberGetFmCommodityList(), parameters,
        [self, ticket](const JSON& reply, const std::string&) {
            if (auto model = self.lock())
                model->applyProducts(ticket, reply);
        },
        [self, ticket](const Error&, const std::string& message) {
            if (auto model = self.lock())
                model->productsDidFail(ticket, message);
        });
}

void MMVideoReachargeViewModel::applyProducts(PagedListLoader::Ticket ticket, const JSON& reply)
{
    // An out-of-date ticket stops here, before the refresh controls or rows change.
    if (!pages_.finish(ticket))
        return;
    endRefreshing();
    auto page = vc.lock();
    if (!page || !page->tableView)
        return;
    auto table = page->tableView;
    // pageCount is the reply's total number of pages.
    const int pageCount = static_cast<int>(reply["pageCount"].intValue());
    // accept combines the current rows with the reply's "list" according to the ticket, and uses
    // pageCount to tell whether this was the last page. An empty result leaves the table as it is.
    const auto result = pages_.accept(ticket, table->data.value(), reply["list"], pageCount);
    if (!result)
        return;
    // The picture prefix is stored before `data` changes, because the reload that `data.accept`
    // triggers builds cells with it.
    table->baseUrl = reply["imgprefix"].stringValue();
    table->data.accept(result->rows);
    // The footer is reset whenever more pages remain, so it can load again after an earlier last
    // page.
    if (auto footer = table->refreshFooter()) {
        if (result->noMoreData)
            footer->endRefreshingWithNoMoreData();
        else
            footer->resetNoMoreData();
    }
}

void MMVideoReachargeViewModel::productsDidFail(PagedListLoader::Ticket ticket, const std::string& message)
{
    if (!pages_.finish(ticket))
        return;
    // The ticket is closed first, then its failure is recorded in pages_; a stale ticket's failure
    // is ignored like a stale reply.
    pages_.fail(ticket);
    endRefreshing();
    if (auto page = vc.lock())
        showMessage(*page->view(), message);
}

void MMVideoReachargeViewModel::endRefreshing() const
{
    auto page = vc.lock();
    if (page && page->tableView)
        endPagedRefreshing(*page->tableView);
}

void MMVideoReachargeViewModel::openOrderForm(const JSON& row)
{
    auto page = vc.lock();
    if (!page)
        return;
    auto form = std::make_shared<MMVideoFillInfoViewController>();
    // The product number is put into the form's model before the form is shown.
    form->viewModel->commodityNo.accept(row["commodityNo"].stringValue());
    page->show(form, nullptr);
}
