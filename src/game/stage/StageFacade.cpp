/*
 * Has the generator build a stage and, in the callback that runs once the stage stands, starts the
 * delayed tutorial and puts the current skin's pin and hole on the plugs and sockets. The skin's
 * two templates stay in members, so every later stage is dressed without asking for the skin
 * again. Dress dereferences both, so a skin must have been taken before a stage is dressed.
 */
#include "game/stage/StageFacade.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "game/loop/MyGameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/MyRope.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/math/RandomUtil.h"
#include "utility/tutorial/TutorialPanel.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr float TutorialDelay = 1;

}  // namespace

REGISTER_COMPONENT(StageFacade);

void StageFacade::Describe(Fields& fields) {
    fields.Add("ballMats", ballMats);
}

void StageFacade::OnBuilt() {
    Generator = GetComponent<StageGenerator>();
}

void StageFacade::Awake() {
    if (const SkinInfo* info = Wicker::SkinDataManager::Instance().GetCurrentSkinInfo(SkinGroup::Plug)) {
        UpdateSkin(*info);
    }
}

void StageFacade::Init() {
    StopAllRoutines();  // The last stage's tutorial may still be waiting to begin.
    TutorialPanel::Instance()->StopTutorial();
    Generator->Init([this](StageData& data) {
        StartRoutine(ShowTutorial(data));
        Dress(data);
    });
}

void StageFacade::UpdateSkin(const SkinInfo& info) {
    plugPin = info.skins.at(SkinInfo::PinVariant);
    connetHole = info.skins.at(SkinInfo::HoleVariant);
    // While no stage has been chosen yet, as may be the case in Awake, the templates are only
    // stored, and Init's callback dresses the stage later.
    if (Generator->CurrentStage) {
        Dress(*Generator->CurrentStage);
    }
}

AssetRef<Material> StageFacade::GetBallMat() const {
    return RandomUtil::GetRandomValue(ballMats);
}

void StageFacade::Dress(const StageData& data) const {
    for (const Ref<NoBatteryObject>& object : data.objects) {
        if (object && object->plug) {
            object->plug->SetPin(*plugPin);
        }
    }
    for (const Ref<PlugSocket>& socket : data.sockets) {
        if (socket) {
            socket->ShowHole(*connetHole);
        }
    }
}

Routine StageFacade::ShowTutorial(Ref<StageData> data) {
    co_await Seconds(TutorialDelay);
    // With 30 stages, levels 1 to 30 can show a tutorial, and level 31, where the stages begin to
    // repeat, shows none.
    const bool isFirstRound = MyGameManager::Instance()->CurrentLevel() <= Generator->StageDataCount();
    if (!isFirstRound || data->tutorialType == TutorialType::None) {
        co_return;
    }
    const Ref<TutorialPanel> panel = TutorialPanel::Instance();
    const Ref<Plug> plug = data->objects.at(0)->plug;
    const Ref<PlugSocket> socket = data->sockets.at(0);
    // RemovePlug is the one type that waits for the socket to come free. Every other type waits
    // for it to connect.
    const bool showsPluggingIn = data->tutorialType != TutorialType::RemovePlug;
    if (showsPluggingIn) {
        // The hint takes the plug by its body, and it ends where the finger must be for the plug, which floats ahead of
        // the finger, to go in.
        const Vec3 place = socket->Owner().Position();
        const Vec3 finger = MyGameManager::Instance()->Player->Controller->FingerFor(place);
        panel->ShowDragTutorial(plug->Owner(), socket->Owner(), plug->Grip() - plug->Owner().Position(),
                                finger - place);
    } else {
        panel->ShowDragTutorial(plug->Owner().Position(), plug->rope->GetCenterPos());
    }
    // An empty socket reference ends the wait as well, so the panel does not stay up for a socket
    // that is gone.
    co_await Until([&] { return !socket || socket->IsConnecting == showsPluggingIn; });
    panel->Deactivate();
}

}  // namespace Cordial
