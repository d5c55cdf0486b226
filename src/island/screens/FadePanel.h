#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SingletonMonoBehaviour.h"

namespace Cordial::Zarodiva {

/// Darkens the screen as the island is left.
class FadePanel : public RoverAvizuv::SingletonMonoBehaviour<FadePanel> {
public:
    void Describe(Fields& fields) override;
    void FadeOut(Action<> action);

private:
    void AwakeValidly() override { fadeImage->Owner().SetActive(false); }

    Ref<Image> fadeImage;
};

/// Keeps every touch from the island while it is on.
class TapGuardPanel : public RoverAvizuv::SingletonMonoBehaviour<TapGuardPanel> {
public:
    void Describe(Fields& fields) override;
    void On() const { tapGuard->SetActive(true); }
    void Off() const { tapGuard->SetActive(false); }

private:
    void AwakeValidly() override { Off(); }

    Ref<SceneObject> tapGuard;
};

/// The place of a developer's overlay. It removes itself before a player can see it.
class DebugViewPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override { Owner().Destroy(); }

private:
    Ref<Text> textFPS;
    Ref<Text> textMemory;
    float EveryDrawingTime = 0.2f;
};

}  // namespace Cordial::Zarodiva
