/*
 * Keeps a plot's bonus level and shows its decorations. Init takes over a given level without
 * camera work, while Upgrade raises it and plays zoom, sound and growth as one sequence. Both go
 * through UpdateObject, which leaves the choice of visible objects to ShowUpTo.
 */
#include "island/plots/ZarodivaBonus.h"

#include "engine/assets/Fields.h"
#include "island/support/Feedback.h"
#include "island/support/ZarodivaAnalyticsManager.h"

namespace Cordial::Zarodiva {
namespace {

constexpr Vec3 FlatScale{1, 0.01f, 1};
constexpr float GrowSeconds = 0.35f;

}  // namespace

REGISTER_COMPONENT(ZarodivaBonus);

void ZarodivaBonus::Describe(Fields& fields) {
    fields.Require("emptyObject", emptyObject).Require("bonusObject", bonusObject);
}

void ZarodivaBonus::Init(ZarodivaSquare& hs, int level) {
    zarodivaSquare = hs;
    Level = level;
    BonusObjects = ListLevels(*emptyObject, *bonusObject);
    UpdateObject(false);
}

void ZarodivaBonus::Upgrade() {
    ++Level;
    DoUpgrading = true;
    UpdateObject(true);
    ZarodivaAnalyticsManager::Instance().UpgradeBonus(zarodivaSquare->SquareID, Level);
}

void ZarodivaBonus::UpdateObject(bool upgrade) {
    const int index = ShownIndex(BonusObjects);
    // The index is -1 while the list is empty, as it is before Init.
    if (index < 0) {
        return;
    }
    const Sequence show(*this);
    if (upgrade) {
        AppendOpening(show);
    }
    show.AppendCallback([this, index] { ShowUpTo(index); });
    if (upgrade) {
        show.AppendCallback([] { ZarodivaSoundManager::House_LvUp().Play(1); }).AppendInterval(GrowSeconds);
        AppendClosing(show);
    }
}

void ZarodivaBonus::ShowUpTo(int index) {
    // At the table's top level the surplus objects appear too: with a maximum of 5 and a list of
    // 8, index 5 shows entries 0 to 7.
    const bool showsTheRest = index == zarodivaSquare->BonusMaxLevel();
    for (int i = 0; i < std::ssize(BonusObjects); ++i) {
        SceneObject& object = *BonusObjects[i];
        object.SetActive(i <= index || showsTheRest);
        // Older decorations keep their scale; only the newest and those after it spring up from
        // flat.
        if (i >= index && object.IsActive()) {
            object.SetLocalScale(FlatScale);
            Tween::Scale(object, 1, GrowSeconds).SetEase(Ease::OutBounce);
        }
    }
}

}  // namespace Cordial::Zarodiva
