#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rx/AppSubscriptionBag.h"
#include "platform/rx/BehaviorRelay.h"
#include "platform/rx/DisposeBag.h"
#include "platform/rx/PublishSubject.h"
#include "platform/rx/Variable.h"
#include "tests/rx/Recorder.h"

namespace {

using Values = std::vector<int>;

// Tests that disposing is idempotent, copies of a handle share the subscription, and a group
// handle ends all of its parts.
TEST(DisposableTest, DisposeOnceThroughAnyCopy)
{
    int runs = 0;
    rx::Disposable action([&] { ++runs; });
    rx::Disposable copy = action;
    copy.dispose();
    action.dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action.isDisposed());
    EXPECT_TRUE(rx::Disposable().isDisposed());

    rx::PublishSubject<int> subject;
    rx::Disposable group = rx::Disposable::all({ subject.subscribe([](int) {}), subject.subscribe([](int) {}) });
    EXPECT_FALSE(group.isDisposed());
    group.dispose();
    EXPECT_EQ(subject.subscriberCount(), 0u);
    EXPECT_TRUE(group.isDisposed());
}

// Tests that a bag ends what it holds when it dies, and when a new bag is assigned over it
// (a reused cell's bag), while the new bag's subscriptions go on.
TEST(DisposeBagTest, DisposesContentsWhenItDiesOrIsReplaced)
{
    rx::PublishSubject<int> subject;
    Recorder<int> first;
    Recorder<int> second;
    {
        rx::DisposeBag bag;
        bag.insert(first.subscribeTo(subject));
        subject.onNext(1);
        bag = rx::DisposeBag();
        bag.insert(second.subscribeTo(subject));
        subject.onNext(2);
    }
    subject.onNext(3);
    EXPECT_EQ(first.values(), Values { 1 });
    EXPECT_EQ(second.values(), Values { 2 });
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

// Tests that a subscriber may dispose the bag holding its own subscription while being called.
TEST(DisposeBagTest, BagDisposedDuringDelivery)
{
    rx::Variable<int> variable(0);
    auto bag = std::make_unique<rx::DisposeBag>();
    Values seen;
    bag->insert(variable.skip(1).subscribe([&](int value) {
        seen.push_back(value);
        bag.reset();
    }));
    variable.setValue(1);
    variable.setValue(2);
    EXPECT_EQ(seen, Values { 1 });
    EXPECT_EQ(variable.subscriberCount(), 0u);
}

// A screen that lives for a while and observes a long-lived value, as view models do.
struct Screen {
    rx::BehaviorRelay<std::string> title;
    Values seen;
};

// Tests that a weak subscription calls its owner while it lives, does nothing afterwards and
// does not keep it alive.
TEST(DisposeBagTest, WeakSubscriptionFollowsOwnerLifetime)
{
    rx::PublishSubject<int> subject;
    auto screen = std::make_shared<Screen>();
    std::weak_ptr<Screen> weakScreen = screen;
    rx::Disposable subscription
        = subject.subscribeWeak(screen, [](Screen& owner, int value) { owner.seen.push_back(value); });
    subject.onNext(1);
    EXPECT_EQ(screen->seen, Values { 1 });
    EXPECT_FALSE(subscription.isOwnerGone());

    screen.reset();
    EXPECT_TRUE(weakScreen.expired());
    subject.onNext(2);
    EXPECT_TRUE(subscription.isOwnerGone());
}

// Tests that the app-wide bag does not grow, nor leave subscriptions behind in long-lived
// sources, across many screens made and dropped, and keeps the subscriptions of live screens.
TEST(AppSubscriptionBagTest, PrunesSubscriptionsOfGoneOwners)
{
    rx::DisposeBag& bag = rx::appSubscriptionBag();
    rx::Variable<std::string> userName("first");
    auto keptScreen = std::make_shared<Screen>();
    bag.insert(userName.skip(1).subscribeWeak(keptScreen, [](Screen& owner, const std::string&) {
        owner.seen.push_back(1);
    }));
    const std::size_t sizeBefore = bag.size();

    std::size_t largestBag = 0;
    std::size_t largestSource = 0;
    for (int index = 0; index < 10000; ++index) {
        auto screen = std::make_shared<Screen>();
        bag.insert(userName.subscribeWeak(screen, [](Screen& owner, const std::string&) { owner.seen.push_back(0); }));
        bag.insert(userName.bind(screen->title));
        largestBag = std::max(largestBag, bag.size());
        largestSource = std::max(largestSource, userName.subscriberCount());
    }

    EXPECT_LT(largestBag, sizeBefore + 300);
    EXPECT_LT(largestSource, 300u);
    userName.setValue("second");
    EXPECT_EQ(keptScreen->seen, Values { 1 });
}

// Tests that the first use of the app-wide bag from several threads at once makes one bag.
TEST(AppSubscriptionBagTest, FirstUseFromManyThreadsMakesOneBag)
{
    std::vector<rx::DisposeBag*> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = &rx::appSubscriptionBag(); });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(std::set<rx::DisposeBag*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen.front(), &rx::appSubscriptionBag());
}

} // namespace
