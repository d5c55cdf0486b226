#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/render/Lighting.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

/// A preset of ambient light and fog.
class EnvironmentSetting : public DataAsset {
public:
    void Describe(Fields& fields) override;
    virtual void Apply();

    bool IsAvailable = false;
    Color AmbientColor{0.5f, 0.5f, 0.5f};
    float AmbientIntensity = 1;
    bool FogEnable = false;
    Color FogColor{0.5f, 0.5f, 0.5f};
    FogMode Mode = FogMode::Linear;
    float Density = 0.01f;
    float Start = 0;
    float End = 300;
};

/// A preset that holds only in a scene with a StageColorCoordinator.
class MyEnvironmentSetting : public EnvironmentSetting {
public:
    void Apply() override;
};

/// Gives the scene the one of its presets that the author chose. Nothing changes it during play.
class StageColorCoordinator : public QuarryUtilities::SingletonMonobehaviour<StageColorCoordinator> {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    void Init() {}
    void ApplyEnviromentSetting(const MyEnvironmentSetting& /*setting*/) {}

private:
    std::vector<AssetRef<MyEnvironmentSetting>> settings;
    int index = 0;  ///< Outside the list, the scene keeps its own light.
};

}  // namespace Cordial
