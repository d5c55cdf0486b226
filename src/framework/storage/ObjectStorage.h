#pragma once

#include "engine/assets/Fields.h"
#include "framework/storage/Enc.h"
#include "platform/Files.h"

#include <set>

namespace Cordial::RoverAvizuv::Storages {

/// The root folder of storages.
class DataPath {
public:
    virtual ~DataPath() = default;
    virtual Platform::Path Path() const = 0;
};

/// The user's data folder.
class UnityPersistentDataPath final : public DataPath {
public:
    static const UnityPersistentDataPath& Instance();
    Platform::Path Path() const override;
};

/// Whole objects as JSON, one file for each key. A failure is logged and reported as false; it is never thrown.
class ObjectStorage {
public:
    static constexpr std::string_view DefaultDirName = "ObjectStorage";

    explicit ObjectStorage(std::string_view dir = DefaultDirName, const DataPath* dataPath = nullptr);

    static ObjectStorage& Default();

    const std::string& Dir() const { return dir; }
    const Platform::Path& RootPath() const { return root; }
    /// Makes sure of the directory first; throws a FileError when it cannot be made.
    Platform::Path GetPath(std::string_view key);
    void InitDir();

    /// After a failure the old file is whole.
    template <class T>
    bool Save(std::string_view key, const T& obj) {
        return Write(key, ToJson(obj));
    }

    /// Fields that the file lacks keep their values, and all do when it is missing or unreadable.
    template <class T>
    bool Overwrite(std::string_view key, T& obj) {
        return Read(key, [&obj](const Json& json) {
            const Json before = ToJson(obj);
            try {
                FromSavedJson(json, obj);
            } catch (const std::runtime_error&) {
                FromSavedJson(before, obj);
                throw;
            }
        });
    }

    template <class T>
    std::optional<T> Load(std::string_view key) {
        T obj{};
        return Overwrite(key, obj) ? std::optional(std::move(obj)) : std::nullopt;
    }

    bool Has(std::string_view key) const;
    /// Whether there was a file, and it is gone.
    bool Remove(std::string_view key);
    bool RemoveAll();

    // Without a key, the type's full name is the key.
    template <class T>
    bool Save(const T& obj) {
        return Save(KeyOf(typeid(T)), obj);
    }
    template <class T>
    bool Overwrite(T& obj) {
        return Overwrite(KeyOf(typeid(T)), obj);
    }
    template <class T>
    std::optional<T> Load() {
        return Load<T>(KeyOf(typeid(T)));
    }
    template <class T>
    bool Remove() {
        return Remove(KeyOf(typeid(T)));
    }

    bool Write(std::string_view key, const Json& json);
    /// `take` throws a std::runtime_error to reject the contents. An unreadable file is kept under another name.
    bool Read(std::string_view key, const Action<const Json&>& take);

    bool EncryptData = true;

private:
    static std::string KeyOf(const std::type_info& type);
    void MoveAsideIfUnreadable(const Platform::Path& file);

    Enc enc;
    std::string dir;
    Platform::Path root;
    bool isInitDir = false;
    std::set<Platform::Path> unreadable;  ///< Still in their places, and not to be written over.
};

/// Wraps a bare value in a record.
template <class T>
struct ValueHolder {
    T value{};

    void Describe(Fields& fields) { fields.Add("value", value); }
};

/// An object that saves itself. Every derived class shares the one key of this class.
class StorageableObject {
public:
    virtual ~StorageableObject() = default;
    virtual void Describe(Fields& fields) = 0;

    bool Save() const { return ObjectStorage::Default().Save(*this); }
    bool Load() { return ObjectStorage::Default().Overwrite(*this); }
};

}  // namespace Cordial::RoverAvizuv::Storages
