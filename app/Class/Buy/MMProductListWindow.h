#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/UIWindow.h"

class MMProductListImageViewController;

// The black full-screen window in which a goods list is browsed by its pictures, over the tab and
// navigation bars. It hosts the browser page and reports to the list that opened it: the browser
// closed (hCallBack), more products are wanted (lCallBack), a product's detail is wanted
// (pDetailCallBack, after hCallBack and after the window has hidden). The opener keeps the window
// and drops it in hCallBack; it may hand newer rows to productVc()->viewModel->products.
class MMProductListWindow : public UIWindow {
public:
    // Shows the rows (a JSON array of goods rows) starting at row `index`.
    static std::shared_ptr<MMProductListWindow> show(const JSON& products, int index);
    static void registerInterfaces();

    explicit MMProductListWindow(const CGRect& frame);

    std::function<void()> hCallBack;
    std::function<void()> lCallBack;
    std::function<void(const IndexPath& indexPath)> pDetailCallBack;
    // The hosted browser page, made on first use.
    std::shared_ptr<MMProductListImageViewController> productVc();

    void didCreate() override;
    // The back key is the browser's close button.
    bool accessibilityPerformEscape() override;
    virtual void layoutProductVc();
    virtual void bindProductVc();

private:
    void closeThen(const std::function<void()>& afterHiding);

    std::shared_ptr<MMProductListImageViewController> productVc_;
};
