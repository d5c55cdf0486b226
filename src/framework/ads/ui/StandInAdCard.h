#pragma once

#include "engine/scene/Component.h"

namespace Cordial {
class Button;
class Image;
}  // namespace Cordial

namespace Cordial::RoverAvizuv::Ads::UI {

/// What the player sees while a stand-in service shows an ad. Like a real one, it covers the game and stops its time.
class StandInAdCard : public Component {
public:
    /// From now on, every ad of the stand-ins gets a card.
    static void Install();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    void Close();

    Ref<Button> closeButton;
    Ref<SceneObject> closeHint;  ///< For any ad but a rewarded one.
    Ref<SceneObject> rewardRow;  ///< Only for a rewarded ad; it holds the next three.
    Ref<Image> progress;
    Ref<SceneObject> waitingSign;
    Ref<SceneObject> earnedSign;
    double shownAt = 0;
    float gameTimeScale = 1;
};

}  // namespace Cordial::RoverAvizuv::Ads::UI
