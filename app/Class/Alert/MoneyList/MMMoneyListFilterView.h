#pragma once

#include <functional>
#include <memory>

#include "platform/ui/UIView.h"

class UIButton;
class UIDatePicker;

// The panel of the date-range window, 300 points high: a bar with "取消" and "确定", a row with
// the preset-period button (`moneyButton`, its image after its title) and the start and end days
// (each a button over an underline), and one date picker that edits whichever end is selected.
// The end being edited is the one whose button is disabled; while neither is, the picker edits the
// end day. Built only by the interface file "MMMoneyListFilterView"; the window wires the closures.
class MMMoneyListFilterView : public UIView {
public:
    static constexpr const char* interfaceName = "MMMoneyListFilterView";
    static void registerInterface();
    static constexpr CGFloat height = 300;

    explicit MMMoneyListFilterView(const CGRect& frame = CGRectZero);

    // A preset was chosen: its month offset.
    std::function<void(int offset)> callBack;
    std::function<void()> cancel;
    std::function<void()> submit;
    std::weak_ptr<UIButton> endButton;
    std::weak_ptr<UIView> endLine;
    std::weak_ptr<UIButton> startButton;
    std::weak_ptr<UIView> startLine;
    std::weak_ptr<UIButton> moneyButton;
    std::weak_ptr<UIDatePicker> dataPicker;

    // The image of moneyButton to the right of its title.
    void layoutMoneyButton();

    // Actions of the interface file.
    // The start or the end button: that end becomes the one the picker edits.
    void timeClick(UIButton& sender);
    // The period button: the preset choices open over it and wait for an answer.
    void chooseClick(UIButton& sender);
    void submitClick();
    void cancelClick();
};
