#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/UIView.h"

class UIButton;

// The content of the time-range window: a small panel (`backView`) of four buttons naming the
// preset periods. The first button shows the current period with a marker image after its title,
// the other three the remaining periods in list order. A tap on a button whose title is one of the
// periods reports its month offset and title. Built only by the interface file
// "MMMoneyListButtonView", 300 points high; the panel sits where the date-range panel shows its
// period button, so the choices open over it.
class MMMoneyListButtonView : public UIView {
public:
    static constexpr const char* interfaceName = "MMMoneyListButtonView";
    static void registerInterface();

    // Where the panel and its buttons sit, shared with the date-range panel's period button.
    static constexpr CGFloat panelLeft = 15;
    static constexpr CGFloat panelTop = 54;
    static constexpr CGFloat panelWidth = 80;
    static constexpr CGFloat buttonHeight = 30;

    explicit MMMoneyListButtonView(const CGRect& frame = CGRectZero);

    std::function<void(int offset, const std::string& title)> callBack;
    // The periods in list order, and their month offsets (-36 marks the history range).
    const std::array<std::string, 4> dates { "一个月", "三个月", "半年内", "半年前" };
    const std::array<int, 4> tags { -1, -3, -6, -36 };
    std::weak_ptr<UIView> backView;
    std::weak_ptr<UIButton> b1;
    std::weak_ptr<UIButton> b3;
    std::weak_ptr<UIButton> b2;
    std::weak_ptr<UIButton> b4;

    // The image of b1 to the right of its title.
    virtual void layoutFirstButton();
    // b1 shows `title` with the marker, b2 to b4 the other periods; a title that is not one of the
    // periods changes nothing.
    virtual void setCurrentTitle(const std::string& title);
    // A tap on one of the four buttons.
    void click(UIButton& sender);
};
