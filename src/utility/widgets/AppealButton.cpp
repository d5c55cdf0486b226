/*
 * Runs a routine that waits and then pulses and shines at a steady beat for as long as IsActive
 * holds. PlayAppeal starts it afresh; StopAppeal, which deactivation also calls, ends it.
 */
#include "utility/widgets/AppealButton.h"

#include "engine/assets/Fields.h"

namespace Cordial {

namespace {

constexpr float FirstWaitSeconds = 1.5f;
constexpr float PeriodSeconds = 2.5f;
constexpr float PulseSeconds = 0.6f;
constexpr float ShineSeconds = 1;

}  // namespace

REGISTER_COMPONENT(AppealButton);

void AppealButton::Describe(Fields& fields) {
    ButtonParts::Describe(fields);
    fields.Add("emphasisScale", emphasisScale).Add("kagayakiEffect", kagayakiEffect);
}

void AppealButton::OnDeactivate() {
    ButtonParts::OnDeactivate();
    StopAppeal();
}

void AppealButton::PlayAppeal() {
    // Stopping first leaves a single loop after repeated calls, and its first wait begins again.
    appealCor.Stop();
    appealCor = StartRoutine(Appeal());
}

void AppealButton::StopAppeal() {
    appealCor.Stop();
    if (kagayakiEffect) {
        kagayakiEffect->ResetPos();
    }
    ChangeScale(Vec3(1));
}

Routine AppealButton::Appeal() {
    co_await Seconds(FirstWaitSeconds);
    while (IsActive) {
        // Pulses start at about 1.5, 4 and 6.5 seconds. The pulse takes 0.6 seconds, well within
        // the 2.5 between them.
        ChangeScale(Vec3(1), Vec3(emphasisScale), PulseSeconds);
        if (kagayakiEffect) {
            kagayakiEffect->ChangeKagayaki(ShineSeconds);
        }
        co_await Seconds(PeriodSeconds);
    }
}

}  // namespace Cordial
