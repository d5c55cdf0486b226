#pragma once

#include "framework/storage/StoredText.h"

namespace Cordial::RoverAvizuv::Storages {

class IKeyValueStoreRepository;
class ObjectStorage;

/// A named map of texts, held in memory and saved as one object file.
class KeyValueStore {
public:
    KeyValueStore(std::string name, ObjectStorage& storage) : name(std::move(name)), storage(storage) {}
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    static IKeyValueStoreRepository& Repo();
    /// The one store of that name in this run.
    static KeyValueStore& Get(std::string_view name);

    /// Drops unsaved changes. A missing file leaves the store as it is.
    void Load();
    /// False when the write failed; the changes then wait for the next save.
    bool Save();
    bool IsDirty() const { return isDirty; }

    bool HasKey(std::string_view key) const { return FindText(key) != nullptr; }
    /// In the order in which they were first set.
    const std::vector<std::string>& Keys() const { return keys; }

    // A text that does not parse quietly gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;

    /// Empty for a missing key and, with an error in the log, for a value that is no T.
    template <class T>
    std::optional<T> Find(std::string_view key) const {
        const std::string* text = FindText(key);
        return text ? ReadStoredText<T>(key, *text) : std::nullopt;
    }
    template <class T>
    T Get(std::string_view key) const {
        return Find<T>(key).value_or(T());
    }
    template <class T>
    std::vector<T> LoadAll() const {
        std::vector<T> all;
        for (const std::string& key : keys) {
            all.push_back(Get<T>(key));
        }
        return all;
    }

    /// False when the automatic save failed; the value is set all the same.
    template <class T>
    bool Set(std::string_view key, const T& value) {
        return SetText(key, ToStoredText(value));
    }
    /// Whether the key was there.
    bool Remove(std::string_view key);
    void RemoveAll();

    /// Makes one write of all the changes in the action. False when that write failed.
    bool SetMultiKeysScope(const Action<>& action);

    bool AutoSave = true;

private:
    const std::string* FindText(std::string_view key) const;
    bool SetText(std::string_view key, std::string text);
    bool MarkChanged();
    void Take(const Json& json);

    std::string name;
    ObjectStorage& storage;
    std::vector<std::string> keys;
    std::map<std::string, std::string, std::less<>> keyValues;
    bool isDirty = false;
};

/// Where stores come from.
class IKeyValueStoreRepository {
public:
    virtual ~IKeyValueStoreRepository() = default;
    virtual KeyValueStore& Get(std::string_view name) = 0;
};

/// Loads each store of one object storage on first use, and keeps it.
class KeyValueStoreRepository final : public IKeyValueStoreRepository {
public:
    /// Over the default storage.
    KeyValueStoreRepository();
    explicit KeyValueStoreRepository(ObjectStorage& objectStorage) : objectStorage(objectStorage) {}

    KeyValueStore& Get(std::string_view name) override;

private:
    ObjectStorage& objectStorage;
    std::map<std::string, KeyValueStore, std::less<>> keyValueStores;
};

}  // namespace Cordial::RoverAvizuv::Storages
