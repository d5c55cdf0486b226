#pragma once

#include "engine/scene/Component.h"

namespace Cordial {

/// A slow pulse that draws the eye to a button, for as long as its object is active.
class NotificationAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void StartAnimation();
    Routine Animation();

private:
    bool playOnEnable = false;
};

}  // namespace Cordial
