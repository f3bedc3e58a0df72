/*
 * Turns server message markup into display text: line breaks and spaces are replaced first, so the
 * tag removal that follows leaves them as line feeds and spaces instead of deleting them.
 */
#include "app/Class/Me/Message/MessageText.h"

#include "app/Expand/KSMMMoneyInputControl.h"
#include "platform/foundation/Text.h"

std::string messageDisplayText(std::string_view html)
{
    std::string text = Text::replacingOccurrences(html, "<br/>", "\n");
    text = Text::replacingOccurrences(text, "<br>", "\n");
    text = Text::replacingOccurrences(text, "&nbsp;", " ");
    text = Text::replacingOccurrences(text, "&emsp;", " ");
    return KSMMMoneyInputControl::getZZwithString(text);
}
