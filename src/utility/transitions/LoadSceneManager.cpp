/*
 * Loads scenes either directly or behind a coloured panel. The covered path fades out, loads in
 * the fade's callback, and fades in when the load has ended, whether or not it succeeded. Both
 * fades share one slot, while background loads and their failure reports run as separate routines.
 * The button component enters by the covered background path.
 */
#include "utility/transitions/LoadSceneManager.h"

#include "engine/assets/Fields.h"
#include "engine/ui/controls/Button.h"
#include "platform/Log.h"
#include "utility/routines/QBUtilities.h"
#include "utility/routines/Replace.h"

namespace Cordial::QuarryUtilities {

namespace {

void LogFailure(const std::string& sceneName, std::string_view reason) {
    Log::Error("{} is not found", sceneName);
    Log::Info("{}", reason);
}

// Shares ownership of the load, so the result can still be read here if the caller has dropped its
// pointer.
Routine ReportFailure(std::shared_ptr<SceneLoad> load) {
    co_await Until([&] { return load->isDone; });
    if (!load->error.empty()) {
        LogFailure(load->name, load->error);
    }
}

}  // namespace

REGISTER_COMPONENT(LoadSceneManager);
REGISTER_COMPONENT(LoadSceneButton);

void LoadSceneManager::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("panel", panel);
}

void LoadSceneManager::LoadScene(const std::string& loadSceneName) {
    try {
        Scene::Current().Load(loadSceneName);
    } catch (const AssetError& error) {
        LogFailure(loadSceneName, error.what());
    }
}

std::shared_ptr<SceneLoad> LoadSceneManager::LoadSceneAsync(const std::string& loadSceneName) {
    std::shared_ptr<SceneLoad> load = Scene::Current().LoadInBackground(loadSceneName);
    // Failure is logged by a routine of its own, so a caller may ignore the returned load or poll
    // it for progress.
    StartRoutine(ReportFailure(load));
    return load;
}

void LoadSceneManager::LoadScene(const std::string& loadSceneName, const Color& fadeColor, float duration) {
    // Captures copies, because the name and colour references may be gone when the fade ends. A
    // failed load is caught inside LoadScene, so the screen is uncovered all the same.
    FadeOut(duration, fadeColor, [=, this] {
        LoadScene(loadSceneName);
        FadeIn(duration, fadeColor);
    });
}

void LoadSceneManager::LoadSceneAsync(const std::string& loadSceneName, const Color& fadeColor, Action<float> loading,
                                      float duration) {
    FadeOut(duration, fadeColor,
            [=, this] { StartRoutine(LoadAndUncover(loadSceneName, fadeColor, loading, duration)); });
}

// Takes its arguments by value, since it runs on over many ticks after the starting callback has
// returned.
Routine LoadSceneManager::LoadAndUncover(std::string loadSceneName, Color fadeColor, Action<float> loading,
                                         float duration) {
    const std::shared_ptr<SceneLoad> load = LoadSceneAsync(loadSceneName);
    // Progress is reported before `isDone` is tested, so the listener also hears the value at
    // which the load ended.
    co_await QBUtilities::While([&] {
        ActionExtentions::SafeInvoke(loading, load->progress);
        return !load->isDone;
    });
    FadeIn(duration, fadeColor);
}

void LoadSceneManager::FadeOut(float duration, const Color& fadeColor, Action<> endCallback) {
    // The panel stays active afterwards, which keeps the screen covered while the scene loads.
    Replace(fadeCoroutine, *this, Fade(Colors::Clear, fadeColor, duration, std::move(endCallback), true));
}

void LoadSceneManager::FadeIn(float duration, const Color& fadeColor, Action<> endCallback) {
    Replace(fadeCoroutine, *this, Fade(fadeColor, Colors::Clear, duration, std::move(endCallback), false));
}

Routine LoadSceneManager::Fade(Color startColor, Color endColor, float duration, Action<> endCallback,
                               bool finishedPanelActive) {
    panel->Owner().SetActive(true);
    co_await QBUtilities::ScalableFloatLerp(duration, [&](float t) { panel->color = Lerp(startColor, endColor, t); });
    // Must come before the callback: that may start the next fade, whose panel would otherwise be
    // switched off here.
    panel->Owner().SetActive(finishedPanelActive);
    ActionExtentions::SafeInvoke(endCallback);
}

void LoadSceneButton::Describe(Fields& fields) {
    fields.Add("loadSceneName", loadSceneName);
}

void LoadSceneButton::Awake() {
    Ref<Button>(GetComponent<Button>())->onClick.AddListener(*this, [this] {
        constexpr float FadeSeconds = 1;
        // The manager is looked up on each tap, not in Awake. The empty action means that nobody
        // listens to the progress.
        LoadSceneManager::Instance()->LoadSceneAsync(loadSceneName, Colors::Black, {}, FadeSeconds);
    });
}

}  // namespace Cordial::QuarryUtilities
