#pragma once
// Pictures derived from a source and kept by key, the least recently used
// let go first to stay within a budget of pixels and a count. Finding,
// keeping and letting go each take constant time: a cache that is full
// is asked for a new picture on every frame a sprite moves.

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

namespace Qorlu {

template <class Key, class Hash, class Value>
class RecentPictures {
public:
    RecentPictures(int64_t budgetPixels, size_t maxCount) : budgetPixels(budgetPixels), maxCount(maxCount) {}
    RecentPictures(const RecentPictures&) = delete;
    RecentPictures& operator=(const RecentPictures&) = delete;

    // The kept value, now the most recently used; null when there is none.
    Value* Find(const Key& key) {
        auto found = index.find(key);
        if (found == index.end()) return nullptr;
        order.splice(order.begin(), order, found->second);
        return &found->second->value;
    }

    // Keeps value, of `pixels` pixels, under key, letting the least
    // recently used go first.
    Value& Keep(const Key& key, Value value, int64_t pixels) {
        if (auto found = index.find(key); found != index.end()) Drop(found->second);
        while (!order.empty() && (order.size() >= maxCount || held + pixels > budgetPixels)) Drop(std::prev(order.end()));
        order.push_front(Entry{key, std::move(value), pixels});
        index.emplace(key, order.begin());
        held += pixels;
        return order.front().value;
    }

    size_t Count() const { return order.size(); }
    size_t MaxCount() const { return maxCount; }

private:
    struct Entry {
        Key key;
        Value value;
        int64_t pixels;
    };
    void Drop(typename std::list<Entry>::iterator entry) {
        held -= entry->pixels;
        index.erase(entry->key);
        order.erase(entry);
    }

    const int64_t budgetPixels;
    const size_t maxCount;
    std::list<Entry> order;  // the most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index;
    int64_t held = 0;
};

}  // namespace Qorlu
