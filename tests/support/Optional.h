#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace Cordial {

/// What a test makes once it is under way, such as its runtime or its driver. Reaching it before it is made, or after
/// it is gone, throws, which fails the test.
template <class T>
class Later {
public:
    template <class... Arguments>
    T& emplace(Arguments&&... arguments) {
        return value.emplace(std::forward<Arguments>(arguments)...);
    }
    void reset() { value.reset(); }
    explicit operator bool() const { return value.has_value(); }

    T* operator->() { return &Get(value); }
    const T* operator->() const { return &Get(value); }
    T& operator*() { return Get(value); }
    const T& operator*() const { return Get(value); }

private:
    template <class Optional>
    static auto Get(Optional& made) -> decltype(*made) {
        if (!made) {
            throw std::logic_error("reached before it is made");
        }
        return *made;
    }

    std::optional<T> value;
};

/// The value that a test goes on with; an empty one throws, which fails the test.
template <class T>
T Present(std::optional<T> value, std::string_view what = "the value") {
    if (!value) {
        throw std::runtime_error(std::string(what) + " is missing");
    }
    return *std::move(value);
}

}  // namespace Cordial
