#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Class/Alert/ProductPanelWindow.h"
#include "platform/foundation/JSON.h"

class MMProductAreaView;

// The areas a goods item is traded in, one per row under a title, in a dimmed pop-up whose panel is
// as tall as the screen is wide. It returns no choice: it only closes (cancel or a touch beside
// the panel), then calls callBack.
class MMProductAreaWindow : public ProductPanelWindow {
public:
    static void registerInterfaces();

    // Shows the areas of `areas` (the bracketed text "【A】【B】") under `title`. The caller keeps
    // the returned window until callBack.
    static std::shared_ptr<MMProductAreaWindow> show(const JSON& areas, const std::string& title,
        std::function<void()> callBack);

    // The rows of a bracketed area text: "】【" separates two names, the outer brackets go, and a
    // "-" also separates (empty pieces stay rows), so "【A】【B】" gives A and B and "" one empty
    // row.
    static std::vector<std::string> areaNames(const std::string& text);

    explicit MMProductAreaWindow(const CGRect& frame);

    std::shared_ptr<MMProductAreaView> areaView;

    void didCreate() override;
    virtual void setupAreaView();

protected:
    std::shared_ptr<ProductPanelView> panelView() const override;
};
