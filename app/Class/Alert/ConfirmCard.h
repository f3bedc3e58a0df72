#pragma once

#include <memory>

class UIButton;
class UILabel;
class UIView;

// The parts of the app's confirm cards: a message above a horizontal line, and under it a cancel
// button and a done button parted by a vertical line, 45 points high. The message fills the space
// above the buttons, so a card without a height of its own takes the message's height.
struct ConfirmCardParts {
    std::shared_ptr<UILabel> message;
    std::shared_ptr<UIView> line;
    std::shared_ptr<UIView> buttonLine;
    std::shared_ptr<UIButton> cancel;
    std::shared_ptr<UIButton> done;
};

// Adds the parts to the card and lays them out.
ConfirmCardParts addConfirmCardParts(UIView& card);
