#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace Cordial {

/// Gives the scene its authored light and fog for as long as it is enabled.
class Environment : public Component {
public:
    /// What everything is drawn under now, with or without such a component; a change shows in the next frame.
    static Lighting& Current();

    void Describe(Fields& fields) override;
    void OnEnable() override { Current() = authored; }
    void OnDisable() override { Current() = {}; }

private:
    Lighting authored;
};

}  // namespace Cordial
