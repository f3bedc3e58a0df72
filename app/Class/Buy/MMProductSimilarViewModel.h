#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/PagedListLoader.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/Variable.h"
#include "platform/ui/IndexPath.h"

class MMProductListWindow;
class MMProductSimilaViewController;
class MMTagsCollectionViewCell;
class ProductImageBrowserHost;
class UIView;

// The model of the similar-goods screen. It shows the reference row on the card, fetches the
// reference's option list, and lists goods of the same game, goods type, area and server priced
// like it that carry the options the user keeps selected on the card, page by page. Rows open
// their detail, a long press opens the menu (favourite, pictures) and a picture tap the image
// browser. Replies to a list that has been reloaded since are dropped.
class MMProductSimilarViewModel : public std::enable_shared_from_this<MMProductSimilarViewModel> {
public:
    static constexpr int pageSize = 20;

    MMProductSimilarViewModel();

    std::weak_ptr<MMProductSimilaViewController> vc;
    rx::BehaviorRelay<JSON> model { JSON::null() };
    rx::BehaviorRelay<JSON> data { JSON::null() };
    JSON optinList = JSON::null();
    rx::Variable<JSON> gameName { JSON::null() };
    rx::Variable<JSON> gameType { JSON::null() };
    rx::Variable<JSON> gameArea { JSON::null() };
    rx::Variable<JSON> gameService { JSON::null() };
    // The selected options, in the order chosen.
    std::vector<JSON> selectedFliter;

    // The page of the latest list request.
    int index() const { return pages_.page(); }
    // The open image browser, until it closes.
    std::shared_ptr<MMProductListWindow> productImageAlert() const;
    // The option string of the selected options: itemId "a" optionValue, joined by "-".
    static std::string optionString(const std::vector<JSON>& options);
    bool isOptionSelected(const JSON& option) const;

    // Wires the screen (`vc` and its table and card must exist).
    void setup();
    void showMenu(int row);
    void showImages(int row);
    void openDetail(const JSON& row);
    void setupRefresh();
    void favoriteRow(int index);
    void loadSimilarList(PagedListLoader::Ticket ticket);
    void loadItemInfo();

    void modelDidChange(const JSON& row);
    void layoutOptionTag(const std::shared_ptr<MMTagsCollectionViewCell>& cell, const IndexPath& indexPath);
    void toggleOption(const IndexPath& indexPath);
    void menuDidChoose(int choice, int row);
    void itemInfoDidLoad(const JSON& record);
    void similarListDidLoad(PagedListLoader::Ticket ticket, const JSON& reply);
    void similarListDidFail(PagedListLoader::Ticket ticket, const std::string& message);

private:
    std::shared_ptr<UIView> screenView() const;
    void showMessage(const std::string& text) const;
    void endRefreshing() const;
    void reloadTags() const;

    PagedListLoader pages_;
    std::shared_ptr<ProductImageBrowserHost> browser_;
};
