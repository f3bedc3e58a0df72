#include "app/Class/Alert/MMValidWindow.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"

std::shared_ptr<MMValidWindow> MMValidWindow::show(int wxtype, int phonetype, const std::string& mobile,
    const std::string& wxNick, CallBack callBack, bool isBindWX, bool isBindPhone, bool isDefaultPhone,
    bool isHiddenByValid, const std::string& orderNo)
{
    auto window = UIView::make<MMValidWindow>(UIScreen::main().bounds());
    window->wxtype = wxtype;
    window->phonetype = phonetype;
    window->mobile = mobile;
    window->wxNick = wxNick;
    window->callBack = std::move(callBack);
    window->isBindWX = isBindWX;
    window->isBindPhone = isBindPhone;
    window->isDefaultPhone = isDefaultPhone;
    window->isHiddenByValid = isHiddenByValid;
    window->orderNo = orderNo;
    window->channel = isDefaultPhone ? phoneChannel : weChatChannel;
    window->setHidden(false);
    return window;
}

MMValidWindow::MMValidWindow(const CGRect& frame)
    : UIWindow(frame)
{
    setWindowLevel(UIWindowLevelAlert);
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
}

void MMValidWindow::setTouchesEnabled(bool enabled)
{
    setUserInteractionEnabled(enabled);
    if (auto keyWindow = UIApplication::shared().keyWindow())
        keyWindow->setUserInteractionEnabled(enabled);
}

void MMValidWindow::enterCode(const std::string& code)
{
    setTouchesEnabled(false);
    if (callBack)
        callBack(*this, channel, code);
}

void MMValidWindow::endVerifying()
{
    setTouchesEnabled(true);
}

void MMValidWindow::setValidStatus(const std::string& text, const UIColor& color)
{
    validStatus = text;
    validStatusColor = color;
}

void MMValidWindow::touchesBegan(const UITouchSet&, const UIEvent*)
{
    setHidden(true);
}
