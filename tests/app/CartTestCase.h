#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Class/Buy/Car/Controller/MMCarViewController.h"
#include "app/Class/Buy/Car/Controller/MMCarViewModel.h"
#include "app/Class/Buy/Car/View/CartRowCell.h"
#include "app/Class/Buy/Car/View/MMCarFooterView.h"
#include "app/Class/Buy/Car/View/MMCarTableView.h"
#include "platform/foundation/JSON.h"
#include "tests/app/ProductActionsTestCase.h"

class UIButton;
class UILabel;

// The cart screen against a stub service: a canonical cart for server 10101 (three buyable goods,
// one buyable goods with a status, two goods that can no longer be bought), routes for its
// removal, check-out and count changes, a logged-in user, and readers of the rows and bars.
class CartTestCase : public ProductActionsTestCase {
protected:
    static constexpr const char* cartInfoPath = "/api/Order/GetUserCartInfo";
    static constexpr const char* removePath = "/api/Order/RemoveCartItems";
    static constexpr const char* checkOutPath = "/api/Order/ToCheckOut";
    static constexpr const char* changePath = "/api/Order/UpdateCommNumber";
    static constexpr const char* serverId = "10101";

    void SetUp() override;

    // A cart entry; an empty proportion picks the row kind without a scale.
    static JSON entry(const std::string& number, const JSON& price, int count, int limit,
        const std::string& statusInfo = "", const std::string& proportion = "1元=100金");
    // A: 15.5 × 2 (limit 5), B: 0.99 × 1 without a scale (limit 3), C: 12.5 × 3 (limit 9),
    // D: 8 × 1 with the status "库存不足".
    static JSON buyableEntries();
    // E and F, sold.
    static JSON unbuyableEntries();
    static JSON cart(const JSON& buyable, const JSON& unbuyable);
    // What the change route answers: {"cartCount", "choicenumber", "number"}.
    static JSON figures(int count, int limit);
    // The reply of a refused change: status -200006 with the figures.
    static JSON refusal(int count, int limit, const std::string& message = "超出可购买数量");

    // The cart pushed over a first screen "我要买", its first load answered.
    std::shared_ptr<MMCarViewController> openCart();
    // Taps as a user would and lets replies land.
    void tap(const std::shared_ptr<UIView>& view);
    void tap(const std::weak_ptr<UIButton>& button);
    void tap(const std::shared_ptr<UIButton>& button);
    // The visible row of the list, laid out.
    std::shared_ptr<CartRowCell> row(int index, int section = 0);
    void tapRow(int index, int section = 0);

    MMCarFooterView& bars() const { return *cartScreen->footerDView; }
    MMCarTableView& list() const { return *cartScreen->tableView; }
    std::vector<std::string> selection() const { return cartScreen->viewModel->selectData.value(); }
    static std::string text(const std::weak_ptr<UILabel>& label);
    static std::string title(const std::weak_ptr<UIButton>& button);
    // The numbers of the current buyable list with their counts, "A×2".
    std::vector<std::string> buyableCounts() const;

    JSON cartData = cart(buyableEntries(), unbuyableEntries());
    std::shared_ptr<MMCarViewController> cartScreen;
};
