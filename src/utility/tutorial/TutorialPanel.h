#pragma once

#include "utility/ui/Panel.h"

namespace Cordial {

class HandImage;
}  // namespace Cordial

namespace Cordial::QuarryUtilities {

/// A hand that shows a drag, over and over, until it is stopped or the panel is hidden.
class TutorialPanel : public Panel {
public:
    /// Found or made as a scene singleton is; null, with a warning, when there is none.
    static Ref<TutorialPanel> Instance();

    void Describe(Fields& fields) override;

    /// Follows the objects from one pass to the next, and ends when either is destroyed.
    /// Follows the two as they move. Each end of the hint lies so far from its object: where a finger takes and leaves
    /// what it carries.
    void ShowDragTutorial(SceneObject& first, SceneObject& end, Vec3 firstShift = {}, Vec3 endShift = {});
    /// Between two points of the world.
    void ShowDragTutorial(Vec3 firstPos, Vec3 endPos);
    /// Hides the hand and leaves the panel as it is.
    void StopTutorial();

private:
    Routine FollowObjects(Ref<SceneObject> first, Ref<SceneObject> end, Vec3 firstShift, Vec3 endShift);
    Routine RepeatDrag(Vec3 from, Vec3 to);
    /// Between where two points of the world show, which is seen anew at every tick, as a window that changes its
    /// shape frames the stage anew.
    Routine Drag(Vec3 from, Vec3 to);

    Ref<HandImage> handImage;
};

}  // namespace Cordial::QuarryUtilities
