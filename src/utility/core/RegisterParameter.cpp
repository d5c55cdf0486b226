/*
 * Loads and saves RegisterParameter values through overloads of Load and Save, picked by the
 * value's type.
 */
#include "utility/core/RegisterParameter.h"

#include "platform/Strings.h"
#include "utility/core/MyPlayerPrefs.h"

namespace Cordial::QuarryUtilities {
namespace {

using namespace MyPlayerPrefs;

int Load(std::string_view key, int defaultValue) {
    return LoadInt(key, defaultValue);
}
float Load(std::string_view key, float defaultValue) {
    return LoadFloat(key, defaultValue);
}
bool Load(std::string_view key, bool defaultValue) {
    return LoadBool(key, defaultValue);
}
std::string Load(std::string_view key, const std::string& defaultValue) {
    return LoadString(key, defaultValue);
}

// The default passes through text as well, so it comes back unchanged when LoadString returns it.
std::int64_t Load(std::string_view key, std::int64_t defaultValue) {
    return Strings::Parse<std::int64_t>(LoadString(key, std::to_string(defaultValue))).value_or(0);
}

void Save(std::string_view key, int value) {
    SaveInt(key, value);
}
void Save(std::string_view key, float value) {
    SaveFloat(key, value);
}
void Save(std::string_view key, bool value) {
    SaveBool(key, value);
}
void Save(std::string_view key, const std::string& value) {
    SaveString(key, value);
}
void Save(std::string_view key, std::int64_t value) {
    SaveString(key, std::to_string(value));
}

}  // namespace

// An equal value raises and writes nothing. Listeners already read the new value through GetValue,
// and if one of them sets another, Save still writes the latest, as it reads the member
// afterwards.
template <class T>
void RegisterParameter<T>::SetValue(T newValue) {
    if (newValue != value) {
        value = std::move(newValue);
        OnValueChanged.Invoke(value);
        Save(key, value);
    }
}

// Runs while the constructor is still setting value, so it may use key, which is declared earlier,
// but not value.
template <class T>
T RegisterParameter<T>::LoadValue(const T& defaultValue) const {
    return Load(key, defaultValue);
}

// The template bodies live here, so a further type needs its line below and its own Load and Save.
template class RegisterParameter<int>;
template class RegisterParameter<std::int64_t>;
template class RegisterParameter<float>;
template class RegisterParameter<std::string>;
template class RegisterParameter<bool>;

}  // namespace Cordial::QuarryUtilities
