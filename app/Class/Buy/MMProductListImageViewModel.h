#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"

class MMProductListImageViewController;

// The model of the goods-list image browser. `products` (the host list's goods rows) drives the
// browser's table; a product's pictures are not in the list, so the first time its row is shown
// the model fetches the product's detail once and keeps its "imgList". The pictures are kept by
// commodity number, so they stay right when the host's list changes under the browser.
class MMProductListImageViewModel : public std::enable_shared_from_this<MMProductListImageViewModel> {
public:
    virtual ~MMProductListImageViewModel() = default;

    std::weak_ptr<MMProductListImageViewController> vc;
    rx::BehaviorRelay<JSON> products { JSON::null() };
    // Picture lists by commodity number (a product without one by "#" and its row).
    std::map<std::string, JSON> data;

    // Binds `products` to the page's table and answers its picture requests. Needs the page's
    // view and table.
    virtual void setup();
    // The pictures of the row's product, or JSON null while they are being fetched (asking starts
    // the fetch the first time).
    JSON imagesForRow(int row);
    // Fetches the row's product detail; the reply stores its "imgList" (an empty list when the
    // reply has none) and reloads the rows of that product.
    virtual void loadImages(int row);

    static std::string cacheKey(const JSON& product, int row);

private:
    void imagesDidLoad(const std::string& key, const JSON& images);
    // The detail requests in flight, so a row shown again meanwhile asks nothing more.
    std::set<std::string> loading_;
};
