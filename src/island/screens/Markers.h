#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "island/plots/ZarodivaSquare.h"
#include "platform/Clock.h"

namespace Cordial::Zarodiva {

/// Something on the screen that floats over a plot and pulses.
class Marker : public Component {
public:
    void Init(ZarodivaSquare& hs);
    virtual void UpdateView() = 0;
    /// The point of the world that it floats over.
    virtual Vec3 Anchor() const = 0;

protected:
    virtual void Pulse() = 0;

    Ref<ZarodivaSquare> zarodivaSquare;

private:
    Routine PulseLoop();
};

/// Counts down to a building's payout, and is tapped to pick it up.
class BuildingCoin : public Marker {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void UpdateView() override;
    Vec3 Anchor() const override { return zarodivaSquare->CoinPosition(); }

    void UpdateTextTimer();
    void OnTapButton() const;
    bool Showable() const;
    std::string TimerKey() const;
    TimeSpan GetTimerTimeSpan() const;

private:
    void Pulse() override;

    Ref<Text> textCoin;
    Ref<Button> button;
    Ref<Image> imageCoin;
    Ref<Image> imageCircle;
    Ref<Image> imageInnerCircle;
    Ref<Text> timerTMP;
    Ref<SceneObject> parentObject;
    Ref<SceneObject> timerView;
    Ref<SceneObject> coinButton;
    Color DefaultColor;
    bool CoinEarnable = false;
};

/// Points at the first plot until something is built on it.
class BuildingNotification : public Marker {
public:
    void Describe(Fields& fields) override;
    void UpdateView() override { buildObjects->SetActive(zarodivaSquare->AwaitsFirstBuild()); }
    Vec3 Anchor() const override { return zarodivaSquare->BuildNotificationPosition(); }

private:
    void Pulse() override;

    Ref<SceneObject> buildObjects;
};

/// The badge on a plot whose next level the player can afford.
class CanUpgradeNotification : public Marker {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void UpdateView() override;
    Vec3 Anchor() const override { return zarodivaSquare->NotificationPosition(); }

    void OnTap() const;

private:
    void Pulse() override;

    Ref<SceneObject> canUpgradeObjects;
    Ref<Button> button;
};

}  // namespace Cordial::Zarodiva
