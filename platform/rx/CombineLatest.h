#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

namespace rx {

namespace detail {

// Per subscription: the latest value of each source and where combined values go.
template<typename Result, typename Combine, typename... Values>
struct LatestValues {
    std::tuple<std::optional<Values>...> latest;
    Combine combine;
    typename Observable<Result>::Observer observer;

    template<std::size_t Index, typename Value>
    void update(const Value& value)
    {
        std::get<Index>(latest) = value;
        const bool complete = std::apply([](const auto&... each) { return (each.has_value() && ...); }, latest);
        if (!complete)
            return;
        // Combined first, so that the observer may assign to a source while it is called.
        Result combined = std::apply([this](const auto&... each) { return combine(*each...); }, latest);
        observer(combined);
    }
};

template<typename Combine, typename... Values, std::size_t... Indices>
auto combineLatestOf(Combine combine, std::tuple<Observable<Values>...> sources, std::index_sequence<Indices...>)
{
    using Result = std::decay_t<std::invoke_result_t<Combine&, const Values&...>>;
    using State = LatestValues<Result, Combine, Values...>;
    return Observable<Result>::create(
        [sources = std::move(sources), combine = std::move(combine)](typename Observable<Result>::Observer observer) {
            auto state = std::make_shared<State>(State { {}, combine, std::move(observer) });
            std::vector<Disposable> subscriptions;
            subscriptions.reserve(sizeof...(Values));
            (subscriptions.push_back(std::get<Indices>(sources).subscribe(
                 [state](const Values& value) { state->template update<Indices>(value); })),
                ...);
            return Disposable::all(std::move(subscriptions));
        });
}

template<typename Combine, typename... Sources>
auto combineLatest(Combine combine, const Sources&... sources)
{
    return combineLatestOf(std::move(combine), std::tuple<Observable<ValueOf<Sources>>...>(sources.asObservable()...),
        std::index_sequence_for<Sources...> {});
}

} // namespace detail

// Sends combine(latest of each source) whenever any source sends, once every source has sent at
// least once. Sources are subscribed in the order given; each subscription keeps its own latest
// values.
template<ObservableSource A, ObservableSource B, typename Combine>
    requires std::invocable<Combine&, const ValueOf<A>&, const ValueOf<B>&>
auto combineLatest(const A& a, const B& b, Combine combine)
{
    return detail::combineLatest(std::move(combine), a, b);
}

template<ObservableSource A, ObservableSource B, ObservableSource C, typename Combine>
    requires std::invocable<Combine&, const ValueOf<A>&, const ValueOf<B>&, const ValueOf<C>&>
auto combineLatest(const A& a, const B& b, const C& c, Combine combine)
{
    return detail::combineLatest(std::move(combine), a, b, c);
}

template<ObservableSource A, ObservableSource B, ObservableSource C, ObservableSource D, typename Combine>
    requires std::invocable<Combine&, const ValueOf<A>&, const ValueOf<B>&, const ValueOf<C>&, const ValueOf<D>&>
auto combineLatest(const A& a, const B& b, const C& c, const D& d, Combine combine)
{
    return detail::combineLatest(std::move(combine), a, b, c, d);
}

template<ObservableSource A, ObservableSource B, ObservableSource C, ObservableSource D, ObservableSource E,
    typename Combine>
    requires std::invocable<Combine&, const ValueOf<A>&, const ValueOf<B>&, const ValueOf<C>&, const ValueOf<D>&,
        const ValueOf<E>&>
auto combineLatest(const A& a, const B& b, const C& c, const D& d, const E& e, Combine combine)
{
    return detail::combineLatest(std::move(combine), a, b, c, d, e);
}

} // namespace rx
