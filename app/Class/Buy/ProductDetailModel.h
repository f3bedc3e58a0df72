#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "app/Class/Buy/ProductRecord.h"
#include "app/Class/Buy/ProductRightMenu.h"
#include "platform/foundation/JSON.h"
#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/Variable.h"
#include "platform/ui/UIButton.h"

class MMProductImageListWindow;
class MMProductXYWindow;
class ProductDetailScreen;
class UIView;

// What the goods and the game-account detail view models share: the goods number and its record,
// the record's fetch, the buying state the record decides, the cart, buying through the order
// form, the guarantee notes, the image browser and the navigation-bar menu. Each view model wires
// its own screen and renders the record into it.
//
// Actions that need the record (cart, add to cart, buy) are refused with
// "获取商品信息失败" until a record has arrived, rather than sending empty numbers.
class ProductDetailModel : public std::enable_shared_from_this<ProductDetailModel> {
public:
    static constexpr const char* noRecordText = "获取商品信息失败";
    static constexpr const char* loginRefusedText = "请登录";

    // The game-account detail buys through the account order form and goes back to buying at the
    // root of the stack; the goods detail uses the single-goods order form and goes one screen back.
    explicit ProductDetailModel(bool isGameAccount);
    virtual ~ProductDetailModel() = default;

    // The goods number of the screen; set by the opener, replaced by a successor number.
    rx::Variable<std::string> commodityNo { std::string() };
    // The product record, replaced whole by every successful fetch; JSON null until the first.
    rx::Variable<JSON> productInfo { JSON::null() };
    // The open guarantee notes and image browser, kept until they close.
    std::shared_ptr<MMProductXYWindow> xyWindow;
    std::shared_ptr<MMProductImageListWindow> imageList;

    // Fetches the record of the current number with the "请稍等..." HUD. Only the latest fetch's
    // reply counts: a reply for a record the screen no longer asks for is dropped. A failure shows
    // the empty state and toasts the message; the record kept stays.
    void loadCommodityInfo();
    // The cart of the record's server, after a login when needed.
    void openCart();
    // The order form of the record's goods, after a login when needed (the record is then fetched
    // again).
    void buyNow();
    // The guarantee notes of the record, when it has any.
    void showCreditNotes();
    // The record's pictures, full screen from the first; nothing without pictures.
    void showImageBrowser();
    // The navigation-bar menu, which waits until it closes.
    void showRightMenu();
    void handleRightMenuChoice(int index);
    // Renders a new record into the screen.
    virtual void bindProductInfo() = 0;

protected:
    virtual std::shared_ptr<ProductDetailScreen> detailScreen() const = 0;
    // The order form page of the record's goods.
    std::string orderFormPath(const JSON& record) const;
    // The menu's "我要买".
    virtual void backToBuying();
    // Wires what both screens have: the menu button and the rendering of every new record.
    void bindMenuAndRecord();
    // A fetched record: hides the empty state and takes the record (which renders it).
    virtual void recordDidLoad(const JSON& record);

    // The buying state of the record: buyable leaves the bottom bar; a successor number is loaded
    // instead (while the chain of successors allows); else the banner shows the record's status.
    void showAvailability(const JSON& record);
    // False, with the toast "获取商品信息失败", while no record has arrived.
    bool requireRecord() const;
    std::shared_ptr<UIView> screenView() const;
    void toast(const std::string& text) const;

private:
    ProductRightMenuActions rightMenuActions();

    const bool isGameAccount_;
    unsigned loadGeneration_ = 0;
    ProductSuccessorChain successors_;
};

// Runs `action` on the view model for every tap of the button, while the view model exists (the
// subscription lives in the app-wide bag).
template <class Model>
void bindTap(const std::shared_ptr<UIButton>& button, const std::weak_ptr<Model>& model,
    std::type_identity_t<void (*)(Model&)> action)
{
    if (!button)
        return;
    rx::appSubscriptionBag().insert(
        button->tap().subscribeWeak(model, [action](Model& owner, const rx::Unit&) { action(owner); }));
}
