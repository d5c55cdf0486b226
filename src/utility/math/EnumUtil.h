#pragma once

#include "engine/assets/Fields.h"
#include "utility/math/RandomUtil.h"

/// The declared values of an enumeration whose values can be authored by name.
namespace Cordial::QuarryUtilities::EnumUtil {

template <class T>
std::vector<T> GetValues() {
    std::vector<T> values;
    for (int value = -1; value < NamedEnumLimit; ++value) {
        if (!EnumName(static_cast<T>(value)).empty()) {
            values.push_back(static_cast<T>(value));
        }
    }
    return values;
}

template <class T>
int GetLength() {
    return static_cast<int>(GetValues<T>().size());
}

template <class T>
T Random() {
    return RandomUtil::GetRandomValue(GetValues<T>());
}

}  // namespace Cordial::QuarryUtilities::EnumUtil
