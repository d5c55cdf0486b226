/*
 * Joins a plug to a socket and parts them again, keeping both sides of the link in step:
 * IsConnecting and ConnectingPlug here, ConnectingSocket on the plug. Contacts gather free plugs
 * in OverlapPlugList, which CanPlugIn judges by and LateUpdate empties. PlugIn makes the link
 * without testing whether the socket is taken, and UnPlug undoes it. Init prepares the socket for
 * a stage, with its default plug, puzzle piece and cable.
 */
#include "game/stage/PlugSocket.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/challenge/ChallengeManager.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/player/PlayerController.h"
#include "game/stage/MyRope.h"
#include "game/stage/Plug.h"
#include "game/stage/StageGenerator.h"
#include "utility/core/TagName.h"
#include "utility/easing/Easing.h"
#include "utility/feedback/AudioManager.h"
#include "utility/routines/QBUtilities.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(PlugSocket);

namespace {

constexpr float DrawInSeconds = 0.3f;
constexpr float SecondsBeforeFalling = 0.5f;
constexpr Vec3 FacePosition{0, 0.86f, 0};
constexpr Vec3 UnpluggedOffset{0, 0, -1};
constexpr Vec3 PiecePosition{0, 0.5f, 0};
constexpr float PieceScale = 12;
constexpr int PieceStageOfLevel = 3;

bool IsPuzzlePieceDue() {
    const Ref<MyGameManager> game = MyGameManager::Existing();
    // PlacePuzzlePiece sets GeneratedPuzzle, so the first socket to qualify gets the piece and
    // those after it get none.
    if (!game || !game->IsAvailablePuzzle || StageGenerator::Instance()->GeneratedPuzzle) {
        return false;
    }
    // A challenge's clock would run down behind the reveal.
    if (ChallengeManager::Instance()->IsChallengeMode) {
        return false;
    }
    const PuzzlePanel& collection = PuzzlePanel::Instance();
    // The remainder picks one level in each round: if MaxStageIndex were 10, levels 3, 13 and 23
    // would fit, provided they are not below the start level.
    return collection.OnSocket() && game->CurrentLevel() >= collection.PuzzleStartLevel() &&
           game->CurrentLevel() % MyGameManager::MaxStageIndex == PieceStageOfLevel && PuzzlePanel::HasPieceToGive();
}

}  // namespace

void PlugSocket::Describe(Fields& fields) {
    fields.Add("useGravity", useGravity);
}

void PlugSocket::OnCollisionStay(const Collision& collision) {
    OnTouchedBy(collision.other);
}

void PlugSocket::OnTriggerStay(Collider& other) {
    OnTouchedBy(other.Owner());
}

void PlugSocket::OnTouchedBy(const SceneObject& other) {
    if (Plug* plug = other.tag == TagName::PlugBody ? other.GetComponent<Plug>() : nullptr) {
        OnHitPlug(*plug);
    }
}

void PlugSocket::OnHitPlug(Plug& plug) {
    if (!plug.ConnectingSocket && std::ranges::count(OverlapPlugList, &plug, &Ref<Plug>::Get) == 0) {
        OverlapPlugList.emplace_back(plug);
    }
}

void PlugSocket::OnExitPlug(Plug& plug) {
    std::erase(OverlapPlugList, &plug);
}

void PlugSocket::Init() {
    IsConnecting = false;
    // An earlier piece has to go before PlugIn runs, or the default plug would collect it.
    if (SceneObject* piece = std::exchange(puzzleObj, nullptr)) {
        piece->Destroy();
    }
    PlugIn(DefaultConnectPlug);
    if (!DefaultConnectPlug && IsPuzzlePieceDue()) {
        PlacePuzzlePiece();
    }

    const SceneObject* parent = Owner().Parent();
    MyRope* cable = parent ? parent->GetComponentInChildren<MyRope>(Search::All) : nullptr;
    if (!cable) {
        return;
    }
    cable->Init();
    if (const Ref<RigidBody> body = GetComponent<RigidBody>(); useGravity && body) {
        // The body is made dynamic only after the wait and is put to sleep at once, so it hangs
        // where it is until it is woken.
        MonobehaviourExtentsions::Delay(*this, SecondsBeforeFalling, [body] {
            body->SetKinematic(false);
            body->Sleep();
        });
    }
}

// A listed plug may have been connected since it was touched, so the list is pruned before the
// answer is no. With A and B listed and B now in a socket, A is accepted; with both free, neither
// is. An empty list gives false.
bool PlugSocket::CanPlugIn(const Plug* plug) {
    const auto isAlone = [&] { return OverlapPlugList.size() == 1 && OverlapPlugList.front() == plug; };
    if (!isAlone()) {
        std::erase_if(OverlapPlugList, [](const Plug* other) { return !other || other->ConnectingSocket; });
    }
    return isAlone();
}

void PlugSocket::PlugIn(Plug* plug) {
    if (!plug) {
        return;
    }
    IsConnecting = true;
    if (auto* body = GetComponent<RigidBody>()) {
        body->SetKinematic(true);
    }
    if (Owner().IsActiveInHierarchy()) {
        PlayPlugInSound();
        CollectPuzzlePiece();
    }
    DrawIn(*plug);
    ConnectingPlug = plug;
    // Listeners of OnConnected run before the plug's ConnectingSocket is set, though
    // ConnectingPlug is already there. OnPlugIn comes last, when both sides are linked.
    plug->OnConnected.Invoke();
    plug->ConnectingSocket = this;
    OnPlugIn.Invoke(*plug);
}

void PlugSocket::PlayPlugInSound() {
    AudioManager::Instance()->PlayOneShot("Outlet", 0.3f, 2);
}

void PlugSocket::DrawIn(Plug& plug) {
    // Plug::Awake sets Body, so it is null for a plug that has not woken yet.
    if (plug.Body) {
        plug.Body->SetKinematic(true);
    }
    plug.Owner().SetRotation(NoRotation);
    const auto closeIn = [this, moved = Ref(plug)](float t) {
        const float share = Easing::OutQuad(t);
        // Each step starts from where the plug is now, not from where it began: a gap of 4 is 1
        // after t = 0.5, where the share is 0.75, and 0 at t = 1. The socket's position is read
        // anew, so a moving socket is still reached.
        moved->Owner().SetPosition(Lerp(moved->Owner().Position(), Owner().Position(), share));
        moved->Model().SetLocalRotation(Lerp(moved->Model().LocalRotation(), NoRotation, share));
    };
    if (Owner().IsActiveInHierarchy()) {
        MonobehaviourExtentsions::FloatLerp(*this, DrawInSeconds, closeIn);
    } else {
        closeIn(1);
    }
}

void PlugSocket::PlacePuzzlePiece() {
    StageGenerator& generator = *StageGenerator::Instance();
    generator.GeneratedPuzzle = true;
    puzzleObj = Instantiate(*generator.PuzzlePrefab, {.parent = &Owner(), .position = PiecePosition});
    puzzleObj->SetLocalScale(Vec3(PieceScale));
    // Set in the world after parenting, so that a turned socket does not tilt the piece.
    puzzleObj->SetRotation(NoRotation);
}

void PlugSocket::CollectPuzzlePiece() {
    auto* player = puzzleObj ? Scene::Current().FindComponent<PlayerController>() : nullptr;
    // The exchange marks the piece as got and tells whether it already was, so the animation plays
    // once. It is reached only when this socket holds a piece.
    if (!player || std::exchange(player->GotPuzzle, true)) {
        return;
    }
    SceneObject& piece = *puzzleObj;
    // The jump and the turn share 0.5 s, then come a pause of 0.1 s and a shrink of 0.25 s, so the
    // piece is switched off after 0.85 s. It is not destroyed here; Init does that.
    Sequence(piece)
        .Append(Tween::LocalJump(piece, piece.LocalPosition() + Axis::Up * 9.0f, 2, 1, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Turn(piece, {0, 360, 0}, 0.5f).SetEase(Ease::OutSine))
        .AppendInterval(0.1f)
        .Append(Tween::Scale(piece, 0.0f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&piece] { piece.SetActive(false); });
}

void PlugSocket::UnPlug() {
    Plug* plug = ConnectingPlug;
    if (!plug) {
        return;
    }
    // A DrawIn still running would pull the plug back into the socket.
    StopAllRoutines();
    plug->ConnectingSocket = nullptr;
    // The offset is along the world's axes, however the socket is turned: from a socket at (1, 2,
    // 0) the plug goes to (1, 2, -1).
    plug->Owner().SetPosition(Owner().Position() + UnpluggedOffset);
    // Listeners find the plug already free, while this socket still names it and counts as
    // connected until they return.
    plug->OnDisconnected.Invoke();
    ConnectingPlug = nullptr;
    IsConnecting = false;
}

void PlugSocket::ShowHole(const Template& hole) {
    if (holeObj) {
        holeObj->Destroy();
    }
    holeObj = Instantiate(hole, {.parent = &Owner(), .position = FacePosition});
}

}  // namespace Cordial
