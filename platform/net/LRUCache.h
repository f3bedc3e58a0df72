#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>

// A map whose entries' costs add up to at most `capacity`, dropping the least recently used ones
// first. Each entry costs 1 unless put with a cost (the bytes a picture takes); an entry that
// alone costs more than the capacity is not kept.
template <typename Key, typename Value>
class LRUCache {
public:
    explicit LRUCache(std::size_t capacity)
        : capacity_(capacity)
    {
    }

    // The value for key, which becomes the most recently used; nullopt when absent.
    std::optional<Value> get(const Key& key)
    {
        auto found = index_.find(key);
        if (found == index_.end())
            return std::nullopt;
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->value;
    }

    void put(const Key& key, Value value, std::size_t cost = 1)
    {
        if (auto found = index_.find(key); found != index_.end()) {
            totalCost_ -= found->second->cost;
            entries_.erase(found->second);
            index_.erase(found);
        }
        if (cost > capacity_)
            return;
        entries_.push_front({ key, std::move(value), cost });
        index_[key] = entries_.begin();
        totalCost_ += cost;
        while (totalCost_ > capacity_) {
            totalCost_ -= entries_.back().cost;
            index_.erase(entries_.back().key);
            entries_.pop_back();
        }
    }

    void removeAll()
    {
        entries_.clear();
        index_.clear();
        totalCost_ = 0;
    }

    std::size_t size() const { return entries_.size(); }
    std::size_t totalCost() const { return totalCost_; }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    using Entries = std::list<Entry>;
    std::size_t capacity_;
    std::size_t totalCost_ = 0;
    Entries entries_;
    std::unordered_map<Key, typename Entries::iterator> index_;
};
