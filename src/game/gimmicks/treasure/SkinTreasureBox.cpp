/*
 * Power starts a rattle, then the lid opens and PresentItem looks for a locked phone skin. A skin
 * is shown rising out of the box and recorded with the game manager; without one, the base class
 * takes over. IsConnecting becomes true only when the presentation has finished.
 */
#include "game/gimmicks/treasure/SkinTreasureBox.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/loop/MyGameManager.h"
#include "game/skins/SkinDataManager.h"
#include "utility/easing/Easing.h"
#include "utility/math/TransformExtentions.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(SkinTreasureBox);

namespace {

constexpr float OpenDelay = 0.55f;
constexpr float RiseSeconds = 0.6f;
constexpr float RiseHeight = 5.4f;
constexpr float PackedScale = 0.2f;
constexpr float Growth = 0.6f;

}  // namespace

void SkinTreasureBox::Describe(Fields& fields) {
    TreasureBox::Describe(fields);
    fields.Require("particle", particle);
}

void SkinTreasureBox::OnConnected() {
    if (std::exchange(isOpen, true)) {
        return;
    }
    Rattle(0.1f);
    // The delay is a little longer than the base class's rattle of 0.5 seconds, so the lid opens
    // once the box is still.
    MonobehaviourExtentsions::Delay(*this, OpenDelay, [this] {
        OpenLid();
        PresentItem();
    });
}

void SkinTreasureBox::PresentItem() {
    const SkinInfo* skin = Wicker::SkinDataManager::Instance().GetLockedSkin(SkinGroup::Phone, false);
    if (!skin) {
        // The base class sets isPuzzle in its own OnConnected, which is overridden here, so it is
        // still false and this call gives coins.
        TreasureBox::PresentItem();
        return;
    }
    skinGameObject = Instantiate(*skin->skins.at(0), {.parent = &Owner()});
    skinGameObject->SetLocalScale(Vec3(PackedScale));
    TransformExtentions::SetLocalPositionY(*skinGameObject, 0);
    skinGameObject->SetActive(true);
    MyGameManager::Instance()->skinInfoInGetStage = skin;
    MonobehaviourExtentsions::Delay(*this, 0.1f, [this] { particle->Play(); });
    StartRoutine(GetItemAnimation(skinGameObject));
    AwaitRewardWindow();
}

Routine SkinTreasureBox::GetItemAnimation(Ref<SceneObject> skin) {
    co_await Seconds(0.2f);
    MonobehaviourExtentsions::FloatLerp(*this, RiseSeconds, [skin](float t) {
        // OutBack swings past 1 before it settles. The clamp stops the height at 5.4, while the
        // scale may overshoot on its way from 0.2 to 0.2 + 0.6 = 0.8.
        TransformExtentions::SetLocalPositionY(*skin, Clamp01(Easing::OutBack(t, 3)) * RiseHeight);
        skin->SetLocalScale(Vec3(Easing::OutBack(t, 5) * Growth + PackedScale));
    });
    // FloatLerp runs beside this routine and is not awaited, so its time is waited out here with
    // half a second more.
    co_await Seconds(RiseSeconds + 0.5f);
    IsConnecting = true;
}

// Runs from the listener that PresentItem adds after creating the skin, so skinGameObject is set
// by then.
void SkinTreasureBox::OnStageClear() {
    skinGameObject->SetActive(false);
    particle->Owner().SetActive(false);
}

}  // namespace Cordial
