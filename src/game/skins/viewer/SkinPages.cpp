/*
 * Puts a chosen skin before the viewer's camera, with one ItemGroup subclass for each kind of
 * skin. The plug and phone pages switch their plug view and device view in opposite ways, so each
 * page undoes what the other left on. Both keep the models they made in fields and replace them at
 * the next skin, while the background page keeps none and only changes a renderer's material. Each
 * page also sets through SetForSale whether its skin can be bought.
 */
#include "game/skins/viewer/SkinPages.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"
#include "game/skins/BackgroundReplicaSkin.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/wicker/MapObject.h"

namespace Cordial {
namespace {

// Places as the viewer's camera sees them.
constexpr Vec3 PlugStart{5.39f, 3.24f, 18.96f};
constexpr Vec3 PlugRest{0.39f, 3.24f, 18.96f};
constexpr Vec3 SocketStart{-4.61f, 3.24f, 18.96f};
constexpr Vec3 SocketRest{-1.25f, 3.24f, 19.51f};
constexpr Vec3 DeviceRest{0, 3.63f, 17.39f};
constexpr float DeviceScale = 0.4f;
constexpr float SlideSeconds = 0.4f;

/// Each turns a phone that lies on its back to face the camera, aslant.
Vec3 DeviceAngles(int skinId) {
    // An id that isn't listed, such as 9, takes the default angles, so a new phone shows up
    // without an entry here.
    switch (skinId) {
    case 1:
    case 5:
    case 6:
    case 7: return {238, -75, 80};
    case 2:
    case 8: return {216, -263, 268};
    case 3: return {252, -91, 93};
    case 4: return {141, -83, 96};
    default: return {233, -73, 81};
    }
}

// `shown` has to be the page's own field, since the old model is found and destroyed through it.
// With a fresh reference at each call the old models would pile up under the parent.
void ReplaceModel(Ref<SceneObject>& shown, const Template& model, SceneObject& parent) {
    if (shown) {
        shown->DestroyNow();
    }
    shown = Instantiate(model, {.parent = &parent});
    shown->GetOrAddComponent<ReplicaSkin>().BecomeUIObj();
}

}  // namespace

REGISTER_COMPONENT(PlugGroup);
REGISTER_COMPONENT(PhoneSkinGroup);
REGISTER_COMPONENT(BackgroundGroup);

void PlugGroup::Describe(Fields& fields) {
    ItemGroup::Describe(fields);
    fields.Require("plugView", plugView).Require("deviceView", deviceView);
    fields.Require("plug", plug).Require("socket", socket).Require("holePoint", holePoint);
}

void PlugGroup::ShowSkinOnViewer(const SkinInfo& info) {
    plugView->SetActive(true);
    deviceView->SetActive(false);
    SetForSale(true);
    // Both slides take 0.4 seconds, so the two arrive together: the plug moves 5 units, from x
    // 5.39 to 0.39, and the socket 3.36 units the other way, from -4.61 to -1.25.
    plug->MoveLocalPos(PlugStart, PlugRest, SlideSeconds);
    socket->MoveLocalPos(SocketStart, SocketRest, SlideSeconds);
    // The pin hangs under the plug's first child, so that object needs at least one.
    ReplaceModel(pinObj, *info.skins.at(SkinInfo::PinVariant), plug->Owner().Child(0));
    ReplaceModel(holeObj, *info.skins.at(SkinInfo::HoleVariant), *holePoint);
}

void PhoneSkinGroup::Describe(Fields& fields) {
    ItemGroup::Describe(fields);
    fields.Require("plugView", plugView).Require("deviceView", deviceView);
}

void PhoneSkinGroup::ShowSkinOnViewer(const SkinInfo& info) {
    ReplaceModel(deviceObj, *info.skins.front(), *deviceView);
    // The model is a new object for each skin, so its whole pose has to be set again.
    deviceObj->SetLocalPosition(DeviceRest);
    deviceObj->SetLocalScale(Vec3(DeviceScale));
    deviceObj->SetLocalEulerAngles(DeviceAngles(info.id));
    plugView->SetActive(false);
    deviceView->SetActive(true);
    SetForSale(false);
}

void BackgroundGroup::Describe(Fields& fields) {
    ItemGroup::Describe(fields);
    fields.Require("backgroundViewerRenderer", backgroundViewerRenderer);
}

void BackgroundGroup::ShowSkinOnViewer(const SkinInfo& info) {
    SetForSale(true);
    // The skin is made only to be asked for its material in the floor colour of the current stage,
    // and goes again once the renderer has it. A stage must therefore be loaded.
    auto& skin = Instantiate<BackgroundReplicaSkin>(*info.skins.front());
    backgroundViewerRenderer->SetMaterial(skin.GetMat(StageGenerator::Instance()->CurrentStage->floorColor));
    skin.Owner().DestroyNow();
}

}  // namespace Cordial
