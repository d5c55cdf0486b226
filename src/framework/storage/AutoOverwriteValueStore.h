#pragma once

#include "framework/storage/KeyValueStore.h"

#include <any>
#include <typeindex>

namespace Cordial::RoverAvizuv::Storages {

/// Decides whether a new value should replace a stored one.
template <class T>
class OverwriteChecker {
public:
    virtual ~OverwriteChecker() = default;
    virtual bool NeedOverwrite(const T& onStorage, const T& passed) const = 0;
};

/// A checker that asks a function.
template <class T>
class WithFuncOverwriteChcker final : public OverwriteChecker<T> {
public:
    explicit WithFuncOverwriteChcker(std::function<bool(const T&, const T&)> func) : func(std::move(func)) {}

    bool NeedOverwrite(const T& onStorage, const T& passed) const override { return func(onStorage, passed); }

private:
    std::function<bool(const T&, const T&)> func;
};

/// The standard checkers, named for how the passed value must stand to the stored one.
namespace OverwriteCheckers {

inline constexpr double EPSILON = 1e-08;
inline constexpr float EPSILONf = 1e-08f;

extern const WithFuncOverwriteChcker<int> IntGreater, IntLess, IntNotSame;
extern const WithFuncOverwriteChcker<std::int64_t> LongGreater, LongLess, LongNotSame;
extern const WithFuncOverwriteChcker<float> FloatGreater, FloatLess, FloatNotSame;
extern const WithFuncOverwriteChcker<double> DoubleGreater, DoubleLess, DoubleNotSame;
extern const WithFuncOverwriteChcker<std::string> StringNotSame;

}  // namespace OverwriteCheckers

/// A store that takes a value only when it is better than the one it has. A checker must outlive it.
class AutoOverwriteValueStore {
public:
    explicit AutoOverwriteValueStore(KeyValueStore& keyValueStore = KeyValueStore::Get("DefaultKVS"));

    static AutoOverwriteValueStore& Default();

    template <class T>
    void SetDefaultChecker(const OverwriteChecker<T>& checker) {
        defaultChckers[typeid(T)] = &checker;
    }
    template <class T>
    const OverwriteChecker<T>* GetDefaultChecker() const {
        const auto found = defaultChckers.find(typeid(T));
        return found == defaultChckers.end() ? nullptr : CheckerIn<T>(found->second);
    }
    template <class T>
    void RegisterChecker(std::string key, const OverwriteChecker<T>& checker) {
        overwriteCheckers[std::move(key)] = &checker;
    }

    /// Whether the value was taken. Throws when the key's checker, or else the type's, is none for a T.
    template <class T>
    bool Set(std::string_view key, const T& v) {
        const auto found = overwriteCheckers.find(key);
        return Set(key, v, found == overwriteCheckers.end() ? GetDefaultChecker<T>() : CheckerIn<T>(found->second));
    }

    template <class T>
    bool Set(std::string_view key, const T& v, const OverwriteChecker<T>* checker) {
        if (!checker) {
            throw std::invalid_argument("OverwriterChcker's type and passed value type aren't match'");
        }
        const bool isNew = !keyValueStore.HasKey(key);
        if (!isNew && !checker->NeedOverwrite(Get<T>(key), v)) {
            return false;
        }
        Store(key, ToStoredText(v), isNew);
        return true;
    }

    template <class T>
    T Get(std::string_view key) const {
        return keyValueStore.Get<T>(key);
    }
    bool Remove(std::string_view key) { return keyValueStore.Remove(key); }
    void RemoveAll() { keyValueStore.RemoveAll(); }

private:
    template <class T>
    static const OverwriteChecker<T>* CheckerIn(const std::any& held) {
        const auto* checker = std::any_cast<const OverwriteChecker<T>*>(&held);
        return checker ? *checker : nullptr;
    }

    void Store(std::string_view key, const std::string& text, bool isNew);

    std::map<std::string, std::any, std::less<>> overwriteCheckers;
    std::map<std::type_index, std::any> defaultChckers;
    KeyValueStore& keyValueStore;
};

}  // namespace Cordial::RoverAvizuv::Storages
