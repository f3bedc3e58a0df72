#pragma once

#include "platform/foundation/NSRange.h"

#include <string>

class UITextField;

// What a text field asks and tells its delegate. Every method is optional: the defaults allow
// everything and ignore the news.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;

    // Asked before the field takes the focus (a tap or becomeFirstResponder); no keeps it out.
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    // Asked before the field gives up the focus; no keeps it, unless editing is ended by force.
    virtual bool textFieldShouldEndEditing(UITextField&) { return true; }
    virtual void textFieldDidEndEditing(UITextField&) {}
    // Asked before each user edit: the UTF-16 range of the current text and what replaces it
    // (empty for a deletion; a paste is one replacement). The delegate may set the field's text
    // itself and answer no, or set it and answer yes (the replacement then goes in at the caret).
    virtual bool textFieldShouldChangeCharactersInRange(UITextField&, NSRange, const std::string&) { return true; }
    // The return key; yes lets the field send editing-did-end-on-exit.
    virtual bool textFieldShouldReturn(UITextField&) { return true; }
    // The clear button; no keeps the text.
    virtual bool textFieldShouldClear(UITextField&) { return true; }
};
