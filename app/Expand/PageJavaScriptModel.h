#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Expand/PageJavaScriptDelegate.h"
#include "platform/web/JSExport.h"

class JSContext;
class MMReleaseEditView;
class MMSellH5ViewController;

// The bridge object the in-app web page puts into every page it loads, under the global name
// "WebViewJavascriptBridge": the page calls showEditKeyBoard, showVailAlert and showMessage on it
// and gets its answers through its own global functions call_app_param and callBackResult.
//
// The page's calls reach it on the main queue; the windows they open are opened on a later turn
// of the main queue, never inside the engine's call. The script context keeps it alive; it holds
// the page and the context weakly.
class PageJavaScriptModel : public JSExport, public PageJavaScriptDelegate,
                            public std::enable_shared_from_this<PageJavaScriptModel> {
public:
    static std::shared_ptr<PageJavaScriptModel> create(const std::shared_ptr<MMSellH5ViewController>& controller,
        const std::shared_ptr<JSContext>& context);
    PageJavaScriptModel();

    std::weak_ptr<MMSellH5ViewController> controller;
    std::weak_ptr<JSContext> jsContext;
    // The listing input panel while it is open.
    std::shared_ptr<MMReleaseEditView> edit;

    void showEditKeyBoard() override;
    void showVailAlert() override;
    void showMessage() override;

private:
    // Opens the panel with the texts of the first five arguments and the last one (the focus).
    void openEditPanel(const std::vector<std::string>& texts);
};
