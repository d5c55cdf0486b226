/*
 * Builds the list of objects that stand for the levels, and the opening and closing steps that a
 * building or bonus puts around its own level-up animation.
 */
#include "island/plots/Upgradable.h"

#include "island/screens/UpgradePanel.h"
#include "island/view/ZarodivaCameraManager.h"

namespace Cordial::Zarodiva {
namespace {

constexpr float PauseSeconds = 0.25f;

}  // namespace

// A set of three children gives four entries, so a level is also its index.
Upgradable::Objects Upgradable::ListLevels(SceneObject& empty, const SceneObject& set) {
    Objects objects{empty};
    objects.insert(objects.end(), set.Children().begin(), set.Children().end());
    return objects;
}

void Upgradable::AppendOpening(const Sequence& show) {
    show.AppendCallback([this] {
        DoUpgrading = true;
        UpgradePanel::Instance().Hide(false);
    });
    show.Append(ZarodivaCameraManager::Instance().UpgradeZoomIn()).AppendInterval(PauseSeconds);
}

void Upgradable::AppendClosing(const Sequence& show) {
    show.AppendInterval(PauseSeconds).Append(ZarodivaCameraManager::Instance().UpgradeZoomOut());
    // DoUpgrading falls only here, after the zoom out, at the very end of the sequence.
    show.AppendCallback([this] {
        UpgradePanel::Instance().Show(true);
        DoUpgrading = false;
    });
}

}  // namespace Cordial::Zarodiva
