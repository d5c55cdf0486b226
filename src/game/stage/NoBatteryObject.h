#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "game/stage/StageColors.h"

namespace Cordial {

class HookUpObject;
class Material;
class MyRope;
class Plug;
class Renderer;

/// Anything on a stage that needs power through a cable.
class NoBatteryObject : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPlug(Plug& value);
    void SetHookUpObject(HookUpObject& end);

    /// Colours the body, the plug and the cable. An override calls this, then InitRope. A plug that starts in a socket
    /// has already called OnConnected.
    virtual void Init();
    virtual void OnConnected() { IsConnecting = true; }
    virtual void OnDisconnected() { IsConnecting = false; }
    void InitRope();

    // The cable ends in one of these two.
    Ref<Plug> plug;
    Ref<HookUpObject> hookUpObject;
    Ref<MyRope> rope;
    bool IsConnecting = false;  ///< Its work is done; the stage is clear when that holds for all.
    PhoneColor color = PhoneColor::Blue;

protected:
    AssetRef<Material> ColorMaterial() const;

private:
    template <class CableEnd>
    void ListenTo(CableEnd& end);

    std::vector<Ref<Renderer>> painted;  ///< Their first material takes its colour.
};

}  // namespace Cordial
