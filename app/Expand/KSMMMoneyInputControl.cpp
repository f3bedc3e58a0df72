#include "app/Expand/KSMMMoneyInputControl.h"

#include "platform/foundation/Regex.h"
#include "platform/foundation/Text.h"
#include "platform/ui/UITextField.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool KSMMMoneyInputControl::isWellFormedAmount(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    for (char c : whole)
        if (!isDigit(c))
            return false;
    // "0" may only stand alone before the point; "05" and "00" are refused.
    if (whole.size() > 1 && whole.front() == '0')
        return false;
    if (point == std::string_view::npos)
        return true;
    // A point needs the "0" in front of it (the filter puts it there for an empty field).
    if (whole.empty())
        return false;
    const std::string_view decimals = text.substr(point + 1);
    if (decimals.size() > 2)
        return false;
    for (char c : decimals)
        if (!isDigit(c))
            return false;
    return true;
}

bool KSMMMoneyInputControl::textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                                   const std::string& replacement)
{
    if (replacement.empty())
        return true;
    const std::string& current = textField.text();
    // A point typed into an empty field becomes "0." rather than a bare point; a field that holds
    // only what an input method is committing is empty too.
    const bool empty = textOutsideMarkedRange(textField).value_or(current).empty();
    if (empty && replacement.front() == '.') {
        if (!isWellFormedAmount("0" + replacement))
            return false;
        textField.setText("0");
        return true;
    }
    const auto result = Text::replacingUTF16Range(current, range, replacement);
    return result && isWellFormedAmount(*result);
}

std::string KSMMMoneyInputControl::groupedMobileNumber(std::string_view text)
{
    const std::u16string digits = Text::toUTF16(Text::replacingOccurrences(text, " ", ""));
    std::u16string grouped = digits;
    // A space never splits a character made of two UTF-16 units: it goes after the character.
    const auto boundary = [&](std::size_t index) {
        const bool splitsPair = index > 0 && index < digits.size() && digits[index - 1] >= 0xD800 && digits[index - 1] <= 0xDBFF;
        return splitsPair ? index + 1 : index;
    };
    // The later position first, so that both positions count in the text without spaces.
    if (digits.size() > 7)
        grouped.insert(boundary(7), 1, u' ');
    if (digits.size() > 3)
        grouped.insert(boundary(3), 1, u' ');
    return Text::fromUTF16(grouped);
}

std::string KSMMMoneyInputControl::formatMobile(UITextField& textField)
{
    std::string grouped = groupedMobileNumber(textField.text());
    textField.setText(grouped);
    return grouped;
}

std::string KSMMMoneyInputControl::getZZwithString(std::string_view text)
{
    static const auto tag = Regex::create("<[^>]*>");
    return tag ? tag->replacingAll(text, "") : std::string(text);
}
