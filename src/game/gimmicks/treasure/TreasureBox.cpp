/*
 * The first power decides between a puzzle piece and coins. Coins open the lid at once and fly to
 * the counter; a piece waits for a rattle, pops out of the box and later flies to the camera when
 * the reward window is announced. Both ways end by setting IsConnecting, which here marks the
 * handover as done and not the arrival of power. Derived boxes replace PresentItem and
 * OnStageClear but share the lid, the rattle and the listener.
 */
#include "game/gimmicks/treasure/TreasureBox.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/camera/CameraSettings.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/stage/StageGenerator.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/feedback/AudioManager.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(TreasureBox);

namespace {

constexpr int Coins = 100;
constexpr float RattleSeconds = 0.5f;
constexpr float PopSeconds = 0.25f;
constexpr float FlightSeconds = 0.8f;
constexpr float ShownDistance = 18;  ///< From the camera.
constexpr Vec3 ShownAngles{20.2f, -30.6f, -11.5f};

}  // namespace

void TreasureBox::Describe(Fields& fields) {
    NoBatteryObject::Describe(fields);
    fields.Require("boxAnimator", boxAnimator);
}

void TreasureBox::Init() {
    NoBatteryObject::Init();
    InitRope();
    isOpen = false;
}

void TreasureBox::OnConnected() {
    // The flag is set in the same step as it is read, so power that comes back does not give a
    // second reward.
    if (std::exchange(isOpen, true)) {
        return;
    }
    isPuzzle = PuzzlePanel::HasPieceToGive();
    // For a piece the lid stays shut here, because PresentPiece opens it after the rattle.
    if (!isPuzzle) {
        OpenLid();
    }
    PresentItem();
}

void TreasureBox::Rattle(float strength) {
    Tween::Shake(Owner(), RattleSeconds, {.strength = strength, .vibrato = 100, .fadesOut = false});
}

void TreasureBox::OpenLid() {
    boxAnimator->CrossFade("Open", 0);
    AudioManager::Instance()->PlayOneShot("TreasureChest", 0.25f, 1);
}

void TreasureBox::PresentItem() {
    if (!isPuzzle || !PuzzlePanel::HasPieceToGive()) {
        PresentCoins();
        return;
    }
    MyGameManager::Instance()->Player->Controller->GotPuzzle = true;
    StartRoutine(PresentPiece());
    AwaitRewardWindow();
}

Routine TreasureBox::PresentPiece() {
    Rattle(0.2f);
    co_await Seconds(RattleSeconds);
    SceneObject& piece =
        Instantiate(*StageGenerator::Instance()->PuzzlePrefab, {.parent = &Owner(), .position = Vec3(0, 0.5f, 0)});
    // The piece starts at scale zero before it is made active, so it does not flash up at full
    // size.
    piece.SetLocalScale(Vec3(0));
    piece.SetRotation(NoRotation);
    piece.SetActive(true);
    puzzleObj = piece;
    OpenLid();
    // After 0.1 seconds the piece grows to 18 while rising to 1.7, then settles at 15 and 1.5.
    // With two pops of 0.25 seconds, IsConnecting is set about 0.6 seconds after the lid opens.
    Sequence(*this)
        .AppendInterval(0.1f)
        .Append(Tween::Scale(piece, 18.0f, PopSeconds).SetEase(Ease::OutSine))
        .Join(Tween::LocalMoveY(piece, 1.7f, PopSeconds).SetEase(Ease::OutSine))
        .Append(Tween::Scale(piece, 15.0f, PopSeconds).SetEase(Ease::InOutSine))
        .Join(Tween::LocalMoveY(piece, 1.5f, PopSeconds).SetEase(Ease::InOutSine))
        .AppendCallback([this] { IsConnecting = true; });
}

void TreasureBox::PresentCoins() {
    const Ref<MyUserDataManager> user = MyUserDataManager::Instance();
    const Vec3 origin = Camera::Main()->WorldToScreenPoint(Owner().Position());
    // The coins are the interface's, and may still be flying when the stage has gone.
    user->coinPresenter->PresentCoin(Coins, origin, user->CurrentCoinNum(), [user, box = Ref(*this)] {
        // The coins are credited when the presenter calls back, whether or not the box still
        // exists; only the box's own flag depends on it.
        user->EarnCoin(Coins);
        if (box) {
            box->IsConnecting = true;
        }
    });
}

void TreasureBox::AwaitRewardWindow() {
    UIManager::Instance()->showPhoneSkinWindowEvent.AddListener(*this, [this] {
        // The listener goes before the handler runs, so a repeat of the event does not start the
        // flight again.
        UIManager::Instance()->showPhoneSkinWindowEvent.RemoveListenersOf(*this);
        OnStageClear();
    });
}

void TreasureBox::OnStageClear() {
    // The listener is added while the box still rattles, but the piece is made only after that. An
    // event in between finds nothing to fly.
    if (!puzzleObj) {
        return;
    }
    SceneObject& piece = *puzzleObj;
    const SceneObject* stars = piece.Find("StarExplosion");
    const Ref<ParticleSystem> burst = stars ? stars->GetComponent<ParticleSystem>() : nullptr;
    const Ref<SceneObject> spinner = piece.Find("MoveRoot");
    const SceneObject& camera = MyGameManager::Instance()->cameraController->GetCameraTf();
    // The place is worked out once, 18 units ahead of the camera, and does not follow it if it
    // moves during the flight.
    const Vec3 shownAt = camera.Position() + ShownDistance * camera.Forward();
    // The sequence belongs to the piece and not to the box. It flies for 0.8 seconds, bursts,
    // spins for 0.5, waits 0.2 and is then hidden, 1.5 seconds in all.
    Sequence(piece)
        .Append(Tween::Rotate(piece, ShownAngles, FlightSeconds).SetEase(Ease::OutSine))
        .Join(Tween::Move(piece, shownAt, FlightSeconds).SetEase(Ease::OutCubic))
        .AppendCallback([burst] {
            if (burst) {
                burst->Play();
            }
        })
        .Append(Tween::Turn(*spinner, {0, -360, 0}, 0.5f).SetEase(Ease::OutCubic))
        .AppendInterval(0.2f)
        .AppendCallback([&piece] { piece.SetActive(false); });
}

}  // namespace Cordial
