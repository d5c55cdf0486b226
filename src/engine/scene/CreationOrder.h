#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace Cordial {

/// Adds to a list that is kept in creation order, whatever the order in which its entries are switched on.
template <class T>
void InsertInCreationOrder(std::vector<T*>& list, T& entry) {
    list.insert(std::ranges::upper_bound(list, entry.Serial(), {}, &Object::Serial), &entry);
}

}  // namespace Cordial
