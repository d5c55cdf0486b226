/*
 * Turns a level number into a stage, builds that stage under its own parent object, paints the
 * floor and frames the camera. The level is first folded into the range of the stages, then
 * StageTable may swap the index for another, and GetStageData finds the result in the packs as if
 * they lay end to end. Init drives the build. When a pan is due, MoveAhead first swaps in a new
 * floor and parent, so the later steps work on the same members in both cases. While the optional
 * pan is set, the old floor and stage still stand, and FinishPan removes them.
 */
#include "game/stage/StageGenerator.h"

#include "engine/assets/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectDefinition.h"
#include "engine/scene/Template.h"
#include "game/camera/CameraSettings.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/loop/MyGameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/skins/BackgroundReplicaSkin.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageFacade.h"
#include "game/stage/StageObject.h"
#include "platform/Strings.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr int OpeningStages = MyGameManager::MaxStageIndex;  ///< Played once, and left out of the later rounds.
constexpr int LevelFloorColors = 5;
constexpr float PanDelay = 0.1f;
constexpr float PanSeconds = 0.75f;

int CountStages(const std::vector<AssetRef<StageDataPack>>& packs) {
    int count = 0;
    for (const AssetRef<StageDataPack>& pack : packs) {
        count += pack->Count();
    }
    return count;
}

CameraSettings& Rig() {
    return *MyGameManager::Instance()->cameraController;
}

}  // namespace

REGISTER_COMPONENT(StageGenerator);

void StageGenerator::StagePattern::Describe(Fields& fields) {
    fields.Add("ID", ID).Require("Packs", Packs);
}

void StageGenerator::StagePattern::Check() const {
    // At least one stage must be left after the opening ones, because LevelToStageDataIndex
    // divides by that remainder.
    if (CountStages(Packs) <= OpeningStages) {
        throw FieldError(fmt::format("the pattern \"{}\" needs at least {} stages", ID, OpeningStages + 1));
    }
}

Ref<StageGenerator> StageGenerator::Instance() {
    return MyGameManager::Instance()->Stage->Generator;
}

void StageGenerator::Describe(Fields& fields) {
    fields.Require("stagePatterns", stagePatterns).Add("CurrentStagePatternID", CurrentStagePatternID);
    fields.Add("StageTable", StageTable).Add("adStage", adStage).Add("isAd", isAd);
    fields.Require("phoneMaterials", phoneMaterials).Require("bonusStageMat", bonusStageMat);
    fields.Require("floorParent", floorParent).Require("currentStageParent", currentStageParent);
    fields.Add("stageDistance", stageDistance).Add("puzzlePrefab", PuzzlePrefab);
}

void StageGenerator::OnBuilt() {
    // Only the direct children of the root are searched, and having no puzzle prefab at all is
    // accepted.
    if (PuzzlePrefab && std::ranges::count(PuzzlePrefab->Root().children, "MoveRoot", &ObjectDefinition::name) == 0) {
        throw AssetError(fmt::format("{}.json: a puzzle piece needs a child \"MoveRoot\"", PuzzlePrefab->Name()));
    }
}

void StageGenerator::ApplyStagePattern() {
    const auto found =
        std::ranges::find(stagePatterns, CurrentStagePatternID, [](const auto& pattern) { return pattern->ID; });
    if (found != stagePatterns.end()) {
        Log::Info("current stage pattern: {}", CurrentStagePatternID);
        UsePattern(**found);
    } else {
        Log::Info("not found stage pattern {}", CurrentStagePatternID);
        UsePattern(*stagePatterns.at(0));
    }
}

void StageGenerator::UsePattern(const StagePattern& pattern) {
    // The packs must be in place before the loop, since StageDataCount and GetStageData both read
    // them.
    packs = pattern.Packs;
    // Every index that a level can lead to is resolved here, so a bad table entry fails when the
    // pattern is taken and not when a player reaches that level.
    for (int index = 0; index < StageDataCount(); ++index) {
        if (const int entry = GetStageDataIndexByStageTable(index, StageTable); !GetStageData(entry)) {
            throw AssetError(fmt::format("Scenes/{}.json: {}: StageTable: the pattern \"{}\" has no stage {}",
                                         Scene::Current().Name(), Path(), pattern.ID, entry));
        }
    }
}

int StageGenerator::StageDataCount() const {
    return CountStages(packs);
}

int StageGenerator::LevelToStageDataIndex(int level) const {
    const int count = StageDataCount();
    if (level <= count) {
        // A level of 0 or less counts as level 1.
        return std::max(level, 1) - 1;
    }
    // With 3 opening stages and 10 in all, level 11 gives 3 + 0 % 7 = 3, level 17 gives 3 + 6 % 7
    // = 9, and level 18 is back at 3.
    return OpeningStages + (level - count - 1) % (count - OpeningStages);
}

int StageGenerator::GetStageDataIndexByStageTable(int index, std::string_view table) {
    const std::vector<std::string> entries = Strings::Split(table, ',');
    // The entries are stage indices from 0, not levels. With the table "4,x", index 0 gives 4,
    // while index 1, which does not parse, and index 2, which is past the end, stay as they are.
    return index >= 0 && index < std::ssize(entries) ? Strings::Parse<int>(entries[index]).value_or(index) : index;
}

int StageGenerator::GetDataIndex(int level) const {
    return GetStageDataIndexByStageTable(LevelToStageDataIndex(level), StageTable);
}

AssetRef<StageData> StageGenerator::GetStageData(int stageIndex) const {
    // The ad stage goes before the challenge's stage, and both ignore the index.
    if (isAd) {
        return adStage;
    }
    if (const ChallengeManager& challenge = *ChallengeManager::Instance(); challenge.IsChallengeMode) {
        return challenge.GetCurrentStageData();
    }
    for (const AssetRef<StageDataPack>& pack : packs) {
        // The index is brought down by the size of each pack that is passed. With packs of 5 and 8
        // stages, index 7 becomes 2 in the second pack. A negative index is caught at the first
        // pack and gives null.
        if (stageIndex < pack->Count()) {
            return stageIndex < 0 ? nullptr : pack->Stages[stageIndex];
        }
        stageIndex -= pack->Count();
    }
    return nullptr;
}

std::string StageGenerator::CurrentStageName() const {
    return CurrentStage->ShortName();
}

bool StageGenerator::IsLeftBehind(const SceneObject& object) const {
    return leftBehind && object.IsWithin(*leftBehind);
}

void StageGenerator::Init(const Action<StageData&>& onStart) {
    // A pan that still runs is completed first. MoveAhead takes its step from where the rig
    // stands, so a start in mid-pan would set the destination short of the new stage, and the old
    // floor's reference would be overwritten before that floor was destroyed.
    FinishPan();
    // Without an earlier ApplyStagePattern the first pattern is used.
    if (packs.empty()) {
        UsePattern(*stagePatterns.at(0));
    }
    const MyGameManager& game = *MyGameManager::Instance();
    CurrentStage = GetStageData(GetDataIndex(game.CurrentLevel()));
    GeneratedPuzzle = false;

    // The move has to come before InitStage, which paints floorParent and builds under
    // currentStageParent, both of which MoveAhead replaces.
    const bool isPanning = game.IsMoveCamera && game.IsAdAfterShowNextStage;
    if (isPanning) {
        MoveAhead();
    }
    InitStage();
    FrameStage();
    StartRoutine(FrameStartedStage());
    if (onStart) {
        onStart(*CurrentStage);
    }
    // The props hear of the start last, after onStart has had the finished stage.
    for (const Ref<StageObject>& prop : CurrentStage->OtherObjects) {
        prop->OnStageStart();
    }
}

void StageGenerator::MoveAhead() {
    const Vec3 step = stageDistance * Axis::Forward;
    // The old floor is noted here because floorParent is about to point to its copy. The floor,
    // the stage's parent and the camera's rig all go forward by the same step, 50 by default, so
    // the rig ends up placed to the new stage as it was to the old.
    pan = Pan{floorParent, Rig().Owner().Position() + step};
    leftBehind = currentStageParent;

    const Vec3 place = floorParent->Position() + step;
    // The place is in world space, while the copy is positioned relative to its parent, hence the
    // conversion.
    floorParent = Instantiate(*floorParent, {.parent = &Owner(), .position = Owner().ToLocal(place)});
    currentStageParent = SceneObject::Create(currentStageParent->name, &Owner());
    currentStageParent->SetSiblingIndex(0);
    currentStageParent->SetPosition(place);
    // The routine reads the pan's destination, so the pan is filled in first. The handle is kept
    // so that FinishPan can stop the routine early.
    pan->routine = StartRoutine(GotoNextStageAnimation());
}

void StageGenerator::InitStage() {
    // The choice is kept, so that a later change of background skin can repaint the floor without
    // choosing again.
    floorColor = ChooseFloorColor();
    PaintFloor();
    CurrentStage->Init(*currentStageParent);
}

std::optional<FloorColor> StageGenerator::ChooseFloorColor() const {
    const MyGameManager& game = *MyGameManager::Instance();
    if (!game.UseLevelSystem) {
        return CurrentStage->floorColor;
    }
    if (const ChallengeManager& challenge = *ChallengeManager::Instance(); challenge.IsChallengeMode) {
        return challenge.CurrentData->floorColor;
    }
    // A bonus stage takes the bonus floor only at a boss level. Elsewhere it gets a colour from
    // the cycle below.
    if (CurrentStage->IsCoinStage || (CurrentStage->IsBonusStage && game.IsBossLevel())) {
        return std::nullopt;
    }
    // Displayed levels 1 to 5 give colours 0 to 4, and level 6 starts again at 0.
    return static_cast<FloorColor>((game.CurrentDisplayLevel() - 1) % LevelFloorColors);
}

void StageGenerator::PaintFloor() {
    const AssetRef<Material> material = floorColor ? BackgroundSkinInfo().GetMat(*floorColor) : bonusStageMat;
    for (Renderer* floor : floorParent->GetComponentsInChildren<Renderer>()) {
        floor->SetMaterial(material);
    }
}

void StageGenerator::FrameStage() {
    Rig().distanceZ = CurrentStage->CameraDistanceZ;
    std::vector<Vec3> reach;
    std::vector<Ref<Plug>> plugs;
    for (Plug* plug : currentStageParent->GetComponentsInChildren<Plug>(Search::All)) {
        // A plug that is about to be destroyed must not count towards what the camera has to
        // cover.
        if (!plug->Owner().IsDoomed()) {
            reach.push_back(plug->Grip());
            plugs.emplace_back(plug);
        }
    }
    const PlayerController& player = *MyGameManager::Instance()->Player->Controller;
    for (const PlugSocket* socket : CurrentStage->sockets) {
        if (socket) {
            // What must be in reach is the point where the finger stands when the plug goes in,
            // not the socket's own place.
            reach.push_back(player.FingerFor(socket->Owner().Position()));
        }
    }
    // During a pan the view is measured from where the rig will arrive, not from where it is now.
    Rig().Measure(*currentStageParent, pan ? pan->destination : Rig().Owner().Position(), reach, std::move(plugs));
    // During a pan the camera still looks at the stage that it leaves, and takes the new framing as it sets off.
    if (!pan) {
        Rig().Refresh();
    }
}

Routine StageGenerator::FrameStartedStage() {
    // Some things take their shape as they start, a mouse's view for one. Measured at this same tick of every
    // attempt, whether the stage is built in place or ahead, the stage is framed alike each time.
    co_await NextFrame();
    FrameStage();
}

Routine StageGenerator::GotoNextStageAnimation() {
    co_await Seconds(PanDelay);
    // The change of distance is spread over the pan: the rig begins where it leaves the camera as it stands.
    const Vec3 cameraBefore = Rig().GetCameraTf().Position();
    Rig().Refresh();
    // Refresh may shift the camera, and the rig starts off by the opposite amount. If the camera
    // went from -10 to -7 along an axis, the rig starts 3 lower on it, which puts the camera back
    // at -10 for the first moment.
    const Vec3 start = Rig().Owner().Position() + cameraBefore - Rig().GetCameraTf().Position();
    co_await QBUtilities::ScalableFloatLerp(
        PanSeconds, [&](float t) { Rig().Owner().SetPosition(Lerp(start, pan->destination, Easing::OutQuad(t))); });
    MyGameManager::Instance()->ShowAdsAfterCameraPan();
    // This also stops the running routine through its handle, so nothing that still has to happen
    // may come after it.
    FinishPan();
}

void StageGenerator::FinishPan() {
    // The pan is emptied before anything else, so a second call finds nothing to do and IsPanning
    // is already false while the old objects go.
    if (const std::optional<Pan> finished = std::exchange(pan, std::nullopt)) {
        finished->routine.Stop();
        // For a pan that is cut short, this is the jump to its end.
        Rig().Owner().SetPosition(finished->destination);
        leftBehind->Destroy();
        finished->oldFloor->Destroy();
    }
}

BackgroundReplicaSkin& StageGenerator::BackgroundSkinInfo() {
    // The skin is created when it is first asked for, unless UpdateBackgroundSkin has already set
    // one.
    if (!backgroundSkinInfo) {
        const auto skin = Wicker::SkinDataManager::Instance().GetCurrentSkin(SkinGroup::Background);
        backgroundSkinInfo = Instantiate<BackgroundReplicaSkin>(*skin);
    }
    return *backgroundSkinInfo;
}

void StageGenerator::UpdateBackgroundSkin(const Template& skin) {
    if (backgroundSkinInfo) {
        backgroundSkinInfo->Owner().Destroy();
    }
    backgroundSkinInfo = Instantiate<BackgroundReplicaSkin>(skin, {.position = Vec3(0), .rotation = NoRotation});
    UpdateGeneratedFloor();
}

void StageGenerator::UpdateGeneratedFloor() {
    PaintFloor();
}

void StageGenerator::UpdatePhoneSkin(const PhoneSkin* /*skin*/) {
    for (const Ref<NoBatteryObject>& object : CurrentStage->objects) {
        StageData::SetPhoneSkin(*object);
    }
}

}  // namespace Cordial
