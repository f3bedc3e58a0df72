#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/PublishRelay.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Variable.h"
#include "tests/rx/Recorder.h"

namespace {

using Values = std::vector<int>;

// How each of the four subject kinds is made and written, and whether it replays.
struct VariableKind {
    using Subject = rx::Variable<int>;
    static Subject make() { return Subject(0); }
    static void send(const Subject& subject, int value) { subject.setValue(value); }
    static constexpr bool replays = true;
};

struct BehaviorRelayKind {
    using Subject = rx::BehaviorRelay<int>;
    static Subject make() { return Subject(0); }
    static void send(const Subject& subject, int value) { subject.accept(value); }
    static constexpr bool replays = true;
};

struct PublishSubjectKind {
    using Subject = rx::PublishSubject<int>;
    static Subject make() { return Subject(); }
    static void send(const Subject& subject, int value) { subject.onNext(value); }
    static constexpr bool replays = false;
};

struct PublishRelayKind {
    using Subject = rx::PublishRelay<int>;
    static Subject make() { return Subject(); }
    static void send(const Subject& subject, int value) { subject.accept(value); }
    static constexpr bool replays = false;
};

template<typename Kind>
class SubjectKindTest : public testing::Test { };

using SubjectKinds = testing::Types<VariableKind, BehaviorRelayKind, PublishSubjectKind, PublishRelayKind>;
TYPED_TEST_SUITE(SubjectKindTest, SubjectKinds);

// Tests that holders hand a new subscriber their current value and subjects hand it nothing.
TYPED_TEST(SubjectKindTest, ReplaysCurrentValueOnlyFromHolders)
{
    auto subject = TypeParam::make();
    TypeParam::send(subject, 5);
    Recorder<int> recorder;
    recorder.subscribeTo(subject);
    EXPECT_EQ(recorder.values(), TypeParam::replays ? Values { 5 } : Values {});
}

// Tests that every value, an equal one sent again included, reaches every subscriber.
TYPED_TEST(SubjectKindTest, AnnouncesEveryValueIncludingRepeats)
{
    auto subject = TypeParam::make();
    Recorder<int> first;
    Recorder<int> second;
    first.subscribeTo(subject);
    second.subscribeTo(subject);
    first.clear();
    second.clear();
    for (int value : { 1, 1, 2, 2, 2 })
        TypeParam::send(subject, value);
    EXPECT_EQ(first.values(), (Values { 1, 1, 2, 2, 2 }));
    EXPECT_EQ(second.values(), first.values());
}

// Tests that subscribers are called synchronously in the order they subscribed.
TYPED_TEST(SubjectKindTest, DeliversInSubscriptionOrder)
{
    auto subject = TypeParam::make();
    std::vector<std::string> calls;
    subject.skip(TypeParam::replays ? 1 : 0).subscribe([&](int) { calls.push_back("a"); });
    subject.skip(TypeParam::replays ? 1 : 0).subscribe([&](int) { calls.push_back("b"); });
    subject.skip(TypeParam::replays ? 1 : 0).subscribe([&](int) { calls.push_back("c"); });
    TypeParam::send(subject, 1);
    EXPECT_EQ(calls, (std::vector<std::string> { "a", "b", "c" }));
}

// Tests that a copied handle is the same subject, and that the subject's subscriptions end when
// its last handle goes.
TYPED_TEST(SubjectKindTest, CopiesShareOneSubjectAndSubscriptionsEndWithIt)
{
    auto original = std::make_unique<typename TypeParam::Subject>(TypeParam::make());
    Recorder<int> recorder;
    rx::Disposable subscription = recorder.subscribeTo(*original);
    std::optional<typename TypeParam::Subject> copy(*original);
    TypeParam::send(*copy, 7);
    EXPECT_EQ(recorder.values().back(), 7);
    EXPECT_EQ(copy->subscriberCount(), 1u);

    original.reset();
    EXPECT_FALSE(subscription.isDisposed()) << "the copy still holds the subject";
    copy.reset();
    EXPECT_TRUE(subscription.isDisposed());
    subscription.dispose();
}

// Tests that a subscriber may dispose itself, dispose a later subscriber and subscribe a new one
// while a value is being delivered: the disposed ones get nothing more, the new one starts with
// the next value (or, from a holder, with the replay).
TYPED_TEST(SubjectKindTest, ToleratesSubscribeAndDisposeDuringDelivery)
{
    auto subject = TypeParam::make();
    Recorder<int> selfDisposing;
    Recorder<int> disposedByOther;
    Recorder<int> lateComer;
    rx::Disposable selfSubscription;
    rx::Disposable otherSubscription;
    rx::Disposable lateSubscription;

    selfSubscription = subject.skip(TypeParam::replays ? 1 : 0).subscribe([&](const int& value) {
        selfDisposing.observer()(value);
        selfSubscription.dispose();
        otherSubscription.dispose();
        lateSubscription = lateComer.subscribeTo(subject);
    });
    otherSubscription = disposedByOther.subscribeTo(subject.skip(TypeParam::replays ? 1 : 0));

    TypeParam::send(subject, 1);
    TypeParam::send(subject, 2);

    EXPECT_EQ(selfDisposing.values(), Values { 1 });
    EXPECT_EQ(disposedByOther.values(), Values {});
    EXPECT_EQ(lateComer.values(), TypeParam::replays ? (Values { 1, 2 }) : (Values { 2 }));
    EXPECT_EQ(subject.subscriberCount(), 1u);
}

// Tests that a subscriber may drop the last handle of the subject that is calling it.
TYPED_TEST(SubjectKindTest, SurvivesSubjectDestroyedByItsSubscriber)
{
    struct Owner {
        typename TypeParam::Subject subject = TypeParam::make();
    };
    auto owner = std::make_shared<Owner>();
    Recorder<int> after;
    owner->subject.skip(TypeParam::replays ? 1 : 0).subscribe([&](int) { owner.reset(); });
    rx::Disposable laterSubscription = after.subscribeTo(owner->subject.skip(TypeParam::replays ? 1 : 0));

    TypeParam::send(owner->subject, 3);

    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after.values(), Values { 3 }) << "the delivery under way finishes";
    EXPECT_TRUE(laterSubscription.isDisposed());
}

// Tests that a value assigned from inside a subscriber reaches all subscribers at once, and that
// the interrupted delivery does not then hand the older value to those it had not reached.
TEST(VariableTest, ReentrantAssignmentLeavesEverySubscriberOnTheCurrentValue)
{
    rx::Variable<int> variable(0);
    Recorder<int> first;
    Recorder<int> second;
    Recorder<int> third;
    first.subscribeTo(variable);
    variable.subscribe([&](int value) {
        if (value == 1)
            variable.setValue(2);
    });
    second.subscribeTo(variable);
    third.subscribeTo(variable);

    variable.setValue(1);

    EXPECT_EQ(first.values(), (Values { 0, 1, 2 }));
    EXPECT_EQ(second.values(), (Values { 0, 2 }));
    EXPECT_EQ(third.values(), (Values { 0, 2 }));
    EXPECT_EQ(variable.value(), 2);
}

// Tests that an event sent from inside a subscriber reaches everyone first and the interrupted
// event still reaches the subscribers it had not reached.
TEST(PublishSubjectTest, ReentrantEventsAllArrive)
{
    rx::PublishSubject<int> subject;
    Recorder<int> first;
    Recorder<int> second;
    first.subscribeTo(subject);
    subject.subscribe([&](int value) {
        if (value == 1)
            subject.onNext(2);
    });
    second.subscribeTo(subject);

    subject.onNext(1);

    EXPECT_EQ(first.values(), (Values { 1, 2 }));
    EXPECT_EQ(second.values(), (Values { 2, 1 }));
}

// Tests that clearing one relay from another's handler runs the cleared relay's handlers before
// the first handler goes on (a page's selection cleared by a choice on another page).
TEST(BehaviorRelayTest, NestedAcceptRunsHandlersBeforeCallerContinues)
{
    rx::BehaviorRelay<std::string> choice("");
    rx::BehaviorRelay<std::string> dependent("old");
    std::vector<std::string> log;
    dependent.skip(1).subscribe([&](const std::string& value) { log.push_back("dependent=" + value); });
    choice.skip(1).subscribe([&](const std::string& value) {
        log.push_back("choice=" + value);
        dependent.accept("");
        log.push_back("choice handled, dependent is '" + dependent.value() + "'");
    });

    choice.accept("area");

    EXPECT_EQ(log, (std::vector<std::string> { "choice=area", "dependent=", "choice handled, dependent is ''" }));
}

// Tests that subscribing and disposing at once reads the current value exactly once.
TEST(VariableTest, SubscribeThenDisposeReadsCurrentValueOnce)
{
    rx::Variable<std::string> variable("current");
    Recorder<std::string> recorder;
    recorder.subscribeTo(variable).dispose();
    variable.setValue("later");
    EXPECT_EQ(recorder.values(), std::vector<std::string> { "current" });
    EXPECT_EQ(variable.subscriberCount(), 0u);
}

// Tests that a value held by a subscriber stays valid when the subscriber assigns a new one.
TEST(VariableTest, DeliveredValueOutlivesReassignmentInsideSubscriber)
{
    rx::Variable<std::vector<std::string>> rows(std::vector<std::string> { "a", "b" });
    std::vector<std::string> seen;
    rows.subscribe([&](const std::vector<std::string>& value) {
        if (value.size() == 2)
            rows.setValue({});
        seen.insert(seen.end(), value.begin(), value.end());
    });
    EXPECT_EQ(seen, (std::vector<std::string> { "a", "b" }));
    EXPECT_TRUE(rows.value().empty());
}

// Tests that a signal carrying nothing can be sent and observed.
TEST(PublishSubjectTest, UnitSignals)
{
    rx::PublishSubject<rx::Unit> taps;
    rx::PublishRelay<rx::Unit> relayTaps;
    int count = 0;
    taps.subscribe([&](rx::Unit) { ++count; });
    relayTaps.subscribe([&](rx::Unit) { ++count; });
    taps.onNext();
    relayTaps.accept();
    EXPECT_EQ(count, 2);
}

} // namespace
