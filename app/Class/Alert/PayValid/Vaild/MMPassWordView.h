#pragma once

#include <memory>
#include <string>

#include "app/Class/Alert/PayValid/Vaild/MMPassWordDelete.h"
#include "platform/ui/UIKeyInput.h"
#include "platform/ui/UIView.h"

class CAShapeLayer;

// The six code boxes: a row of boxes that shows one dot per digit entered, with an underline
// under the filled boxes and the next one. The digits come from the verification window's keypad
// (insertText and deleteBackward), or from the keyboard while the boxes have the input focus; the
// boxes ask for a number pad and show no system keyboard. When the last box fills, an outline
// starts running round the boxes and the delegate gets the code; the owner stops the outline when
// the check is over. The boxes never empty themselves: after a failed check the user deletes.
//
// Only digits are taken (the number pad has nothing else; a desktop keyboard or pasted text may),
// and never more than passWordCount of them: a longer text fills the free boxes and the rest is
// dropped. The delegate is held weakly: it usually owns the boxes.
class MMPassWordView : public UIView, public UIKeyInput {
public:
    static constexpr const char* loadingAnimationKey = "loadingAnimation";
    // One run of the loading outline, and how many runs it makes at most.
    static constexpr double loadingRunSeconds = 1.5;
    static constexpr float loadingRepeatCount = 100;
    static constexpr double dotRadius = 5;
    static constexpr double cornerRadius = 5;

    explicit MMPassWordView(const CGRect& frame = CGRectZero);
    ~MMPassWordView() override;

    int passWordCount = 6;
    UIColor lineColor;
    CGFloat lineWidth = 1;
    UIColor fillColor;
    UIColor animationColor;
    // The running loading outline; empty while none runs.
    std::shared_ptr<CAShapeLayer> animationLayer;
    // Give up the input focus once the code is complete (unless the delegate says otherwise).
    bool isAutoHiddexKeyBoard = true;
    std::weak_ptr<MMPassWordDelete> delegate;
    UIKeyboardType keyboardType = UIKeyboardType::NumberPad;
    // The digits entered so far.
    const std::string& text() const { return text_; }

    // A new empty view on every call: no system keyboard comes up for the boxes.
    std::shared_ptr<UIView> inputView() const override;

    bool canBecomeFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // Always true, as the key-input answer of the boxes; whether digits were entered is text().
    bool hasText() const override { return true; }
    void insertText(const std::string& inserted) override;
    void deleteBackward() override;

    virtual void startLoading();
    virtual void stopLoading();

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void draw(CGContext& context, const CGRect& rect) override;

private:
    std::size_t digitCount() const;
    bool isComplete() const;
    // Asks the delegate whether to keep the focus, and gives it up unless told to keep it.
    void offerToGiveUpFocus();

    std::string text_;
};
