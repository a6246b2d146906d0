// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures derived from a source and kept by key, the least recently used
// let go first to stay within a budget of pixels and a count. Finding,
// keeping and letting go each take constant time: a cache that is full
// is asked for a new picture on every frame a sprite moves.
//
// The keys are found in a flat table (open addressing, probed in line,
// never more than half full) holding each key's hash beside its entry: a
// few thousand sprites a frame each look their picture up, and a table of
// linked buckets would chase a pointer or two and divide by a prime for
// every one.

#include <cstddef>
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace Qorlu {

template <class Key, class Hash, class Value>
class RecentPictures {
public:
    RecentPictures(int64_t budgetPixels, size_t maxCount) : budgetPixels(budgetPixels), maxCount(maxCount) {}
    RecentPictures(const RecentPictures&) = delete;
    RecentPictures& operator=(const RecentPictures&) = delete;

    // The kept value, now the most recently used; null when there is none.
    Value* Find(const Key& key) {
        if (order.empty()) return nullptr;
        const Slot& slot = slots[Locate(key, Hash{}(key))];
        if (!slot.used) return nullptr;
        order.splice(order.begin(), order, slot.entry);
        return &slot.entry->value;
    }

    // Keeps value, of `pixels` pixels, under key, letting the least
    // recently used go first.
    Value& Keep(const Key& key, Value value, int64_t pixels) {
        const size_t hash = Hash{}(key);
        if (!order.empty())
            if (size_t at = Locate(key, hash); slots[at].used) Drop(at);
        while (!order.empty() && (order.size() >= maxCount || held + pixels > budgetPixels))
            Drop(Locate(order.back().key, order.back().hash));
        if (2 * (order.size() + 1) > slots.size()) Grow();
        order.push_front(Entry{key, std::move(value), pixels, hash});
        slots[Locate(key, hash)] = Slot{hash, order.begin(), true};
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
        size_t hash;
    };
    using Iterator = typename std::list<Entry>::iterator;
    struct Slot {
        size_t hash = 0;
        Iterator entry{};
        bool used = false;
    };

    // The slot holding key, or the free one where it would go.
    size_t Locate(const Key& key, size_t hash) const {
        const size_t mask = slots.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = slots[at];
            if (!slot.used || (slot.hash == hash && slot.entry->key == key)) return at;
        }
    }

    // Lets slot at's entry go. The slots after it in the same probed run
    // move back into the hole where their own probes pass it, so that no
    // later probe stops short of them.
    void Drop(size_t at) {
        held -= slots[at].entry->pixels;
        order.erase(slots[at].entry);
        slots[at].used = false;
        const size_t mask = slots.size() - 1;
        for (size_t next = (at + 1) & mask; slots[next].used; next = (next + 1) & mask) {
            const size_t home = slots[next].hash & mask;
            if (((next - home) & mask) >= ((next - at) & mask)) {
                slots[at] = slots[next];
                slots[next].used = false;
                at = next;
            }
        }
    }

    // Twice the slots (eight at first), every kept key placed anew.
    void Grow() {
        std::vector<Slot> old = std::move(slots);
        slots.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
        for (const Slot& slot : old)
            if (slot.used) slots[Locate(slot.entry->key, slot.hash)] = slot;
    }

    const int64_t budgetPixels;
    const size_t maxCount;
    std::list<Entry> order;   // the most recently used first
    std::vector<Slot> slots;  // a power of two of them, at most half used
    int64_t held = 0;
};

}  // namespace Qorlu
