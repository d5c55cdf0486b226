#pragma once

#include "engine/ui/CanvasGroup.h"
#include "utility/ui/Panel.h"

namespace Cordial {

/// A panel whose buttons take no more taps once it has begun to fade, so that it is answered only once.
class ModalPanel : public QuarryUtilities::Panel {
public:
    void Activate() override {
        Container().GetComponent<CanvasGroup>()->blocksRaycasts = true;
        Panel::Activate();
    }

    void Deactivate() override {
        Container().GetComponent<CanvasGroup>()->blocksRaycasts = false;
        Panel::Deactivate();
    }
};

}  // namespace Cordial
