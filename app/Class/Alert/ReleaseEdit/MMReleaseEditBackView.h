#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/rx/BehaviorRelay.h"
#include "platform/ui/UITextFieldDelegate.h"
#include "platform/ui/UIView.h"

class UIButton;
class UILabel;
class UITextField;

// The panel of the listing input window: a prompt, three fields — the quantity in one piece (in
// `unit`), the price of one piece in yuan and the number of pieces — the exchange rates both ways,
// and a keypad, the fields' only input. The keypad types into the focused field within its rules
// (the number of pieces takes no "." and at most 4 characters, the price one "." and at most 7,
// the quantity one "." and at most 10); done walks quantity → price → pieces and then accepts when
// every value is there and the pieces are at most 100. Built only by the interface file
// "MMReleaseEditBackView".
class MMReleaseEditBackView : public UIView, public UITextFieldDelegate {
public:
    static constexpr const char* interfaceName = "MMReleaseEditBackView";
    static void registerInterface();

    // Key tags: 10001 to 10009 type 1 to 9, 10010 types 0, 10011 hides the window, 10012 types ".".
    static constexpr int firstDigitKeyTag = 10001;
    static constexpr int zeroKeyTag = 10010;
    static constexpr int hideKeyTag = 10011;
    static constexpr int pointKeyTag = 10012;
    // The most pieces that can be published at once.
    static constexpr int kReleaseEditMaxCount = 100;

    explicit MMReleaseEditBackView(const CGRect& frame = CGRectZero);

    std::function<void()> closeCallBack;
    std::function<void()> doneCallBack;
    std::string unit;
    std::string type;
    rx::BehaviorRelay<std::string> price { "1" };
    rx::BehaviorRelay<std::string> spei { "1" };
    rx::BehaviorRelay<std::string> count { "1" };
    std::weak_ptr<UIButton> deleteButton;
    std::weak_ptr<UILabel> titleLabel;
    std::weak_ptr<UITextField> speiTextField;
    std::weak_ptr<UILabel> speiUnitLabel;
    std::weak_ptr<UIView> speiLine;
    std::weak_ptr<UITextField> priceTextField;
    std::weak_ptr<UIView> priceLinue;
    std::weak_ptr<UITextField> countTextField;
    std::weak_ptr<UIView> countLine;
    std::weak_ptr<UILabel> scaleSpeiyLabel;
    std::weak_ptr<UILabel> scaleMoneyLabel;

    // A key of the keypad (by its tag).
    void keyboardClick(const UIButton& key);
    // Removes the last character (never a part of one) of the focused field (the quantity's when
    // none is focused).
    void deleteButtonClick();
    void doneButtonClick();
    // Appends a key's text to the focused field's value within the field's rules.
    void insertText(const std::string& text);

    // The prompt of each field.
    std::string quantityPrompt() const { return "请输入您要出售的" + type + "数量"; }
    static constexpr const char* pricePrompt = "请输入您要出售的单件价格";
    static constexpr const char* countPrompt = "请输入您的发布数量";
    // Focuses a field (its underline and prompt show).
    void focus(const std::shared_ptr<UITextField>& field);

    // A field about to take the focus: only its underline shows, and its prompt.
    bool textFieldShouldBeginEditing(UITextField& field) override;
    // Typing on a keyboard (an input method's commits included) goes through the keypad's rules,
    // key by key, into the field typed into.
    bool textFieldShouldChangeCharactersInRange(UITextField& field, NSRange range, const std::string& text) override;

private:
    // A field with its value, underline, prompt and rules.
    struct Field {
        const rx::BehaviorRelay<std::string>* value;
        std::shared_ptr<UITextField> textField;
        std::shared_ptr<UIView> line;
        std::string prompt;
        std::size_t mostCharacters;
        bool takesPoint;
    };
    // Count, price and quantity, in the order a focused field is looked for.
    std::vector<Field> fields() const;
    // The focused field; none when none is.
    std::optional<Field> focusedField() const;
    // The field of a text field; none for another.
    std::optional<Field> fieldOf(const UITextField& textField) const;
    // Appends a key's text to a field's value within the field's rules.
    void append(const Field& field, const std::string& text);
    void removeLastCharacter(const Field& field);
    void setPrompt(const std::string& text);
};
