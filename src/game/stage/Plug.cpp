/*
 * Keeps, for one tick at a time, what a plug touches, and answers from it which socket is nearest.
 * The contact callbacks fill OverlapSocketList, lower CanConnect and switch the body between
 * kinematic and dynamic. Update then shows CanConnect as a colour, and LateUpdate resets the flag
 * and the list, so both must be read before it runs. ConnectingSocket is only read here, as
 * PlugSocket writes it.
 */
#include "game/stage/Plug.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "game/stage/PlugSocket.h"
#include "platform/Log.h"
#include "utility/core/TagName.h"
#include "utility/feedback/MyVibrationManager.h"
#include "utility/rendering/IsRendered.h"
#include "utility/rendering/RendererColorChanger.h"

namespace Cordial {

using namespace QuarryUtilities;

REGISTER_COMPONENT(Plug);
REGISTER_COMPONENT(Pin);

namespace {

constexpr int BumpLayer = 20;  ///< Meeting something on it is felt in the hand.
// The search in GetNearSocket starts from this distance, so a socket farther away would not be
// found.
constexpr float FarthestSocket = 999999;
constexpr Color RefusalColor{1, 0, 0, 1};

}  // namespace

void Plug::Describe(Fields& fields) {
    fields.Require("colorChanger", colorChanger).Require("Anchor", Anchor).Add("direction", direction);
    fields.Require("Colliders", Colliders).Add("CanViewFromMouse", CanViewFromMouse).Add("pinObj", pinObj);
}

void Plug::Awake() {
    Body = GetComponent<RigidBody>();
    Body->SetKinematic(false);
    isRendererd = GetComponentInChildren<IsRendered>();
}

// Averages the world centres of the colliders: two at x = 1 and x = 3 give x = 2. Without
// colliders it falls back to the object's position, and the division by zero is not reached.
Vec3 Plug::Grip() const {
    Vec3 sum{};
    for (const Ref<Collider>& collider : Colliders) {
        sum += collider->Owner().ToWorld(collider->center);
    }
    return Colliders.empty() ? Owner().Position() : sum / static_cast<float>(Colliders.size());
}

void Plug::Update() {
    if (CanConnect) {
        colorChanger->SetDefaultColor();
    } else {
        colorChanger->SetColor(RefusalColor);
    }
}

// The callbacks only lower CanConnect and only add sockets, so without this reset one touch would
// refuse the plug for good.
void Plug::LateUpdate() {
    CanConnect = true;
    OverlapSocketList.clear();
}

// The tag sits on a child of the socket, and OnHitSocket looks for the component on the object it
// is given, so the parent is passed on.
void Plug::OnTriggerStay(Collider& other) {
    if (other.Owner().tag == TagName::PlugSocket && other.Owner().Parent()) {
        OnHitSocket(*other.Owner().Parent());
    }
}

void Plug::OnCollisionEnter(const Collision& collision) {
    if (collision.other.Layer() == BumpLayer) {
        MyVibrationManager::Instance().Vibrate(VibrationType::SelectionChange);
    }
}

void Plug::OnCollisionStay(const Collision& collision) {
    const SceneObject& other = collision.other;
    if (other.tag == TagName::PlugBody) {
        // Sockets gathered earlier in the tick stay in the list, so a filled list alone does not
        // mean that the plug may connect.
        CanConnect = false;
    }
    // One that is plugged in stays put, or it would be pushed out of its socket and still give power.
    if (!ConnectingSocket && (other.tag == TagName::Wall || other.Layer() == Layers::Index("MagnetBlock"))) {
        Body->SetKinematic(false);
    }
}

void Plug::OnHitSocket(SceneObject& socketObj) {
    auto* socket = socketObj.GetComponent<PlugSocket>();
    // Stay callbacks come again for as long as the contact lasts, so a socket already listed is
    // not added twice.
    if (socket && !socket->IsConnecting && CanConnect &&
        std::ranges::count(OverlapSocketList, socket, &Ref<PlugSocket>::Get) == 0) {
        OverlapSocketList.emplace_back(socket);
        Body->SetKinematic(true);
    }
}

void Plug::OnExitSocket(SceneObject& socketObj) {
    std::erase(OverlapSocketList, socketObj.GetComponent<PlugSocket>());
}

PlugSocket* Plug::GetNearSocket() const {
    PlugSocket* nearest = nullptr;
    float best = FarthestSocket;
    for (PlugSocket* socket : OverlapSocketList) {
        if (!socket) {
            continue;
        }
        // With distances 2, 1 and 1 the third socket is returned, because an equal distance also
        // replaces the best.
        if (const float distance = glm::distance(Owner().Position(), socket->Owner().Position()); distance <= best) {
            nearest = socket;
            best = distance;
        }
    }
    return nearest;
}

bool Plug::IsOverlapPlug(const PlugSocket* socket) const {
    if (!socket) {
        return false;
    }
    const LayerMask layers = Layers::Mask({"Plug", "Default", "Mouse"});
    return std::ranges::any_of(Colliders, [&](const Collider* collider) {
        const auto* box = dynamic_cast<const BoxCollider*>(collider);
        if (!box) {
            return false;
        }
        const Quat rotation = box->Owner().Rotation();
        // The box is placed as if the plug's root stood at the socket: a socket at (2, 0, 0), a
        // local position of (0, 1, 0) and an unturned box centre of (0, 0, 1) give (2, 1, 1).
        const Vec3 center = socket->Owner().Position() + box->Owner().LocalPosition() + rotation * box->center;
        return std::ranges::any_of(Physics::OverlapBox(center, box->size * 0.5f, rotation, layers),
                                   [this](const Collider* other) { return IsInTheWay(*other); });
    });
}

// The query can find the plug's own colliders, hence the test against this. Other plugs count only
// while they are in a socket.
bool Plug::IsInTheWay(const Collider& other) const {
    const Plug* plug = other.GetComponentInParent<Plug>();
    return other.Owner().tag == TagName::MovementObj || (plug && plug != this && plug->ConnectingSocket);
}

void Plug::SetMaterial(const AssetRef<Material>& mat) {
    for (const Ref<Renderer>& renderer : colorChanger->Rends()) {
        renderer->SetMaterial(mat);
        renderer->color.reset();
    }
    // Must follow the loop, since Update returns to the default colour whenever CanConnect is
    // true, and that has to be the new material's.
    colorChanger->RegetDefaultColor();
}

void Plug::SetPin(const Template& pin) {
    if (pinObj) {
        pinObj->Destroy();
    }
    pinObj = Instantiate(pin, {.parent = &Model()});
}

bool Plug::IsRendererd() const {
    // A plug without an IsRendered counts as seen, so it can't run up the out-of-view time in
    // StageData::IsGameOver.
    return !isRendererd || isRendererd->WasRendered;
}

RendererColorChanger* Plug::ColorChanger() const {
    return colorChanger;
}

void Pin::OnCollisionEnter(const Collision& collision) {
    Log::Debug("on collision enter {}", collision.other.name);
    if (collision.other.tag == TagName::PlugSocket) {
        OnHitSocket.Invoke(collision.other);
    }
}

void Pin::OnCollisionExit(const Collision& collision) {
    if (collision.other.tag == TagName::PlugSocket) {
        OnExitSocket.Invoke(collision.other);
    }
}

}  // namespace Cordial
