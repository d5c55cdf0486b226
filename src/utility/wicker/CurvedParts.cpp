/*
 * Loads the hide flag and the three curves, hides the part on waking when the flag is set, and
 * stops the three channels together.
 */
#include "utility/wicker/CurvedParts.h"

#include "engine/assets/Fields.h"

namespace Cordial::Wicker {

void CurvedParts::Describe(Fields& fields) {
    fields.Add("hideOnAwake", hideOnAwake);
    fields.Add("movementCurve", movementCurve).Add("scaleCurve", scaleCurve).Add("rotationCurve", rotationCurve);
}

void CurvedParts::Awake() {
    if (hideOnAwake) {
        Hide();
    }
}

void CurvedParts::StopAllCoroutine() {
    movement.Stop();
    scale.Stop();
    rotation.Stop();
}

}  // namespace Cordial::Wicker
