#pragma once

#include <memory>

#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UITextFieldDelegate.h"

class UITextField;

// The price range of the filter panel: a low and a high amount field that accept only well-formed
// amounts. Built by the interface file "MMProductFliterInputCollectionViewCell", which makes the
// cell the delegate of both fields.
class MMProductFliterInputCollectionViewCell : public UICollectionViewCell, public UITextFieldDelegate {
public:
    explicit MMProductFliterInputCollectionViewCell(const CGRect& frame = CGRectZero);

    std::weak_ptr<UITextField> lowTextField;
    std::weak_ptr<UITextField> highTextField;

    void awakeFromNib() override;
    bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                const std::string& replacement) override;

    static constexpr const char* interfaceName = "MMProductFliterInputCollectionViewCell";
    static void registerInterface();
};
