#include "platform/sdk/desktop/DesktopContactsPicker.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Text.h"

DesktopContactsPicker::DesktopContactsPicker(std::shared_ptr<DesktopPrompt> prompt)
    : prompt_(std::move(prompt))
{
}

void DesktopContactsPicker::requestAccess(AccessCompletion completion)
{
    const bool granted = prompt_->canShow();
    status_ = granted ? AuthorizationStatus::authorized : AuthorizationStatus::denied;
    DispatchQueue::global().async([completion = std::move(completion), granted] {
        if (completion)
            completion(granted);
    });
}

void DesktopContactsPicker::pickContactProperty(PickCompletion completion)
{
    prompt_->askText("选择联系人", "请输入联系人的手机号码",
        [completion = std::move(completion)](const std::optional<std::string>& text) {
            if (!completion)
                return;
            std::string number = Text::trimmed(text.value_or(""));
            if (number.empty()) {
                completion(std::nullopt);
                return;
            }
            completion(ContactProperty { ContactProperty::Kind::phoneNumber, number });
        });
}
