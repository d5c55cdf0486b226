#pragma once

#include "engine/scene/Runtime.h"

#include <algorithm>
#include <vector>

namespace Cordial {

/// Calls `bool T::Step()` in one phase of every tick, in creation order, until it returns false or its object is gone.
/// Whatever has nothing to do is not on the list, and costs nothing.
template <class T, Phase When>
class Stepper {
public:
    Stepper() {
        Runtime::Current().On(When, [this] { Run(); });
    }

    /// Adding what is already being stepped changes nothing.
    static void Add(T& item) { Runtime::Get<Stepper>().Insert(item); }

private:
    struct Entry {
        std::uint64_t serial;
        Ref<T> item;
    };

    void Insert(T& item) {
        const auto place = std::ranges::lower_bound(entries, item.Serial(), {}, &Entry::serial);
        if (place == entries.end() || place->serial != item.Serial()) {
            entries.insert(place, {item.Serial(), item});
        }
    }

    void Run() {
        // A step may add to the list, so each turn finds its place anew.
        for (auto next = entries.begin(); next != entries.end();) {
            const Entry entry = *next;
            bool goesOn = false;
            if (T* item = entry.item) {
                Guarded(item, [&] { goesOn = item->Step(); });
            }
            next = std::ranges::lower_bound(entries, entry.serial, {}, &Entry::serial);
            next = goesOn ? std::next(next) : entries.erase(next);
        }
    }

    std::vector<Entry> entries;
};

}  // namespace Cordial
