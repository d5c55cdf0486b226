#include "utility/feedback/SpriteAnimationManager.h"

#include "engine/assets/Fields.h"

namespace Cordial::QuarryUtilities {

REGISTER_COMPONENT(SpriteAnimationManager);

PoolMonoBehaviour* SpriteAnimationManager::Play(const std::string& name, Vec3 position, SceneObject* parent) {
    return spriteAnimationDictionary.Play(name, {parent, position});
}

PoolMonoBehaviour* SpriteAnimationManager::Play(const std::string& name, Vec3 position, float limitLife,
                                                SceneObject* parent) {
    return spriteAnimationDictionary.Play(name, {parent, position}, limitLife);
}

}  // namespace Cordial::QuarryUtilities
