/*
 * Sends page-supplied text through the field's normal replacement at the selection, and keeps
 * typed text to its ASCII digits through MobileNumberEntry.
 */
#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberField.h"

#include "app/Class/Home/ReaCenter/MobileRecharge/MobileNumberEntry.h"

void MobileNumberField::enterText(const std::string& text) { replaceRange(selectedTextRange(), text); }

std::string MobileNumberField::typedText(const std::string& text) const { return MobileNumberEntry::keypadDigits(text); }
