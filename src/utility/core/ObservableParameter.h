#pragma once

#include "utility/core/MyUnityEvent.h"

namespace Cordial::QuarryUtilities {

/// A value that tells its subscribers of every change, and of itself when they subscribe.
template <class T>
class ObservableParameter {
public:
    explicit ObservableParameter(T defaultValue = {}) : value(std::move(defaultValue)) {}

    const T& GetValue() const { return value; }

    void SetValue(T newValue, bool isForcibly = false) {
        if (isForcibly || !(newValue == value)) {
            onValueChanged.Invoke(value, newValue);
            value = std::move(newValue);
            onUpdate.Invoke(value);
        }
    }

    void Subscribe(Action<T> listener) {
        listener(value);
        onUpdate.AddListener(std::move(listener));
    }

    /// The listener gets the old value and the new.
    void Subscribe(Action<T, T> listener) {
        listener(value, value);
        onValueChanged.AddListener(std::move(listener));
    }

private:
    T value;
    Event<T> onUpdate;
    Event<T, T> onValueChanged;
};

}  // namespace Cordial::QuarryUtilities
