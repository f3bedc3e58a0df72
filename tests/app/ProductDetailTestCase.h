#pragma once

#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "tests/app/ProductActionsTestCase.h"

class UIButton;
class UIViewController;

// The headless app for the product detail screens: a canonical product record answered by the
// stub server, a screen pushed over a first one (so going back can be seen), and readers of what
// the user sees.
class ProductDetailTestCase : public ProductActionsTestCase {
protected:
    static constexpr const char* unfavoritePath = "/api/AppMyFavorite/DelMyFavorite";

    void SetUp() override;

    // A buyable goods record numbered `number`: gallery layout with three pictures, two areas, a
    // description, two seller-credit icons, two guarantees, a points price and 3 items in the cart.
    static JSON goodsRecord(const std::string& number = "CN7");

    // Pushes `screen` over a first screen titled "我要买" and waits for its first record request to
    // be answered.
    void openDetail(const std::shared_ptr<UIViewController>& screen);
    // Taps the button as a user would and lets replies land.
    void tapButton(const std::shared_ptr<UIButton>& button);
    // The record requests so far, by their "commodityNo".
    std::vector<std::string> requestedNumbers() const;
    // The in-app web page on top, if it is one.
    std::string webPagePath() const;
    // Logs in through the login screen on top: true when one was there.
    bool logInOnLoginScreen();
    // Leaves the login screen on top without logging in.
    bool leaveLoginScreen();
};
