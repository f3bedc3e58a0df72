#pragma once

#include <functional>
#include <memory>

#include "platform/foundation/JSON.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

class MMProductListWindow;
class RefreshFooter;

// The side of a goods list that opens the goods-list image browser over its rows and answers it:
// keeps the browser window while it is open, forwards a pull past the last product to the list's
// load-more footer (or says there is nothing more), hands the list's rows to the browser whenever
// they change while it is open, and opens a product's detail when the browser asks.
class ProductImageBrowserHost : public std::enable_shared_from_this<ProductImageBrowserHost> {
public:
    struct List {
        // The rows the list shows now, and their later values.
        std::function<JSON()> rows;
        rx::Observable<JSON> rowChanges;
        // The list's load-more footer (its action loads the next page).
        std::function<std::shared_ptr<RefreshFooter>()> footer;
        // The browser's detail button of the product on that row.
        std::function<void(int row)> openDetail;
    };

    static constexpr const char* lastPictureText = "已经是最后一张了，上滑查看下个商品";
    static constexpr const char* openEventId = "KS630_Product_Menu_Show_Image";

    ~ProductImageBrowserHost();

    // Opens the browser over the list's rows at row `index` and logs the event.
    void open(int index, List list);
    // The open browser, until it closes.
    const std::shared_ptr<MMProductListWindow>& productImageAlert() const { return window_; }
    // The browser was pulled past its last product.
    void loadMore();

private:
    void close();

    List list_;
    std::shared_ptr<MMProductListWindow> window_;
    rx::Disposable rowsSubscription_;
};
