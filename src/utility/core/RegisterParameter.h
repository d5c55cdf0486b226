#pragma once

#include "utility/core/MyUnityEvent.h"

#include <cstdint>
#include <string>

namespace Cordial::QuarryUtilities {

/// One entry of the plain preferences, read when this is made and written on every change. Give each key one of these.
template <class T>
class RegisterParameter {
public:
    RegisterParameter(std::string key, T defaultValue) : key(std::move(key)), value(LoadValue(defaultValue)) {}

    const T& GetValue() const { return value; }
    void SetValue(T newValue);

    /// Raised with the new value, before it is written.
    MyUnityEvent<T> OnValueChanged;

private:
    T LoadValue(const T& defaultValue) const;

    std::string key;
    T value;
};

using RegisterIntParameter = RegisterParameter<int>;
/// Stored as decimal text; a text that does not parse reads as 0, not as the default.
using RegisterLongParameter = RegisterParameter<std::int64_t>;
using RegisterFloatParameter = RegisterParameter<float>;
using RegisterStringParameter = RegisterParameter<std::string>;
using RegisterBoolParameter = RegisterParameter<bool>;

}  // namespace Cordial::QuarryUtilities
