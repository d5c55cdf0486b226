#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "island/screens/Markers.h"

#include <map>

namespace Cordial::Zarodiva {

/// Makes one marker for each plot, and keeps it over its anchor.
template <class Panel>
class MarkerPanel : public RoverAvizuv::SingletonMonoBehaviour<Panel> {
public:
    /// After the camera has moved, so that the markers do not trail it.
    void LateUpdate() override {
        const Camera& camera = *Ref(Camera::Main());
        for (const auto& [id, marker] : Dic) {
            marker->Owner().SetPosition({Vec2(camera.WorldToScreenPoint(marker->Anchor())), 0});
        }
    }

    void Set(ZarodivaSquare& hs) {
        if (!Dic.contains(hs.SquareID)) {
            auto& marker = Instantiate<Marker>(*prefab, {&this->Owner(), Vec3(0), NoRotation});
            marker.Owner().SetActive(true);
            marker.Init(hs);
            Dic[hs.SquareID] = marker;
        }
    }

    void UpdateView() const {
        for (const auto& [id, marker] : Dic) {
            marker->UpdateView();
        }
    }

protected:
    AssetRef<Template> prefab;

private:
    std::map<int, Ref<Marker>> Dic;  ///< By the plot's id.
};

/// The payout markers.
class BuildingCoinPanel : public MarkerPanel<BuildingCoinPanel> {
public:
    void Describe(Fields& fields) override;
    void UpdateCoin() const { UpdateView(); }
};

/// The hints for the first build.
class BuildingNotificationPanel : public MarkerPanel<BuildingNotificationPanel> {
public:
    void Describe(Fields& fields) override;
};

/// The badges of the plots that can be raised.
class CanUpgradeNotificationPanel : public MarkerPanel<CanUpgradeNotificationPanel> {
public:
    void Describe(Fields& fields) override;
};

}  // namespace Cordial::Zarodiva
