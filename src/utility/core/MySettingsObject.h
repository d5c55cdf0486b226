#pragma once

#include "utility/core/MyAssetStore.h"

namespace Cordial::QuarryUtilities {

/// Something that is set up once it has been loaded.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
};

/// A settings asset, "Settings/<type>", that has no built-in default.
template <class T>
class MySettingsObject : public DataAsset, public IInitializable {
public:
    static constexpr std::string_view SettingsDirectory = "Settings";

    /// Null, with an error in the log, when the asset is missing.
    static AssetRef<T> Instance() {
        AssetRef<T>& instance = Runtime::Get<Slot>().instance;
        if (!instance) {
            instance = Load();
            if (instance) {
                instance->Init();
            }
        }
        return instance;
    }

    static AssetRef<T> Load() {
        return MyAssetStore::Instance().GetAsset<T>(TypeName<T>(), std::string(SettingsDirectory) + "/");
    }

    bool IsInitialized() const override { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

private:
    struct Slot {
        AssetRef<T> instance;
    };

    bool isInitialized = false;
};

}  // namespace Cordial::QuarryUtilities
