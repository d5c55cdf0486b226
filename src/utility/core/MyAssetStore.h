#pragma once

#include "engine/assets/Assets.h"
#include "utility/core/Singleton.h"

#include <map>

namespace Cordial::QuarryUtilities {

/// An entry of the asset cache, of any type.
class IMyAsset {
public:
    IMyAsset(std::string name, std::string path) : Name(std::move(name)), Path(std::move(path)) {}
    virtual ~IMyAsset() = default;

    const std::string Name;
    const std::string Path;
};

/// An entry of the asset cache.
template <class T>
class MyAsset : public IMyAsset {
public:
    MyAsset(std::string name, std::string path, AssetRef<T> data)
        : IMyAsset(std::move(name), std::move(path)), Data(std::move(data)) {}

    virtual void Unload() { Data = nullptr; }

    AssetRef<T> Data;
};

/// Caches assets under their name alone: of two with one name in different folders, the first one loaded is served.
class MyAssetStore : public Singleton<MyAssetStore> {
public:
    /// Null, with an error in the log, when there is no such asset or the name is cached as another type.
    template <class T>
    AssetRef<T> GetAsset(const std::string& name, const std::string& path) {
        if (assetDictionray.contains(name)) {
            const MyAsset<T>* cached = FindAsset<T>(name);
            return cached ? cached->Data : nullptr;
        }
        AssetRef<T> data = Assets::Find<T>(path + name);
        if (data) {
            assetDictionray[name] = std::make_unique<MyAsset<T>>(name, path, data);
        } else {
            LogMissing(name, path);
        }
        return data;
    }

    template <class T>
    MyAsset<T>* FindAsset(const std::string& name) const {
        const auto found = assetDictionray.find(name);
        if (found == assetDictionray.end()) {
            return nullptr;
        }
        auto* typed = dynamic_cast<MyAsset<T>*>(found->second.get());
        if (!typed) {
            LogOtherType(*found->second, typeid(T));
        }
        return typed;
    }

private:
    static void LogMissing(const std::string& name, const std::string& path);
    static void LogOtherType(const IMyAsset& cached, const std::type_info& wanted);

    std::map<std::string, std::unique_ptr<IMyAsset>> assetDictionray;
};

}  // namespace Cordial::QuarryUtilities
