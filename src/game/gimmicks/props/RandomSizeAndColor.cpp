/*
 * On waking, picks a material and a scale at random. The material comes from the game manager's
 * current stage, so that stage must be set before such an object wakes.
 */
#include "game/gimmicks/props/RandomSizeAndColor.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageFacade.h"

namespace Cordial {

REGISTER_COMPONENT(RandomSizeAndColor);

void RandomSizeAndColor::Describe(Fields& fields) {
    fields.Add("maxSize", maxSize).Add("minSize", minSize);
}

void RandomSizeAndColor::Awake() {
    Ref(GetComponent<Renderer>())->SetMaterial(GetRandomColor());
    // One draw serves the three axes, so the ball stays round.
    Owner().SetLocalScale(Vec3(Random::Shared().Range(minSize, maxSize)));
}

AssetRef<Material> RandomSizeAndColor::GetRandomColor() {
    return MyGameManager::Instance()->Stage->GetBallMat();
}

}  // namespace Cordial
