#pragma once

#include <functional>
#include <memory>

#include "app/Expand/MMBaseViewController.h"

class MMProductListImageTableView;
class MMProductListImageViewModel;
class UIButton;

// The page of the goods-list image browser: one product per screen, vertically; each product's
// pictures sideways. A close button sits at the top right; a load-more footer under the last
// product asks the host for more through lCallBack. `index` is the row shown first. From the
// interface file "MMProductListImageViewController" (its view holds the table).
class MMProductListImageViewController : public MMBaseViewController {
public:
    static constexpr const char* interfaceName = "MMProductListImageViewController";
    static void registerInterfaces();

    MMProductListImageViewController();

    std::function<void()> lCallBack;
    const std::shared_ptr<MMProductListImageViewModel> viewModel;
    std::shared_ptr<UIButton> closeButton;
    int index = 0;
    std::weak_ptr<MMProductListImageTableView> tableView;

    virtual void setupCloseButton();
    virtual void setupLoadMoreFooter();
    // The wait of the load-more footer ends (new rows came, or the host has none); the next pull
    // past the last product asks again.
    void endLoadingMore();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void scrollToStartRow();
};
