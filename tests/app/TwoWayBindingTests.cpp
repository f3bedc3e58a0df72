#include "app/Expand/TwoWayBinding.h"

#include "platform/ui/UIWindow.h"
#include "tests/rx/Recorder.h"
#include "tests/support/AppHarness.h"

namespace {

class TwoWayBindingTests : public AppHarness {
protected:
    std::shared_ptr<UITextField> addField()
    {
        auto field = UITextField::create({ 20, 100, 200, 40 });
        driver->makeKeyWindow()->addSubview(field);
        driver->layout();
        return field;
    }
};

// Tests every operand order with a value that holds text: the field shows it at once, nothing is
// written back, typed characters reach the value one write each, and a value set from code shows
// in the field without being written again.
TEST_F(TwoWayBindingTests, ValueAndFieldFollowEachOtherInEveryOperandOrder)
{
    using Bind = std::function<void(const rx::Variable<std::string>&, const rx::BehaviorRelay<std::string>&,
        const std::shared_ptr<UITextField>&)>;
    struct Case {
        const char* order;
        bool relay;
        Bind bind;
    };
    const std::vector<Case> cases {
        { "variable, field", false, [](const auto& v, const auto&, const auto& f) { bindTwoWay(v, f); } },
        { "field, relay", true, [](const auto&, const auto& r, const auto& f) { bindTwoWay(f, r); } },
        { "field, variable", false, [](const auto& v, const auto&, const auto& f) { bindTwoWay(f, v); } },
        { "relay, field", true, [](const auto&, const auto& r, const auto& f) { bindTwoWay(r, f); } },
    };
    for (const auto& binding : cases) {
        SCOPED_TRACE(binding.order);
        rx::Variable<std::string> variable("价格");
        rx::BehaviorRelay<std::string> relay("价格");
        const rx::Observable<std::string> value = binding.relay ? relay.asObservable() : variable.asObservable();
        Recorder<std::string> writes;
        auto subscription = writes.subscribeTo(value.skip(1));
        auto field = addField();

        binding.bind(variable, relay, field);
        EXPECT_EQ(field->text(), "价格");
        EXPECT_TRUE(writes.values().empty());

        driver->typeText(*field, "1");
        EXPECT_EQ(writes.values(), (std::vector<std::string> { "价格1" }));

        binding.relay ? relay.accept("新值") : variable.setValue("新值");
        EXPECT_EQ(field->text(), "新值");
        EXPECT_EQ(writes.values(), (std::vector<std::string> { "价格1", "新值" })) << "no write came back";
    }
}

// Tests that an input method's composition at the end never reaches the value and that the
// committed characters do, in one write.
TEST_F(TwoWayBindingTests, ComposingTextStaysOutOfTheValue)
{
    rx::BehaviorRelay<std::string> value("王者");
    Recorder<std::string> writes;
    auto subscription = writes.subscribeTo(value.asObservable().skip(1));
    auto field = addField();
    bindTwoWay(value, field);

    driver->compose(*field, "r");
    driver->compose(*field, "rong");
    EXPECT_EQ(field->text(), "王者rong");
    EXPECT_EQ(value.value(), "王者");
    EXPECT_TRUE(writes.values().empty());

    driver->commitComposition(*field, "荣");
    EXPECT_EQ(writes.values(), (std::vector<std::string> { "王者荣" }));
    EXPECT_EQ(field->text(), "王者荣");
}

// Tests that a composition in the middle of the text leaves the value as the text before it
// followed by the text after it.
TEST_F(TwoWayBindingTests, CompositionInTheMiddleIsCutOut)
{
    rx::Variable<std::string> value("ab");
    auto field = addField();
    bindTwoWay(field, value);
    field->becomeFirstResponder();
    field->setSelectedRange({ 1, 0 });

    driver->compose(*field, "x");
    EXPECT_EQ(field->text(), "axb");
    EXPECT_EQ(nonMarkedText(*field), "ab");
    EXPECT_EQ(value.value(), "ab");
    driver->commitComposition(*field, "好");
    EXPECT_EQ(value.value(), "a好b");
}

// Tests that an empty field bound to an empty value stays empty and writes nothing, and that the
// binding does nothing (and holds nothing) once the field is gone.
TEST_F(TwoWayBindingTests, EmptyValueAndAFieldThatGoes)
{
    rx::Variable<std::string> value;
    Recorder<std::string> writes;
    auto subscription = writes.subscribeTo(value.asObservable().skip(1));
    auto field = addField();
    bindTwoWay(value, field);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(writes.values().empty());

    std::weak_ptr<UITextField> weakField = field;
    field->removeFromSuperview();
    field.reset();
    EXPECT_TRUE(weakField.expired()) << "the binding keeps no field alive";
    value.setValue("later");
    EXPECT_EQ(writes.values(), (std::vector<std::string> { "later" }));
}

} // namespace
