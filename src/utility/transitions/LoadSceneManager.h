#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial::QuarryUtilities {

/// Changes the scene behind a fade. It must outlive the scene to uncover the next one.
class LoadSceneManager : public SingletonMonobehaviour<LoadSceneManager> {
public:
    void Describe(Fields& fields) override;

    // Without a fade. A scene that cannot be loaded is logged, and the present one stays.
    static void LoadScene(const std::string& loadSceneName);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& loadSceneName);

    void LoadScene(const std::string& loadSceneName, const Color& fadeColor, float duration);
    /// `loading` hears the progress, from 0 to 1, on every tick of the load.
    void LoadSceneAsync(const std::string& loadSceneName, const Color& fadeColor, Action<float> loading,
                        float duration);

    // Out covers the screen and in uncovers it. A new fade drops the one in progress and its callback.
    void FadeOut(float duration, const Color& fadeColor, Action<> endCallback = {});
    void FadeIn(float duration, const Color& fadeColor, Action<> endCallback = {});
    Routine Fade(Color startColor, Color endColor, float duration, Action<> endCallback, bool finishedPanelActive);

private:
    Routine LoadAndUncover(std::string loadSceneName, Color fadeColor, Action<float> loading, float duration);

    Ref<Image> panel;
    RoutineHandle fadeCoroutine;
};

/// Makes the Button on its object load a scene behind a black fade.
class LoadSceneButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    std::string loadSceneName;
};

}  // namespace Cordial::QuarryUtilities
