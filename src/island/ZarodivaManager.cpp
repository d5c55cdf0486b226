/*
 * Runs the island scene. On waking it creates the plots, numbers them and loads their saved state,
 * and Start then points the camera at the first unfinished one. Each tick turns a new touch into a
 * ray and keeps the layer it hit in TapLayer, which decides whether a plot is selected and is also
 * passed to the camera. The other methods look up a plot by its id or go through all of them, and
 * leave the work to the plots and the upgrade and data managers.
 */
#include "island/ZarodivaManager.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/ui/UiSystem.h"
#include "island/economy/ZarodivaUpgradeManager.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/plots/ZarodivaDataManager.h"
#include "island/screens/FadePanel.h"
#include "island/screens/UpgradePanel.h"
#include "island/view/ZarodivaCameraManager.h"
#include "island/view/ZarodivaIslandManager.h"
#include "platform/Host.h"

namespace Cordial::Zarodiva {
namespace {

/// The plots' places along x, in the order of their ids. The types repeat on each island.
constexpr std::array<float, ZarodivaDataManager::SquareCount> SquarePlaces{0,      17,     34,  51,  107.5f, 124.5f,
                                                                           141.5f, 158.5f, 215, 232, 249,    266};
constexpr float ShadowDistance = 300;

}  // namespace

REGISTER_COMPONENT(ZarodivaManager);

void ZarodivaManager::Describe(Fields& fields) {
    fields.Require("prefabZarodivaSquare", prefabZarodivaSquare);
}

void ZarodivaManager::AwakeValidly() {
    // The exchange sets the island's distance and hands back the main game's in one step.
    // LoadMainGame puts that one back.
    MainGameQualitySettingsShadowDistance = std::exchange(Environment::Current().shadowDistance, ShadowDistance);
    Log::Debug("QualitySettings.shadowDistance: {}", MainGameQualitySettingsShadowDistance);
    for (int index = 0; index < ZarodivaDataManager::SquareCount; ++index) {
        auto& square =
            Instantiate<ZarodivaSquare>(*prefabZarodivaSquare, {.position = Vec3(SquarePlaces[index], 0, 0)});
        ZarodivaSquares.emplace_back(square);
        // Ids count from 1 and the types go round. With four types, index 5 becomes plot 6 of type
        // 2.
        square.Init(index + 1, index % ZarodivaSquare::TypeCount + 1, 0, 0);
    }
    // Loading comes last because it works on the finished list of plots.
    Load();
}

void ZarodivaManager::Start() {
    ZarodivaIslandManager::Instance().UpdateView();
    const auto unfinished =
        std::ranges::find_if(ZarodivaSquares, [](const auto& square) { return !square->IsMaxBuildingLevel(); });
    // When every building is at its top level, the search ends past the last plot, which must not
    // be dereferenced, so the camera goes to the last plot.
    ZarodivaCameraManager::Instance().Move(unfinished == ZarodivaSquares.end() ? *ZarodivaSquares.back()
                                                                               : **unfinished);
}

void ZarodivaManager::Update() {
    const auto& touch = Runtime::Host().input.CurrentTouch();
    const bool isTouchDown = touch && touch->phase == Platform::TouchPhase::Began;
    // The ray is cast only as a touch begins, so a drag keeps the layer it started on until the
    // next touch.
    if (isTouchDown) {
        CastTapRay(touch->position);
    }
    // While this holds, neither the plots nor the camera get the touch, though its ray has already
    // been cast.
    if (UpgradePanel::Instance().DoUpgrading()) {
        // The camera missed where this touch began, and would leap if it followed it afterwards.
        if (touch) {
            TapLayer = NoLayer;
        }
        return;
    }
    if (isTouchDown && TapLayer == Layers::Index("ZarodivaSquare")) {
        SelectZarodivaSquare();
    }
    // This runs without a touch as well, on every tick that gets this far.
    ZarodivaCameraManager::Instance().CameraMove(TapLayer);
}

void ZarodivaManager::CastTapRay(Vec2 pixel) {
    // The layer is cleared first, so a touch on the UI or on empty space selects no plot.
    // ClickedGameObject is set together with the layer on a hit, so a plot's layer here comes with
    // the object that was hit.
    TapLayer = NoLayer;
    if (UiSystem::Current().IsPointerOverUi()) {
        return;
    }
    ClickedGameObject = nullptr;
    Log::Debug("Ray");
    const Camera& camera = *Ref(Camera::Main());
    // The corners of the view are farther away than its middle.
    if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(pixel), 2 * camera.farClip)) {
        ClickedGameObject = hit->collider->Owner();
        TapLayer = ClickedGameObject->Layer();
        Log::Debug("RayHas");
    }
}

Ref<ZarodivaSquare> ZarodivaManager::GetZarodivaSquare(int id) const {
    const auto found = std::ranges::find(ZarodivaSquares, id, [](const auto& square) { return square->SquareID; });
    return found == ZarodivaSquares.end() ? Ref<ZarodivaSquare>() : *found;
}

bool ZarodivaManager::IsOpen(int id) const {
    // Plot 1 never gets to the look-up, as no plot has id 0 and the empty result would be
    // dereferenced. Plot 5 opens once plot 4 is at its top level.
    return id <= 1 || GetZarodivaSquare(id - 1)->IsMaxBuildingLevel();
}

int ZarodivaManager::UpgradeCoin(int id, int add) const {
    // Here and in the four methods below the plot is dereferenced at once, so the id must be one
    // that exists, from 1 to 12.
    return ZarodivaUpgradeManager::Instance().UpgradeCoin(*GetZarodivaSquare(id), add);
}

int ZarodivaManager::EarnCoin(int id, int add) const {
    return ZarodivaUpgradeManager::Instance().EarnCoin(*GetZarodivaSquare(id), add);
}

int ZarodivaManager::EarnStar(int id, int add) const {
    return ZarodivaUpgradeManager::Instance().EarnStar(*GetZarodivaSquare(id), add);
}

int ZarodivaManager::BonusRateCoin(int id, int add) const {
    return ZarodivaUpgradeManager::Instance().BonusRateCoin(*GetZarodivaSquare(id), add);
}

int ZarodivaManager::BonusEarnStar(int id, int add) const {
    return ZarodivaUpgradeManager::Instance().BonusEarnStar(*GetZarodivaSquare(id), add);
}

int ZarodivaManager::BuildingCount() const {
    return static_cast<int>(
        std::ranges::count_if(ZarodivaSquares, [](const auto& square) { return square->BuildingLevel() > 0; }));
}

int ZarodivaManager::EarnableCoinCount() const {
    int sum = 0;
    for (const auto& square : ZarodivaSquares) {
        // The saturating sum stays at the limit of int, where a plain addition would overflow.
        sum = SaturatingAdd(sum, square->zarodivaBuilding->EarnableCoin());
    }
    return sum;
}

void ZarodivaManager::Save() const {
    ZarodivaDataManager::Instance().Save(ZarodivaSquares);
}

void ZarodivaManager::Load() const {
    ZarodivaDataManager::Instance().Load(ZarodivaSquares);
}

void ZarodivaManager::Reset() const {
    ZarodivaDataManager::Instance().Reset(ZarodivaSquares);
}

void ZarodivaManager::SelectZarodivaSquare() const {
    // The collider that was hit may sit on a part of the plot, so the plot is looked for among its
    // parents too.
    SelectZarodivaSquare(*Ref(ClickedGameObject->GetComponentInParent<ZarodivaSquare>()));
}

void ZarodivaManager::SelectZarodivaSquare(const ZarodivaSquare& hs) const {
    UpgradePanel& sheet = UpgradePanel::Instance();
    if (sheet.IsShow) {
        sheet.Hide(true);
        return;
    }
    // The plot is set before the two views are updated, since neither call says which plot is
    // meant.
    sheet.CurrentSquareID = hs.SquareID;
    sheet.UpdateBuildingView();
    sheet.UpdateBonusView();
    sheet.Show(true);
}

void ZarodivaManager::CollectAll() const {
    for (const auto& square : ZarodivaSquares) {
        square->zarodivaBuilding->TapCoin();
    }
}

void ZarodivaManager::CollectAllReward() const {
    for (const auto& square : ZarodivaSquares) {
        square->zarodivaBuilding->RewardCoin();
    }
}

void ZarodivaManager::LoadMainGame() const {
    // The distance is captured by value, so the callback does not need this manager when it runs.
    FadePanel::Instance().FadeOut([distance = MainGameQualitySettingsShadowDistance] {
        Environment::Current().shadowDistance = distance;
        Scene::Current().Load("Main");
    });
}

}  // namespace Cordial::Zarodiva
