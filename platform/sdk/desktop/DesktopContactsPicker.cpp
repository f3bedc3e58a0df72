#include "platform/sdk/desktop/DesktopContactsPicker.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Text.h"

namespace {

using PickCompletion = ContactsPicker::PickCompletion;

void askForNumber(DesktopPrompt& prompt, PickCompletion completion)
{
    prompt.askText("选择联系人", "请输入联系人的手机号码",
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

void chooseNumber(DesktopPrompt& prompt, std::vector<AddressBookPhone> phones, PickCompletion completion)
{
    std::vector<std::string> options;
    options.reserve(phones.size());
    for (const AddressBookPhone& phone : phones)
        options.push_back(phone.name.empty() ? phone.number : phone.name + "  " + phone.number);
    prompt.chooseOne("选择联系人", "请选择联系人的手机号码", options,
        [phones = std::move(phones), completion = std::move(completion)](std::optional<std::size_t> index) {
            if (!completion)
                return;
            if (!index || *index >= phones.size()) {
                completion(std::nullopt);
                return;
            }
            completion(ContactProperty { ContactProperty::Kind::phoneNumber, phones[*index].number });
        });
}

} // namespace

DesktopContactsPicker::DesktopContactsPicker(std::shared_ptr<DesktopPrompt> prompt, std::shared_ptr<AddressBook> addressBook)
    : prompt_(std::move(prompt))
    , addressBook_(std::move(addressBook))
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
    if (!addressBook_) {
        askForNumber(*prompt_, std::move(completion));
        return;
    }
    // The book is read on the bus, away from the main thread; the dialog comes back to it.
    DispatchQueue::global().async([book = addressBook_, prompt = prompt_, completion = std::move(completion)]() mutable {
        auto phones = book->phoneNumbers();
        DispatchQueue::main().async(
            [prompt = std::move(prompt), phones = std::move(phones), completion = std::move(completion)]() mutable {
                if (phones && !phones->empty())
                    chooseNumber(*prompt, std::move(*phones), std::move(completion));
                else
                    askForNumber(*prompt, std::move(completion));
            });
    });
}
