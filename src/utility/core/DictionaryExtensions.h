#pragma once

namespace Cordial::QuarryUtilities::DictionaryExtensions {

/// The stored value, or the value type's default for a key that is absent.
template <class Map>
typename Map::mapped_type SafeGetValue(const Map& dictionary, const typename Map::key_type& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? typename Map::mapped_type() : found->second;
}

}  // namespace Cordial::QuarryUtilities::DictionaryExtensions
