#pragma once

#include <memory>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"

class MMVideoReachargeViewController;

// The video-membership page's state and requests: the categories (asked for when the model is
// made), the chosen category, and the products of that category page by page.
class MMVideoReachargeViewModel : public std::enable_shared_from_this<MMVideoReachargeViewModel> {
public:
    static constexpr int pageSize = 10;

    // Makes the model and asks for the categories.
    static std::shared_ptr<MMVideoReachargeViewModel> create();

    std::weak_ptr<MMVideoReachargeViewController> vc;
    // The categories as the server sent them.
    rx::BehaviorRelay<JSON> categorys { JSON::null() };
    // The position of the chosen category.
    rx::BehaviorRelay<int> selectIndex { 0 };

    virtual ~MMVideoReachargeViewModel() = default;

    virtual void setup();
    virtual void openOrderForm(const JSON& row);
    virtual void setupRefresh();

    // POST /api/FilmMember/GetFmServerList; success starts the table's refresh.
    void loadCategories();
    void categoryDidChange(int index);
    // Asks for the ticket's page of the chosen category.
    void loadProducts(PagedListLoader::Ticket ticket);

private:
    void applyProducts(PagedListLoader::Ticket ticket, const JSON& reply);
    void productsDidFail(PagedListLoader::Ticket ticket, const std::string& message);
    void endRefreshing() const;

    enum class CategoriesState { loading, failed, loaded };

    rx::DisposeBag disposeBag_;
    PagedListLoader pages_;
    CategoriesState categoriesState_ = CategoriesState::loading;
};
