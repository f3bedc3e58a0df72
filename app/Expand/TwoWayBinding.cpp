#include "app/Expand/TwoWayBinding.h"

#include "platform/rx/AppSubscriptionBag.h"

namespace {

// Value to field, then field to value; `store` writes a text into the holder.
template <class Holder, class Store>
void bindHolderAndField(const Holder& holder, const std::shared_ptr<UITextField>& field, Store store)
{
    auto& bag = rx::appSubscriptionBag();
    bag.insert(holder.asObservable().bind(field->textBinder()));

    const std::weak_ptr<UITextField> weakField = field;
    // The event's own text is not used: it includes what the input method is still composing.
    bag.insert(field->rxText()
                   .subscribe([weakField, holder, store](const std::string&) {
                       const auto boundField = weakField.lock();
                       if (!boundField)
                           return;
                       const auto text = nonMarkedText(*boundField);
                       // Equal text is the value's own write coming back: stop the loop here.
                       if (!text || *text == holder.value())
                           return;
                       store(holder, *text);
                   })
                   .ownedBy(weakField));
}

void bindVariable(const rx::Variable<std::string>& value, const std::shared_ptr<UITextField>& field)
{
    bindHolderAndField(value, field,
        [](const rx::Variable<std::string>& holder, const std::string& text) { holder.setValue(text); });
}

void bindRelay(const rx::BehaviorRelay<std::string>& value, const std::shared_ptr<UITextField>& field)
{
    bindHolderAndField(value, field,
        [](const rx::BehaviorRelay<std::string>& holder, const std::string& text) { holder.accept(text); });
}

} // namespace

void bindTwoWay(const rx::Variable<std::string>& value, const std::shared_ptr<UITextField>& field)
{
    bindVariable(value, field);
}

void bindTwoWay(const std::shared_ptr<UITextField>& field, const rx::BehaviorRelay<std::string>& value)
{
    bindRelay(value, field);
}

void bindTwoWay(const std::shared_ptr<UITextField>& field, const rx::Variable<std::string>& value)
{
    bindVariable(value, field);
}

void bindTwoWay(const rx::BehaviorRelay<std::string>& value, const std::shared_ptr<UITextField>& field)
{
    bindRelay(value, field);
}

std::optional<std::string> nonMarkedText(const UITextInput& input)
{
    return textOutsideMarkedRange(input);
}
