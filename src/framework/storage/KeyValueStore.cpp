/*
 * Keeps named maps of texts in memory and writes each as one object through ObjectStorage. The
 * repository creates and loads a store on first request; later requests get the same object.
 * Changes made through SetText and Remove pass through MarkChanged, which saves at once unless
 * AutoSave is off. The list of keys holds the order and the map holds the values, so both must
 * always contain the same keys.
 */
#include "framework/storage/KeyValueStore.h"

#include "engine/scene/Runtime.h"
#include "framework/storage/ObjectStorage.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv::Storages {
namespace {

/// A store as its file holds it.
struct StoreFile {
    std::vector<std::string> keys;
    std::vector<std::string> values;

    void Describe(Fields& fields) { fields.Require("keys", keys).Require("values", values); }
};

}  // namespace

IKeyValueStoreRepository& KeyValueStore::Repo() {
    return Runtime::Get<KeyValueStoreRepository>();
}

KeyValueStore& KeyValueStore::Get(std::string_view name) {
    return Repo().Get(name);
}

void KeyValueStore::Load() {
    if (isDirty) {
        Log::Info("KVS:{} is marked dirty", name);
    }
    storage.Read(name, [this](const Json& json) { Take(json); });
    isDirty = false;
}

bool KeyValueStore::Save() {
    if (isDirty) {
        // Values are written in the order of the keys, as the file pairs them by position. The
        // lookup with at() relies on every listed key being in the map.
        StoreFile file{keys};
        for (const std::string& key : keys) {
            file.values.push_back(keyValues.at(key));
        }
        isDirty = !storage.Save(name, file);
    }
    return !isDirty;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // An empty text that was set is found and returned as it is; only a missing key gives the
    // default.
    const std::string* text = FindText(key);
    return text ? *text : std::string(defaultValue);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return Strings::Parse<int>(GetString(key)).value_or(defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Strings::Parse<float>(GetString(key)).value_or(defaultValue);
}

bool KeyValueStore::GetBool(std::string_view key, bool defaultValue) const {
    return Strings::Parse<bool>(GetString(key)).value_or(defaultValue);
}

bool KeyValueStore::Remove(std::string_view key) {
    const std::string removed(key);  // The view may point into the list of keys.
    if (keyValues.erase(removed) == 0) {
        return false;
    }
    std::erase(keys, removed);
    MarkChanged();
    return true;
}

void KeyValueStore::RemoveAll() {
    Log::Info("Remove all keys of KVS:{}", name);
    keys.clear();
    keyValues.clear();
    storage.Remove(name);
    isDirty = storage.Has(name);  // A file that would not go is emptied by the next save.
}

bool KeyValueStore::SetMultiKeysScope(const Action<>& action) {
    // In a nested scope the inner call finds AutoSave already off, so it returns true without
    // saving and leaves the write to the outermost scope.
    const bool savesAfter = std::exchange(AutoSave, false);
    try {
        action();
    } catch (...) {
        // Changes made before the exception stay in memory and marked dirty, but this call does
        // not save them.
        AutoSave = savesAfter;
        throw;
    }
    AutoSave = savesAfter;
    return !savesAfter || Save();
}

const std::string* KeyValueStore::FindText(std::string_view key) const {
    const auto found = keyValues.find(key);
    return found == keyValues.end() ? nullptr : &found->second;
}

bool KeyValueStore::SetText(std::string_view key, std::string text) {
    // Only an insertion extends the list, so setting "a", "b" and "a" again keeps the order "a",
    // "b".
    if (keyValues.insert_or_assign(std::string(key), std::move(text)).second) {
        keys.emplace_back(key);
    }
    return MarkChanged();
}

bool KeyValueStore::MarkChanged() {
    isDirty = true;
    return !AutoSave || Save();
}

void KeyValueStore::Take(const Json& json) {
    StoreFile file;
    FromSavedJson(json, file);
    if (file.keys.size() != file.values.size()) {
        throw FieldError("the keys and the values differ in number");
    }
    // Everything is checked in locals and moved in last, so a rejected file, such as one with two
    // keys and one value, leaves the store untouched.
    decltype(keyValues) pairs;
    for (size_t i = 0; i < file.keys.size(); ++i) {
        if (!pairs.emplace(file.keys[i], file.values[i]).second) {
            throw FieldError("a key is repeated");
        }
    }
    keys = std::move(file.keys);
    keyValues = std::move(pairs);
}

KeyValueStoreRepository::KeyValueStoreRepository() : objectStorage(ObjectStorage::Default()) {}

KeyValueStore& KeyValueStoreRepository::Get(std::string_view name) {
    // The map never moves its elements, so references handed out earlier stay valid as more stores
    // are added.
    const auto [entry, isNew] = keyValueStores.try_emplace(std::string(name), std::string(name), objectStorage);
    if (isNew) {
        entry->second.Load();
    }
    return entry->second;
}

}  // namespace Cordial::RoverAvizuv::Storages
