/*
 * Copies one authored preset of ambient light and fog into the current lighting as the scene
 * starts. The coordinator's Start picks the preset by its index and calls Apply, which first looks
 * for an existing coordinator and then runs the base version.
 */
#include "game/camera/EnvironmentSetting.h"

#include "engine/assets/Fields.h"
#include "engine/render/Environment.h"

namespace Cordial {

void EnvironmentSetting::Describe(Fields& fields) {
    fields.Add("IsAvailable", IsAvailable).Add("AmbientColor", AmbientColor).Add("AmbientIntensity", AmbientIntensity);
    fields.Add("FogEnable", FogEnable).Add("FogColor", FogColor).Add("Mode", Mode);
    fields.Add("Density", Density).Add("Start", Start).Add("End", End);
}

void EnvironmentSetting::Apply() {
    Lighting& lighting = Environment::Current();
    lighting.ambientColor = AmbientColor;
    lighting.ambientIntensity = AmbientIntensity;
    lighting.fog = FogEnable;
    // Without fog, the lighting keeps its earlier fog mode, color and distances.
    if (!FogEnable) {
        return;
    }
    lighting.fogMode = Mode;
    lighting.fogColor = FogColor;
    if (Mode == FogMode::Linear) {
        lighting.fogStart = Start;
        lighting.fogEnd = End;
    } else {
        lighting.fogDensity = Density;
    }
}

void MyEnvironmentSetting::Apply() {
    if (const Ref<StageColorCoordinator> coordinator = StageColorCoordinator::Existing()) {
        EnvironmentSetting::Apply();
        coordinator->ApplyEnviromentSetting(*this);
    }
}

REGISTER_COMPONENT(StageColorCoordinator);

void StageColorCoordinator::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("settings", settings).Add("index", index);
}

void StageColorCoordinator::Start() {
    SingletonMonobehaviour::Start();
    // The index is authored, so both ends are checked: with three presets, -1 or 3 applies none.
    if (index >= 0 && index < std::ssize(settings)) {
        settings[index]->Apply();
    }
}

}  // namespace Cordial
