#pragma once

#include "utility/wicker/ButtonParts.h"
#include "utility/widgets/KagayakiEffect.h"

namespace Cordial {

/// A button that asks for attention with a pulse and a shine every few seconds.
class AppealButton : public Wicker::ButtonParts {
public:
    void Describe(Fields& fields) override;
    void OnDeactivate() override;

    void PlayAppeal();
    /// A pulse that has begun runs to its end.
    void StopAppeal();

private:
    Routine Appeal();

    float emphasisScale = 1.1f;
    Ref<KagayakiEffect> kagayakiEffect;
    RoutineHandle appealCor;
};

}  // namespace Cordial
