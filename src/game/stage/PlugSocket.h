#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {

class Plug;
class Template;

/// Takes one plug, and gives it power.
class PlugSocket : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override { OverlapPlugList.clear(); }
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerStay(Collider& other) override;

    /// At the start of a stage, before the powered objects' Init.
    void Init();
    /// Whether this is the only free plug that touches the socket.
    bool CanPlugIn(const Plug* plug);
    virtual void PlugIn(Plug* plug);
    virtual void UnPlug();
    void ShowHole(const Template& hole);
    void OnHitPlug(Plug& plug);
    void OnExitPlug(Plug& plug);

    bool IsConnecting = false;
    Ref<Plug> DefaultConnectPlug;  ///< Init plugs it in, without any test.
    Ref<Plug> ConnectingPlug;
    Event<Plug&> OnPlugIn;
    std::vector<Ref<Plug>> OverlapPlugList;  ///< The free plugs that touched it in this tick.
    Ref<SceneObject> puzzleObj;              ///< The puzzle piece that the first plug-in collects.

protected:
    static void PlayPlugInSound();
    /// Takes the plug out of the physics and moves it home; at once, when the socket is inactive.
    void DrawIn(Plug& plug);

private:
    void OnTouchedBy(const SceneObject& other);
    void PlacePuzzlePiece();
    void CollectPuzzlePiece();

    bool useGravity = false;  ///< It falls once something disturbs it.
    Ref<SceneObject> holeObj;
};

}  // namespace Cordial
