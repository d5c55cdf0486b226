#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "utility/math/Direction.h"

namespace Cordial {

class Material;
class MyRope;
class NoBatteryObject;
class PlugSocket;
class RigidBody;
class Template;

namespace QuarryUtilities {
class IsRendered;
class RendererColorChanger;
}  // namespace QuarryUtilities

/// The free end of a cable, which the player drags. What it touches is gathered in the physics step, read when the
/// finger lets go, and forgotten at the end of the same tick.
class Plug : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

    /// The nearest of the free sockets that it touches; of two as near, the one touched later.
    PlugSocket* GetNearSocket() const;
    /// Whether, standing in the socket, it would be inside a moving machine or a plug that is plugged in.
    bool IsOverlapPlug(const PlugSocket* socket) const;
    void OnHitSocket(SceneObject& socketObj);
    void OnExitSocket(SceneObject& socketObj);

    void SetMaterial(const AssetRef<Material>& mat);
    void SetPin(const Template& pin);
    /// Whether the main camera had it in view in the previous tick.
    bool IsRendererd() const;
    QuarryUtilities::RendererColorChanger* ColorChanger() const;
    /// The middle of its body, where a finger takes it. Its own position is at the tips of its pins.
    Vec3 Grip() const;
    /// The first child, which is turned while the root stays upright.
    SceneObject& Model() const { return Owner().Child(0); }

    Ref<SceneObject> Anchor;  ///< Where the cable is fastened.
    QuarryUtilities::Direction direction = QuarryUtilities::Direction::Right;
    std::vector<Ref<Collider>> Colliders;  ///< Off while it is held.
    Ref<RigidBody> Body;
    Ref<MyRope> rope;
    bool CanConnect = true;  ///< False for the rest of a tick in which it touched another plug.
    bool CanViewFromMouse = false;
    Ref<NoBatteryObject> noBatteryObject;  ///< Null for the plug of an extension lead.
    std::vector<Ref<PlugSocket>> OverlapSocketList;
    Ref<PlugSocket> ConnectingSocket;
    Event<> OnConnected;
    Event<> OnDisconnected;

private:
    bool IsInTheWay(const Collider& other) const;

    Ref<QuarryUtilities::RendererColorChanger> colorChanger;
    Ref<QuarryUtilities::IsRendered> isRendererd;
    Ref<SceneObject> pinObj;
};

/// Relays its object's contacts with sockets.
class Pin : public Component {
public:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    Event<SceneObject&> OnHitSocket;
    Event<SceneObject&> OnExitSocket;
};

}  // namespace Cordial
