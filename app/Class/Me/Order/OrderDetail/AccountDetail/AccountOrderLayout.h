#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/Geometry.h"

class NSLayoutConstraint;
class ScrollContentView;
class UIButton;
class UILabel;
class UIScrollView;
class UIView;

// The layout the pages of the game-account order centre share: a grey page scrolling white
// panels, the four steps of an account trade, the order's facts, the customer-service line and
// panels of text under a caption.

inline constexpr CGFloat kAccountPanelSpacing = 10;

// The page's root view with a scroll view filling it and the content inside at the screen's
// width (`contentWidth`).
struct ScrollingPage {
    std::shared_ptr<UIView> root;
    std::shared_ptr<UIScrollView> scrollView;
    std::shared_ptr<ScrollContentView> content;
    std::shared_ptr<NSLayoutConstraint> contentWidth;
};
ScrollingPage makeScrollingPage();
// Ends the content under its last panel, so the content takes its height.
void closeScrollingPage(const ScrollingPage& page, const std::shared_ptr<UIView>& last);

// One step of the trade: its numbered circle (30 points, rounded by the page), the line leading
// to it from the step before (none for the first) and its caption.
struct TradeStep {
    std::shared_ptr<UILabel> circle;
    std::shared_ptr<UIView> line;
    std::shared_ptr<UILabel> caption;
};
inline constexpr std::array<const char*, 4> kTradeStepCaptions { "买家付款", "资料验证", "账号交易", "交易完成" };
struct TradeSteps {
    std::shared_ptr<UIView> panel;
    std::array<TradeStep, 4> steps;
};
// A white panel at the content's top with the four steps, the first `litSteps` of them lit.
TradeSteps addTradeSteps(UIView& content, int litSteps);
// A lit step is theme blue with a white digit; an unlit one grey 229 with a medium grey digit and
// caption.
void setStepLit(const std::weak_ptr<UILabel>& circle, const std::weak_ptr<UIView>& line,
    const std::weak_ptr<UILabel>& caption, bool lit);

// The order's facts: a panel of rows, the goods title as a button that opens the goods.
struct OrderFacts {
    std::shared_ptr<UIView> panel;
    std::shared_ptr<UILabel> orderNo;
    std::shared_ptr<UILabel> area;
    std::shared_ptr<UIButton> title;
    std::shared_ptr<UILabel> money;
    std::shared_ptr<UILabel> other;
};
// Without `above`, the caller places the panel's top itself.
OrderFacts addOrderFacts(UIView& content, const std::shared_ptr<UIView>& above);

// The agent who handles the trade and the button that copies the agent's QQ number.
struct CustomerService {
    std::shared_ptr<UIView> panel;
    std::shared_ptr<UILabel> line;
    std::shared_ptr<UIButton> copyButton;
};
CustomerService addCustomerService(UIView& content, const std::shared_ptr<UIView>& above);

// A white panel with a grey caption and a text of any number of lines under it.
struct TextPanel {
    std::shared_ptr<UIView> panel;
    std::shared_ptr<UILabel> text;
};
TextPanel addTextPanel(UIView& content, const std::string& caption, const std::shared_ptr<UIView>& above);

// A small bordered button in the theme blue.
std::shared_ptr<UIButton> makeOutlineButton(const std::string& title);
