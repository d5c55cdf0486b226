#pragma once

#include "utility/core/SingletonMonobehaviour.h"
#include "utility/feedback/EffectPools.h"

namespace Cordial::QuarryUtilities {

/// Plays the pooled animations of "SpriteAnimations/" by name. With a parent, the position is local.
class SpriteAnimationManager : public SingletonMonobehaviour<SpriteAnimationManager> {
public:
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, SceneObject* parent = nullptr);
    PoolMonoBehaviour* Play(const std::string& name, Vec3 position, float limitLife, SceneObject* parent = nullptr);

private:
    EffectPools spriteAnimationDictionary{*this, "SpriteAnimations/"};
};

}  // namespace Cordial::QuarryUtilities
