#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"

class MMProductListViewModel;

// The goods list's work beyond its query and paging: adverts, retail rows, what a row does when
// tapped, long-pressed or its picture tapped, the goods-type and area pickers and the
// navigation-bar menu. The view model passes these on to the handler the app installed with
// setFactory() (each list gets its own, holding the view model weakly); without one they do
// nothing, so the list works on its own and those features plug into it.
class MMProductListActions {
public:
    using Factory = std::function<std::shared_ptr<MMProductListActions>(const std::shared_ptr<MMProductListViewModel>&)>;

    virtual ~MMProductListActions() = default;

    virtual void loadAdvertisements() {}
    virtual void loadRetailTop() {}
    virtual void openProduct(const JSON& /*row*/) {}
    virtual void buyRetail(const JSON& /*row*/) {}
    virtual void showProductMenu(int /*index*/) {}
    virtual void showProductImages(int /*index*/) {}
    virtual void showType() {}
    virtual void showArea() {}
    virtual void showRightMenu() {}

    // Installs the handler maker used by every list made afterwards (an empty one removes it).
    static void setFactory(Factory factory);
    // A handler for the view model: the installed factory's, else one that does nothing.
    static std::shared_ptr<MMProductListActions> make(const std::shared_ptr<MMProductListViewModel>& viewModel);
};
