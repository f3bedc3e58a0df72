#include "app/Class/Alert/MMProductMenuWindow.h"

#include "app/Class/Alert/MMProductMenuViewController.h"
#include "platform/ui/UIScreen.h"

namespace {

bool offersAnyAction(const JSON& product)
{
    for (const char* key : { "isShowLike", "isShowFavorite", "isShowCart", "isShowPicture", "isShowBuy" })
        if (product[key].boolValue())
            return true;
    return false;
}

} // namespace

std::shared_ptr<MMProductMenuWindow> MMProductMenuWindow::show(const JSON& product, bool isAccountList, double top,
    double height)
{
    if (!offersAnyAction(product))
        return nullptr;
    auto window = UIView::make<MMProductMenuWindow>(UIScreen::main().bounds());
    window->product->setMenuFrame(isAccountList, top, height);
    window->product->setupButtons(product);
    return window;
}

void MMProductMenuWindow::registerInterfaces()
{
    MMProductMenuViewController::registerInterface();
}

MMProductMenuWindow::MMProductMenuWindow(const CGRect& frame)
    : UIWindow(frame)
{
}

void MMProductMenuWindow::didCreate()
{
    UIWindow::didCreate();
    setWindowLevel(UIWindowLevelAlert);
    setHidden(false);
    product = std::make_shared<MMProductMenuViewController>();
    setRootViewController(product);
    std::weak_ptr<MMProductMenuWindow> weakSelf = std::static_pointer_cast<MMProductMenuWindow>(sharedView());
    product->closeBack = [weakSelf] {
        if (auto self = weakSelf.lock())
            self->close();
    };
    product->callBack = [weakSelf](int action) {
        auto self = weakSelf.lock();
        if (!self)
            return;
        self->close();
        if (self->callBack)
            self->callBack(action);
    };
}

void MMProductMenuWindow::close()
{
    setHidden(true);
    runloop.stop();
}

bool MMProductMenuWindow::accessibilityPerformEscape()
{
    close();
    return true;
}
