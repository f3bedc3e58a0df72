#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/JSON.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/Variable.h"

class MMCarTableView;
class MMCarViewController;
class UIView;

// The cart's logic. It loads the cart of `serviceId` (GetUserCartInfo) into the list, keeps the
// footer's count, total and select-all state in step with the selection (the list's selectIndex,
// mirrored in selectData), removes the selected goods or all unbuyable goods (RemoveCartItems)
// and checks the selection out: one entry goes straight to the single-goods order form, several
// are handed to the server (ToCheckOut) and then to the multiple-goods order form.
//
// The first successful load selects every selectable entry; later loads keep the selection, less
// the entries the cart no longer holds as selectable. Only the latest load's reply counts.
class MMCarViewModel : public std::enable_shared_from_this<MMCarViewModel> {
public:
    virtual ~MMCarViewModel() = default;

    // Set when the screen's view loads.
    std::weak_ptr<MMCarViewController> vc;
    // The game server id: the screen's only input.
    rx::Variable<std::string> serviceId { std::string() };
    rx::Variable<std::vector<std::string>> selectData { std::vector<std::string>() };
    // The first entry of the reply's "serverlist".
    rx::Variable<JSON> selecetService { JSON::null() };
    // The number of selectable entries after the last load.
    int canSelectNumber = 0;
    // Set by the first successful load.
    bool isLoad = false;

    // Wires the screen's views and the observers; the screen's views must exist.
    virtual void setup();
    virtual void updateFooter();
    virtual void updateTotal();
    virtual void deleteSelected();
    virtual void clearUnbuyable();
    virtual void checkOut();
    virtual void openOrderForm();
    // Both select-all buttons: toggles on a later turn of the main queue.
    void allButtonClick();
    virtual void countSelectable();
    // Removes the goods numbered in `numbers` ("|"-separated); empties the selection afterwards
    // when asked.
    virtual void removeItems(const std::string& numbers, bool emptySelection);
    virtual void loadCart();
    virtual void buySelected();
    virtual void toggleSelectAll();

    void showServerTitle();
    void cartDidLoad(const JSON& data);
    void cartDidFail(const std::string& message);
    void afterCartLoad();
    void itemsDidRemove(bool emptySelection);

private:
    std::shared_ptr<MMCarTableView> table() const;
    std::shared_ptr<UIView> screenView() const;
    JSON buyableEntries() const;
    void toast(const std::string& text) const;

    unsigned loadGeneration_ = 0;
    rx::DisposeBag bag_;
};
