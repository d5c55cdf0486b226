#pragma once

#include "engine/animation/Tween.h"
#include "island/plots/ZarodivaSquare.h"

namespace Cordial::Zarodiva {

/// What a building and a bonus share: a level, one object for each level, and the camera work around a level-up.
class Upgradable : public Component {
public:
    int Level = 0;
    bool DoUpgrading = false;

protected:
    using Objects = std::vector<Ref<SceneObject>>;

    /// What stands for level 0, and then the children of the set.
    static Objects ListLevels(SceneObject& empty, const SceneObject& set);
    /// A level beyond the list shows the last of it.
    int ShownIndex(const Objects& objects) const { return std::min(Level, static_cast<int>(objects.size()) - 1); }

    /// Sends the sheet away and zooms in.
    void AppendOpening(const Sequence& show);
    /// Zooms out and brings the sheet back.
    void AppendClosing(const Sequence& show);

    Ref<ZarodivaSquare> zarodivaSquare;
};

}  // namespace Cordial::Zarodiva
