#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Cordial {

class MyRope;

/// A fixed cable end, to which the stage itself gives power.
class HookUpObject : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnConnectPath();
    virtual void OnDisconnectPath();

    Ref<MyRope> rope;
    Ref<SceneObject> Anchor;  ///< Where the cable is fastened.
    Event<> OnConnected;
    Event<> OnDisconnected;
    bool IsConnectingPath = false;
};

}  // namespace Cordial
