#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"

// Records every value a source sends to it, in order.
template<typename T>
class Recorder {
public:
    template<rx::ObservableSource Source>
    rx::Disposable subscribeTo(const Source& source) const
    {
        return source.subscribe(observer());
    }

    // A function that records its argument; stays valid after the recorder is gone.
    std::function<void(const T&)> observer() const
    {
        return [values = values_](const T& value) { values->push_back(value); };
    }

    const std::vector<T>& values() const { return *values_; }
    void clear() const { values_->clear(); }

private:
    std::shared_ptr<std::vector<T>> values_ = std::make_shared<std::vector<T>>();
};
