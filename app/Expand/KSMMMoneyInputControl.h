#pragma once

#include "platform/foundation/NSRange.h"

#include <string>
#include <string_view>

class UITextField;

// Small stateless helpers for text typed by the user: the filter that keeps a money amount well
// formed while it is typed, the 3-4-4 grouping of a mobile number, and the stripping of markup
// from server texts. Never instantiated.
class KSMMMoneyInputControl {
public:
    KSMMMoneyInputControl() = delete;

    // The answer a text field's delegate gives for an edit of an amount field: whether the field's
    // text may become the text with `range` (UTF-16) replaced by `replacement`. The whole resulting
    // text is judged, so a pasted text counts character by character: at most one point, at most
    // two decimals, and no leading zero except "0" directly before the point. A deletion is always
    // allowed. A point typed into an empty field first sets the field's text to "0", so the field
    // ends with "0.".
    static bool textFieldShouldChangeCharactersInRange(UITextField& textField, NSRange range,
                                                       const std::string& replacement);

    // Groups the digits of a mobile number as 3-4-4 with spaces ("13812345678" becomes
    // "138 1234 5678"), sets the result as the field's text and returns it.
    static std::string formatMobile(UITextField& textField);
    // The same grouping of a text.
    static std::string groupedMobileNumber(std::string_view text);

    // The text without markup tags: everything from a "<" to the next ">" goes.
    static std::string getZZwithString(std::string_view text);

    // Whether a text is an amount the filter accepts as the field's whole text ("" included).
    static bool isWellFormedAmount(std::string_view text);
};
