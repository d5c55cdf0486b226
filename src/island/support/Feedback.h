#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Template.h"
#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::Zarodiva {

/// Plays the sea, and lends its source to the island's sounds.
class ZarodivaSoundManager : public Component {
public:
    /// A clip and where it plays. It is silent outside the island, and while sound is switched off.
    struct Sound {
        Ref<AudioSource> source;
        AssetRef<AudioClip> clip;

        void Play(float volume) const;
    };

    static const Sound& Button() { return Runtime::Get<Sounds>().button; }
    static const Sound& House_LvUp() { return Runtime::Get<Sounds>().houseLevelUp; }
    static const Sound& Money() { return Runtime::Get<Sounds>().money; }
    static const Sound& Star_Get() { return Runtime::Get<Sounds>().starGet; }
    static const Sound& Star_LvUp() { return Runtime::Get<Sounds>().starLevelUp; }

    void Describe(Fields& fields) override;
    void Start() override;

private:
    struct Sounds {
        Sound button, houseLevelUp, money, starGet, starLevelUp;
    };

    Ref<AudioSource> source;
    Ref<AudioSource> sourceSea;
    AssetRef<AudioClip> a_Button, a_House_LvUp, a_Money, a_Sea_Loop, a_Star_Get, a_Star_LvUp;
};

/// Holds the island's confetti.
class ZarodivaParticleManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaParticleManager> {
public:
    void Describe(Fields& fields) override;

    AssetRef<Template> prefabConfettiBuildingLevelUp;
    AssetRef<Template> prefabConfettiBonusLevelUp;
};

/// Buildings and markers all breathe at this pace.
inline constexpr float PulseSeconds = 1.5f;

Sequence PulseOnce(SceneObject& object, Vec3 swollen, Vec3 rest);
void VibrateForTap();
/// The buzz and the click with which a button answers.
void ConfirmTap();

}  // namespace Cordial::Zarodiva
