#pragma once

#include "platform/foundation/NSRange.h"

#include <string>

class UITextView;

// What a text view asks and tells its delegate. Every method is optional: the defaults allow
// everything and ignore the news.
class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;

    virtual bool textViewShouldBeginEditing(UITextView&) { return true; }
    virtual void textViewDidBeginEditing(UITextView&) {}
    virtual bool textViewShouldEndEditing(UITextView&) { return true; }
    virtual void textViewDidEndEditing(UITextView&) {}
    // Asked before each user edit, "\n" of the return key included; the same contract as a text
    // field's shouldChangeCharactersInRange.
    virtual bool textViewShouldChangeTextInRange(UITextView&, NSRange, const std::string&) { return true; }
    // After each user edit (not after the text is set from code).
    virtual void textViewDidChange(UITextView&) {}
};
