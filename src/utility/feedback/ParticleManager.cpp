#include "utility/feedback/ParticleManager.h"

#include "engine/assets/Fields.h"
#include "utility/core/MyAssetStore.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(ParticleManager);

void ParticleManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Add("preloadParticleNames", preloadParticleNames);
    fields.Add("preloadMomentParticleNames", preloadMomentParticleNames);
}

void ParticleManager::Awake() {
    SingletonMonobehaviour::Awake();
    for (const auto* names : {&preloadParticleNames, &preloadMomentParticleNames}) {
        for (const std::string& name : *names) {
            GetMomentParticle(name);
        }
    }
}

MomentParticle* ParticleManager::GetMomentParticle(const std::string& name) {
    // Also empty when it went with the parent that it was lent to.
    Ref<MomentParticle>& burst = momentParticleDictionary[name];
    if (!burst) {
        if (const AssetRef<Template> source = MyAssetStore::Instance().GetAsset<Template>(name, "Particles/")) {
            burst = Instantiate<MomentParticle>(*source, {&Owner()});
        }
    }
    return burst;
}

MomentParticle* ParticleManager::PlaceBurst(const std::string& name, Vec3 position, Quat rotation,
                                            SceneObject* parent) {
    MomentParticle* burst = GetMomentParticle(name);
    if (burst) {
        burst->Owner().SetPosition(position);
        burst->Owner().SetRotation(rotation);
        burst->Owner().SetParent(parent ? parent : &Owner());
    }
    return burst;
}

Routine ParticleManager::TakeBack(Ref<MomentParticle> burst, float seconds) {
    co_await Seconds(seconds);
    if (burst) {
        burst->Owner().SetParent(&Owner());
    }
}

void ParticleManager::PlayOneShot(const std::string& name, Vec3 position, SceneObject* parent) {
    PlayOneShot(name, position, NoRotation, parent);
}

void ParticleManager::PlayOneShot(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent) {
    if (MomentParticle* burst = PlaceBurst(name, position, rotation, parent)) {
        burst->Play();
        StartRoutine(TakeBack(burst, burst->GetParticleSystem().duration));
    }
}

void ParticleManager::PlayOneShot(const std::string& name, Vec3 position, const Color& color) {
    PlayOneShot(name, position, NoRotation, color);
}

void ParticleManager::PlayOneShot(const std::string& name, Vec3 position, Quat rotation, const Color& color,
                                  SceneObject* parent) {
    if (MomentParticle* burst = PlaceBurst(name, position, rotation, parent)) {
        StartRoutine(TakeBack(burst, burst->Play(color)));
    }
}

PoolMonoBehaviour* ParticleManager::Play(const std::string& name, Vec3 position, SceneObject* parent) {
    return Play(name, position, NoRotation, parent);
}

PoolMonoBehaviour* ParticleManager::Play(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent) {
    return particleDictionary.Play(name, {parent, position, rotation});
}

PoolMonoBehaviour* ParticleManager::Play(const std::string& name, Vec3 position, float limitLife, SceneObject* parent) {
    return Play(name, position, NoRotation, limitLife, parent);
}

PoolMonoBehaviour* ParticleManager::Play(const std::string& name, Vec3 position, Quat rotation, float limitLife,
                                         SceneObject* parent) {
    return particleDictionary.Play(name, {parent, position, rotation}, limitLife);
}

}  // namespace Cordial::QuarryUtilities
