/*
 * Keeps the listing sheet's three values in relays and changes them only through the keypad's
 * rules. Every key and every keyboard commit ends in append or removeLastCharacter on a Field that
 * fields() builds fresh from the weak outlets. textFieldShouldBeginEditing moves the underline and
 * prompt. doneButtonClick walks the focus through the fields, then checks all values before
 * doneCallBack.
 */
#include "app/Class/Alert/ReleaseEdit/MMReleaseEditBackView.h"

#include <cstdlib>

#include "app/Expand/HUDHelpers.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

namespace {

// Whether the text is a whole number no greater than `most` (ASCII digits only).
bool isCountWithin(const std::string& text, int most)
{
    // More than nine digits are refused before atoi, which keeps the number within int. For
    // example, with most 100, "100" passes, while "101", "" and "1.5" do not.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::atoi(text.c_str()) <= most;
}

} // namespace

MMReleaseEditBackView::MMReleaseEditBackView(const CGRect& frame)
    : UIView(frame)
{
}

std::vector<MMReleaseEditBackView::Field> MMReleaseEditBackView::fields() const
{
    return {
        { &count, countTextField.lock(), countLine.lock(), countPrompt, 4, false },
        { &price, priceTextField.lock(), priceLinue.lock(), pricePrompt, 7, true },
        { &spei, speiTextField.lock(), speiLine.lock(), quantityPrompt(), 10, true },
    };
}

std::optional<MMReleaseEditBackView::Field> MMReleaseEditBackView::focusedField() const
{
    for (const auto& field : fields())
        if (field.textField && field.textField->isFirstResponder())
            return field;
    return std::nullopt;
}

void MMReleaseEditBackView::setPrompt(const std::string& text)
{
    if (auto label = titleLabel.lock())
        label->setText(text);
}

void MMReleaseEditBackView::keyboardClick(const UIButton& key)
{
    const int tag = key.tag();
    if (tag == hideKeyTag) {
        if (closeCallBack)
            closeCallBack();
        return;
    }
    if (tag == pointKeyTag)
        insertText(".");
    else if (tag == zeroKeyTag)
        insertText("0");
    else
        insertText(std::to_string(tag - 10000));
}

std::optional<MMReleaseEditBackView::Field> MMReleaseEditBackView::fieldOf(const UITextField& textField) const
{
    for (const auto& field : fields())
        if (field.textField.get() == &textField)
            return field;
    return std::nullopt;
}

void MMReleaseEditBackView::insertText(const std::string& text)
{
    if (const auto field = focusedField())
        append(*field, text);
}

void MMReleaseEditBackView::append(const Field& field, const std::string& text)
{
    const std::string value = field.value->value();
    // A "." goes only into a field that takes one and has none yet; with value "12.5" a second "."
    // is dropped.
    if (text == "." && (!field.takesPoint || value.find('.') != std::string::npos))
        return;
    // Length is counted in UTF-16 units. A field at its limit takes nothing more: the number of
    // pieces stops at 4 characters, as in "1000".
    if (Text::utf16Length(value) >= field.mostCharacters)
        return;
    field.value->accept(value + text);
}

void MMReleaseEditBackView::deleteButtonClick()
{
    // With no field focused the quantity loses its last character.
    removeLastCharacter(focusedField().value_or(fields().back()));
}

void MMReleaseEditBackView::removeLastCharacter(const Field& field)
{
    const std::string value = field.value->value();
    // A whole character: the page may have handed in more than digits.
    if (!value.empty())
        field.value->accept(Text::droppingLastCharacter(value));
}

void MMReleaseEditBackView::focus(const std::shared_ptr<UITextField>& field)
{
    if (field)
        field->becomeFirstResponder();
}

void MMReleaseEditBackView::doneButtonClick()
{
    auto quantity = speiTextField.lock();
    auto priceField = priceTextField.lock();
    // Done on the quantity moves to the price only when the quantity is filled; either way it goes
    // no further this tap.
    if (quantity && quantity->isFirstResponder()) {
        if (!spei.value().empty())
            focus(priceField);
        return;
    }
    // Likewise, the price moves on to the number of pieces only when it has a value.
    if (priceField && priceField->isFirstResponder()) {
        if (!price.value().empty())
            focus(countTextField.lock());
        return;
    }
    // Reached from the number of pieces or with nothing focused, where all three values must be
    // present.
    if (spei.value().empty() || count.value().empty() || price.value().empty())
        return;
    // More than 100 pieces, or anything but plain digits, gets a message on the key window instead
    // of doneCallBack.
    if (!isCountWithin(count.value(), kReleaseEditMaxCount)) {
        if (auto window = UIApplication::shared().keyWindow())
            showMessage(*window, "发布件数不能大于100");
        return;
    }
    if (doneCallBack)
        doneCallBack();
}

bool MMReleaseEditBackView::textFieldShouldBeginEditing(UITextField& textField)
{
    // Every field's underline is set, so taking the focus also hides the underline of the field
    // that had it.
    for (const auto& field : fields()) {
        const bool editing = field.textField.get() == &textField;
        if (field.line)
            field.line->setHidden(!editing);
        if (editing)
            setPrompt(field.prompt);
    }
    return true;
}

bool MMReleaseEditBackView::textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange, const std::string& text)
{
    // The field asked, which need not be the focused one: the commit of a composition made as the
    // focus moves on comes when the field has already given the focus up.
    const auto field = fieldOf(textField);
    if (!field)
        return false;
    // Empty text counts as a delete: one character goes from the field's end, whatever range was
    // given.
    if (text.empty()) {
        removeLastCharacter(*field);
        return false;
    }
    // Only digits and "." pass, each through append's rules, so typing "1a2" appends "1" and then
    // "2". Returning false keeps the text field from inserting the text itself.
    for (const char character : text)
        if ((character >= '0' && character <= '9') || character == '.')
            append(*field, std::string(1, character));
    return false;
}
