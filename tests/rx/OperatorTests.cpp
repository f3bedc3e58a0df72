#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/foundation/JSON.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/CombineLatest.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Variable.h"
#include "tests/rx/Recorder.h"

namespace {

using Values = std::vector<int>;

struct OperatorCase {
    const char* name;
    std::function<rx::Observable<int>(const rx::Observable<int>&)> apply;
    Values expected;
};

// Tests each single-source operator on one input sequence.
TEST(OperatorTest, TransformsSequenceAsExpected)
{
    const Values input { 1, 1, -1, 2, 3, 3, 4 };
    const std::vector<OperatorCase> cases {
        { "skip(2)", [](const auto& source) { return source.skip(2); }, { -1, 2, 3, 3, 4 } },
        { "skip(0)", [](const auto& source) { return source.skip(0); }, input },
        { "skip past end", [](const auto& source) { return source.skip(10); }, {} },
        { "take(3)", [](const auto& source) { return source.take(3); }, { 1, 1, -1 } },
        { "take(0)", [](const auto& source) { return source.take(0); }, {} },
        { "map", [](const auto& source) { return source.map([](int value) { return value * 10; }); },
            { 10, 10, -10, 20, 30, 30, 40 } },
        { "filter", [](const auto& source) { return source.filter([](int value) { return value % 2 == 0; }); },
            { 2, 4 } },
        { "distinctUntilChanged", [](const auto& source) { return source.distinctUntilChanged(); },
            { 1, -1, 2, 3, 4 } },
        { "distinctUntilChanged(by size)",
            [](const auto& source) {
                return source.distinctUntilChanged([](int a, int b) { return std::abs(a) == std::abs(b); });
            },
            { 1, 2, 3, 4 } },
        { "distinct then skip then take",
            [](const auto& source) { return source.distinctUntilChanged().skip(1).take(2); }, { -1, 2 } },
    };
    for (const auto& testCase : cases) {
        rx::PublishSubject<int> subject;
        Recorder<int> recorder;
        recorder.subscribeTo(testCase.apply(subject));
        for (int value : input)
            subject.onNext(value);
        EXPECT_EQ(recorder.values(), testCase.expected) << testCase.name;
    }
}

// Tests that operator state belongs to each subscription, not to the Observable.
TEST(OperatorTest, EachSubscriptionCountsOnItsOwn)
{
    rx::PublishSubject<int> subject;
    auto firstTwo = subject.take(2);
    Recorder<int> early;
    Recorder<int> late;
    early.subscribeTo(firstTwo);
    subject.onNext(1);
    late.subscribeTo(firstTwo);
    subject.onNext(2);
    subject.onNext(3);
    EXPECT_EQ(early.values(), (Values { 1, 2 }));
    EXPECT_EQ(late.values(), (Values { 2, 3 }));
}

// Tests that skip(1) leaves out exactly the value a holder replays on subscription.
TEST(OperatorTest, SkipOneIgnoresReplayedValue)
{
    rx::BehaviorRelay<std::string> relay("held");
    Recorder<std::string> recorder;
    recorder.subscribeTo(relay.skip(1));
    relay.accept("held");
    relay.accept("next");
    EXPECT_EQ(recorder.values(), (std::vector<std::string> { "held", "next" }));
}

// Tests that take ends its subscription once it has its values, also when they come from the
// replay during subscribe, and passes on nothing the observer itself causes afterwards.
TEST(OperatorTest, TakeEndsItsSubscription)
{
    rx::Variable<int> variable(4);
    Recorder<int> once;
    rx::Disposable readOnce = once.subscribeTo(variable.take(1));
    EXPECT_TRUE(readOnce.isDisposed());
    EXPECT_EQ(variable.subscriberCount(), 0u);

    rx::PublishSubject<int> subject;
    Values seen;
    rx::Disposable firstTwo = subject.take(2).subscribe([&](int value) {
        seen.push_back(value);
        subject.onNext(value + 100);
    });
    subject.onNext(1);
    EXPECT_EQ(seen, (Values { 1, 101 }));
    EXPECT_TRUE(firstTwo.isDisposed());
    EXPECT_EQ(subject.subscriberCount(), 0u);
    subject.onNext(2);
    EXPECT_EQ(once.values(), Values { 4 });
    EXPECT_EQ(seen, (Values { 1, 101 }));
}

// Tests that distinctUntilChanged compares JSON values by content.
TEST(OperatorTest, DistinctUntilChangedComparesJsonByContent)
{
    rx::Variable<JSON> images(JSON::array({ "a.png" }));
    int reloads = 0;
    images.distinctUntilChanged().subscribe([&](const JSON&) { ++reloads; });
    images.setValue(JSON::array({ "a.png" }));
    images.setValue(JSON::array({ "a.png", "b.png" }));
    images.setValue(JSON::array({ "a.png", "b.png" }));
    EXPECT_EQ(reloads, 2);
}

// Tests that map may change the element type.
TEST(OperatorTest, MapChangesElementType)
{
    rx::Variable<std::string> token("");
    Recorder<bool> loggedIn;
    loggedIn.subscribeTo(token.map([](const std::string& value) { return !value.empty(); }));
    token.setValue("t0k3n");
    EXPECT_EQ(loggedIn.values(), (std::vector<bool> { false, true }));
}

// Tests that combineLatest sends nothing until every source has sent, then on every value.
TEST(CombineLatestTest, EmitsOnlyAfterEverySourceHasSent)
{
    rx::PublishSubject<std::string> name;
    rx::PublishSubject<std::string> password;
    Recorder<bool> enabled;
    rx::Disposable subscription = enabled.subscribeTo(rx::combineLatest(name, password,
        [](const std::string& a, const std::string& b) { return !a.empty() && !b.empty(); }));

    name.onNext("me");
    name.onNext("me2");
    EXPECT_TRUE(enabled.values().empty());
    password.onNext("");
    password.onNext("secret");
    name.onNext("");
    EXPECT_EQ(enabled.values(), (std::vector<bool> { false, true, false }));

    subscription.dispose();
    EXPECT_EQ(name.subscriberCount() + password.subscriberCount(), 0u);
}

// Tests that combineLatest of holders sends at once, and combines up to five sources of mixed
// element types.
TEST(CombineLatestTest, CombinesHoldersOfMixedTypes)
{
    rx::Variable<int> quantity(2);
    rx::BehaviorRelay<std::string> price("3");
    Recorder<int> total;
    total.subscribeTo(rx::combineLatest(
        quantity, price, [](int count, const std::string& each) { return count * std::stoi(each); }));
    quantity.setValue(5);
    EXPECT_EQ(total.values(), (Values { 6, 15 }));

    rx::Variable<std::string> a("a");
    rx::Variable<std::string> b("b");
    rx::Variable<bool> agreed(false);
    rx::Variable<int> d(4);
    rx::PublishSubject<char> e;
    Recorder<std::string> joined;
    joined.subscribeTo(rx::combineLatest(a, b, agreed, d, e.asObservable(),
        [](const std::string& x, const std::string& y, bool z, int w, char v) {
            return x + y + (z ? "1" : "0") + std::to_string(w) + v;
        }));
    e.onNext('!');
    agreed.setValue(true);
    EXPECT_EQ(joined.values(), (std::vector<std::string> { "ab04!", "ab14!" }));
}

// Tests that bind sends every value into each kind of target, and that a binding whose target
// is gone does nothing and reports its owner gone.
TEST(BindTest, SendsIntoTargetsAndDropsGoneOnes)
{
    rx::Variable<int> source(1);
    rx::Variable<int> variable(0);
    rx::BehaviorRelay<int> relay(0);
    rx::PublishSubject<int> subject;
    Recorder<int> subjectValues;
    subjectValues.subscribeTo(subject);
    Values sink;
    source.bind(variable);
    source.bind(relay);
    source.bind(subject);
    source.bind([&](int value) { sink.push_back(value); });
    source.setValue(2);
    EXPECT_EQ(variable.value(), 2);
    EXPECT_EQ(relay.value(), 2);
    EXPECT_EQ(subjectValues.values(), (Values { 1, 2 }));
    EXPECT_EQ(sink, (Values { 1, 2 }));

    rx::Disposable functionBinding = source.bind(rx::Binder<int> { [&](int value) { sink.push_back(value); }, {} });
    EXPECT_FALSE(functionBinding.isOwnerGone());

    auto target = std::make_unique<rx::BehaviorRelay<int>>(0);
    rx::Disposable binding = source.bind(*target);
    EXPECT_FALSE(binding.isOwnerGone());
    target.reset();
    source.setValue(3);
    EXPECT_TRUE(binding.isOwnerGone());
}

// Tests a custom source in the shape of a text field's text: the current text on subscription,
// then each edit, with the edits' own subscription ended by the returned Disposable.
TEST(ObservableTest, CreateBuildsCustomSource)
{
    std::string fieldText = "typed";
    rx::PublishSubject<std::string> edits;
    auto text = rx::Observable<std::string>::create([&](rx::Observable<std::string>::Observer observer) {
        observer(fieldText);
        return edits.subscribe(std::move(observer));
    });
    Recorder<std::string> recorder;
    rx::Disposable subscription = recorder.subscribeTo(text);
    edits.onNext("typed!");
    subscription.dispose();
    edits.onNext("ignored");
    EXPECT_EQ(recorder.values(), (std::vector<std::string> { "typed", "typed!" }));

    Recorder<int> nothing;
    EXPECT_TRUE(nothing.subscribeTo(rx::Observable<int>()).isDisposed());
}

} // namespace
