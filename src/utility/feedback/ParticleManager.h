#pragma once

#include "utility/core/SingletonMonobehaviour.h"
#include "utility/feedback/EffectPools.h"
#include "utility/feedback/MomentParticle.h"

namespace Cordial::QuarryUtilities {

/// Plays the effects of "Particles/" by name. A missing one is logged and skipped.
class ParticleManager : public SingletonMonobehaviour<ParticleManager> {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

    /// The one instance that every burst of this name shares.
    MomentParticle* GetMomentParticle(const std::string& name);
    ObjectPool<>* GetParticlePooler(const std::string& name) { return particleDictionary.Find(name); }

    // Bursts, at a world pose. With a parent, the emitters follow it for as long as the burst lasts.
    void PlayOneShot(const std::string& name, Vec3 position, SceneObject* parent = nullptr);
    void PlayOneShot(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    void PlayOneShot(const std::string& name, Vec3 position, const Color& color);
    void PlayOneShot(const std::string& name, Vec3 position, Quat rotation, const Color& color,
                     SceneObject* parent = nullptr);

    // Pooled effects, as EffectPools plays them. With a parent, the pose is local.
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, SceneObject* parent = nullptr);
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, float limitLife, SceneObject* parent = nullptr);
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, Quat rotation, float limitLife,
                            SceneObject* parent = nullptr);

private:
    MomentParticle* PlaceBurst(const std::string& name, Vec3 position, Quat rotation, SceneObject* parent);
    Routine TakeBack(Ref<MomentParticle> burst, float seconds);

    EffectPools particleDictionary{*this, "Particles/"};
    std::map<std::string, Ref<MomentParticle>> momentParticleDictionary;
    std::vector<std::string> preloadParticleNames;
    std::vector<std::string> preloadMomentParticleNames;
};

}  // namespace Cordial::QuarryUtilities
