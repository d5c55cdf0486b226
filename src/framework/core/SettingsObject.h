#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

namespace Cordial::RoverAvizuv {

/// Something that is set up once, before its first use.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    virtual void Init() = 0;
    virtual bool IsInitialized() const = 0;
};

/// How far the activation of an outside service has come.
enum class ActiveState { Idle, Activating, Activated, Failed };

namespace SettingsObjectConstants {
inline constexpr std::string_view SettingsDirectory = "Settings";
}

/// Makes assets that exist only in memory, named after their type.
namespace ScriptableObjectCreator {

template <class T>
AssetRef<T> CreateInstance() {
    auto asset = std::make_shared<T>();
    asset->SetName(TypeName<T>());
    return asset;
}

template <class T>
AssetRef<T> CreateAsset(std::string_view directoryPath) {
    AssetRef<T> asset = CreateInstance<T>();
    Log::Info("Creating {} asset at {}.", asset->Name(), directoryPath);
    return asset;
}

}  // namespace ScriptableObjectCreator

namespace EditorUtil {

template <class T>
AssetRef<T> CreateScriptableObject(std::string_view path) {
    return ScriptableObjectCreator::CreateAsset<T>(path);
}

}  // namespace EditorUtil

/// A manager that is also its settings asset, "Settings/<TypeName>", and runs on its defaults without one.
template <class T>
class SettingsObject : public DataAsset, public IInitializable {
public:
    /// Loaded and initialised by the first call of a run.
    static T& Instance() {
        AssetRef<T>& instance = Runtime::Get<Slot>().instance;
        if (!instance) {
            instance = Load();
            static_cast<IInitializable&>(*instance).Init();
        }
        return *instance;
    }

    /// Whether the build ships the asset. It initialises nothing.
    static bool Exists() { return LoadFromResources() != nullptr; }

    static AssetRef<T> Load() {
        AssetRef<T> asset = LoadFromResources();
        return asset ? asset : Create();
    }
    static AssetRef<T> LoadFromResources() { return Assets::Find<T>(GetResourcesPath()); }
    static AssetRef<T> Create() { return ScriptableObjectCreator::CreateInstance<T>(); }
    static std::string GetResourcesPath() {
        return std::string(SettingsObjectConstants::SettingsDirectory) + "/" + TypeName<T>();
    }

    bool IsInitialized() const override { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

protected:
    /// Marks it initialised. False when it already was, and Init has nothing to do.
    bool BeginInit() { return !std::exchange(isInitialized, true); }

private:
    struct Slot {
        AssetRef<T> instance;
    };

    bool isInitialized = false;
};

}  // namespace Cordial::RoverAvizuv
