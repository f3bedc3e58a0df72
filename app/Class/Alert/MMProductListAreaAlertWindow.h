#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/JSON.h"
#include "platform/ui/UIWindow.h"

class MMProductListAreaAlertView;
class NSLayoutConstraint;
class UIButton;

// The app-wide picker of an area and then a server of a game. It lists the areas first; tapping an
// area loads that area's servers and switches to them; tapping a server closes the window and
// reports. A touch outside the list closes it too and reports the state at that moment.
// show() returns at once; the caller keeps the window until callBack runs. The answer is
// (false, area, server, server rows): the first value is always false.
class MMProductListAreaAlertWindow : public UIWindow {
public:
    using CallBack = std::function<void(bool, const JSON& area, const JSON& server, const JSON& serverRows)>;
    enum class List { areas, servers };

    static std::shared_ptr<MMProductListAreaAlertWindow> show(CallBack callBack, const std::string& isAllServer,
        const JSON& areaData, const JSON& serviceData, const JSON& defaultAreaModel,
        const JSON& defaultServiceModel, bool isCard, bool isShowService);

    // The interface files of its content and rows.
    static void registerInterfaces();

    explicit MMProductListAreaAlertWindow(const CGRect& frame);

    CallBack callBack;
    std::shared_ptr<MMProductListAreaAlertView> backView;
    bool isCard = false;
    std::string isAllServer;
    JSON areaData = JSON::null();
    JSON serviceData = JSON::null();
    JSON defaultAreaModel = JSON::null();
    JSON defaultServiceModel = JSON::null();

    virtual void bindBackView();
    // A row of the list on show was tapped (null: the marked row).
    virtual void rowDidSelect(const JSON& row);
    virtual void buttonClickWithButton(const UIButton& button);
    virtual void showList(const JSON& rows, const JSON& defaultModel, List list);
    virtual void loadBackView();
    // POST /api/Commodity/getServerList {"areaId": the current area's "id", "isAllServer"}.
    virtual void loadServerList();

    // Which list is on show.
    List currentList() const;

    void didCreate() override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    // The back key closes it as a touch outside the list does.
    bool accessibilityPerformEscape() override;

private:
    void report();
    CGFloat listHeight(const JSON& rows) const;

    std::shared_ptr<NSLayoutConstraint> backViewTop_;
};
