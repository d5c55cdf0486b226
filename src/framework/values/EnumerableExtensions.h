#pragma once

#include "engine/math/Random.h"
#include "engine/scene/Ref.h"

#include <vector>

// Picks from lists, and names for the ranges between ascending bounds. A Number is an int or a float.

namespace Cordial::RoverAvizuv::EnumerableExtensions {

/// An index drawn in proportion to its rate, and never one whose rate is not positive; -1 when there is none.
template <class Number>
int GetRandomIndex(const std::vector<Number>& rates);
/// Logs a negative rate.
template <class Number>
bool IsValidRates(const std::vector<Number>& rates);
/// Logs the first of: a negative bound, a repeated one, a wrong order.
template <class Number>
bool IsValidGroups(const std::vector<Number>& groups);
/// Such as "11~20", or "51~" past the last bound.
template <class Number>
std::string GetGroupName(const std::vector<Number>& groups, Number param);

/// Throws for an empty list.
template <class T>
T Sample(const std::vector<T>& items) {
    return items.at(Random::Shared().Range(0, static_cast<int>(items.size())));
}

template <class T>
T SampleOrDefault(const std::vector<T>& items) {
    return items.empty() ? T() : Sample(items);
}

template <class T>
std::vector<T> Shuffle(std::vector<T> items) {
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
        std::swap(items[left - 1], items[Random::Shared().Range(0, left)]);
    }
    return items;
}

template <class T>
std::vector<Ref<T>> AliveObjects(std::vector<Ref<T>> objects) {
    std::erase_if(objects, [](const Ref<T>& object) { return !object; });
    return objects;
}

/// A component never outlives its scene object, so its own handle says it all.
template <class T>
std::vector<Ref<T>> Alives(std::vector<Ref<T>> components) {
    return AliveObjects(std::move(components));
}

}  // namespace Cordial::RoverAvizuv::EnumerableExtensions
