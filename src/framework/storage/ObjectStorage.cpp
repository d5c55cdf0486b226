/*
 * Stores each object as a JSON file at root / dir / key, enciphered while EncryptData is on. Write
 * and Read do the file work for the templates that convert objects. They share the set of
 * unreadable files: Read marks a file it could not use and tries to move it aside, and Write
 * repeats that move before replacing a file still marked.
 */
#include "framework/storage/ObjectStorage.h"

#include "engine/scene/Runtime.h"
#include "framework/storage/StorageSettings.h"
#include "framework/storage/StoredText.h"
#include "platform/Host.h"
#include "platform/Log.h"

#include <cxxabi.h>

namespace Cordial::RoverAvizuv::Storages {
namespace {

Platform::Files& Disk() {
    return *Runtime::Host().files;
}

bool Attempt(const Action<>& fileWork) {
    try {
        fileWork();
        return true;
    } catch (const Platform::FileError& error) {
        Log::Error("ObjectStorage: {}", error.what());
        return false;
    }
}

}  // namespace

const UnityPersistentDataPath& UnityPersistentDataPath::Instance() {
    return Runtime::Get<UnityPersistentDataPath>();
}

Platform::Path UnityPersistentDataPath::Path() const {
    return Runtime::Host().dataFolder;
}

ObjectStorage::ObjectStorage(std::string_view dir, const DataPath* dataPath)
    : enc(StorageSettings::Current().storagePassPhrase, dir),
      dir(dir),
      root(dataPath ? dataPath->Path() : UnityPersistentDataPath::Instance().Path()) {}

ObjectStorage& ObjectStorage::Default() {
    return Runtime::Get<ObjectStorage>();
}

Platform::Path ObjectStorage::GetPath(std::string_view key) {
    InitDir();
    return root / dir / key;
}

void ObjectStorage::InitDir() {
    if (!isInitDir) {
        Disk().CreateFolder(root / dir);
        isInitDir = true;
    }
}

bool ObjectStorage::Has(std::string_view key) const {
    return Disk().Exists(root / dir / key);
}

bool ObjectStorage::Remove(std::string_view key) {
    const Platform::Path file = root / dir / key;
    unreadable.erase(file);
    return Has(key) && Attempt([&] { Disk().Remove(file); });
}

bool ObjectStorage::RemoveAll() {
    const Platform::Path folder = root / dir;
    if (!Disk().Exists(folder)) {
        return false;
    }
    Log::Info("Remove all object in {}", folder.string());
    unreadable.clear();
    return Attempt([&] {
        Disk().Remove(folder);
        // The folder is made again here because isInitDir stays true, and InitDir would then not
        // create it.
        Disk().CreateFolder(folder);
    });
}

bool ObjectStorage::Write(std::string_view key, const Json& json) {
    return Attempt([&] {
        const Platform::Path file = GetPath(key);
        // This must come before Replace, which would otherwise overwrite the contents that could
        // not be read. If the move throws a FileError, nothing is written and the result is false.
        MoveAsideIfUnreadable(file);
        Disk().Replace(file, EncryptData ? enc.EncryptString(json.Dump()) : json.Dump());
    });
}

bool ObjectStorage::Read(std::string_view key, const Action<const Json&>& take) {
    // The path is built without GetPath, so reading does not create the folder.
    const Platform::Path file = root / dir / key;
    try {
        const auto contents = Disk().Read(file);
        if (!contents) {
            StorageLogLevel::Verbose(fmt::format("Key:{} not found", key));
            return false;
        }
        const auto text = EncryptData ? enc.DecryptString(*contents) : contents;
        if (!text) {
            throw std::runtime_error("it does not decipher");
        }
        // The caller's rejection is thrown from here, so it is handled like contents that do not
        // decipher.
        take(Json::Parse(*text));
        unreadable.erase(file);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("Fail to parse json for key:{}", key);
        Log::Warning("{}", error.what());
    }
    // Marked before the move, so that the mark survives a failed move and the next write tries
    // again.
    unreadable.insert(file);
    Attempt([&] { MoveAsideIfUnreadable(file); });
    return false;
}

std::string ObjectStorage::KeyOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // type name serves as the key.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    std::string name = readable ? readable.get() : type.name();
    if (constexpr std::string_view Outermost = "Cordial::"; name.starts_with(Outermost)) {
        name.erase(0, Outermost.size());
    }
    // For example, StorageableObject gets the key "RoverAvizuv.Storages.StorageableObject".
    // Renaming a type or its namespace therefore changes the key, and the old file is no longer
    // found.
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        name.replace(at, 2, ".");
    }
    return name;
}

void ObjectStorage::MoveAsideIfUnreadable(const Platform::Path& file) {
    if (unreadable.contains(file)) {
        Log::Warning("ObjectStorage: kept the file as {}", Disk().MoveAside(file).string());
        unreadable.erase(file);
    }
}

}  // namespace Cordial::RoverAvizuv::Storages
