#include "app/Class/Me/Release/MMReleaseEditView.h"

#include "platform/ui/UIScreen.h"

std::shared_ptr<MMReleaseEditView> MMReleaseEditView::show(const std::string& typeWord, const std::string& unit,
    const std::string& count, const std::string& perPieceAmount, const std::string& price, const std::string& focus)
{
    auto panel = UIView::make<MMReleaseEditView>(UIScreen::main().bounds());
    panel->typeWord = typeWord;
    panel->unit = unit;
    panel->count = count;
    panel->perPieceAmount = perPieceAmount;
    panel->price = price;
    panel->focus = focus;
    panel->setHidden(false);
    return panel;
}

MMReleaseEditView::MMReleaseEditView(const CGRect& frame)
    : UIWindow(frame)
{
    setWindowLevel(UIWindowLevelAlert);
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
}

std::string MMReleaseEditView::prompt() const
{
    return "请输入您要出售的" + typeWord + "数量";
}

std::string MMReleaseEditView::unitTitle() const
{
    return "单件数量(" + unit + ")";
}

MMReleaseEditView::Field MMReleaseEditView::focusedField() const
{
    if (focus == "1")
        return Field::perPieceAmount;
    if (focus == "2")
        return Field::price;
    return Field::count;
}

void MMReleaseEditView::close()
{
    // The closures may drop the last reference to the panel.
    const auto keepAlive = std::static_pointer_cast<MMReleaseEditView>(sharedView());
    setHidden(true);
    if (hcallBack)
        hcallBack();
}

void MMReleaseEditView::confirm()
{
    const auto keepAlive = std::static_pointer_cast<MMReleaseEditView>(sharedView());
    close();
    if (callBack)
        callBack(unit, count, perPieceAmount, price);
}

void MMReleaseEditView::touchesBegan(const UITouchSet&, const UIEvent*)
{
    close();
}
