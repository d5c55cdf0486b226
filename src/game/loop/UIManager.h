#pragma once

#include "utility/core/MyUnityEvent.h"
#include "utility/core/SingletonMonobehaviour.h"

namespace Cordial {

class Canvas;
class ChestSkinGetPanel;
class CoinPresenter;
class GameOverPanel;
class InGamePanel;
class LevelProgressGauge;
class PanelSwitcher;
class StageClearPanel;
class TitlePanel;
namespace QuarryUtilities {
class ConfigMenu;
}

/// The game loop's one way to the screens. It also measures the canvas for whatever is placed by its size.
class UIManager : public QuarryUtilities::SingletonMonobehaviour<UIManager> {
public:
    static constexpr float Unmeasured = 0.1f;

    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;

    void OnInitialized();
    void OnGameStart();
    void OnGameOver();
    void OnContinue();
    /// The stage index has already been advanced.
    void OnStageClear();

    Ref<TitlePanel> GetTitlePanel() const;
    Ref<InGamePanel> GetInGamePanel() const;
    Ref<GameOverPanel> GetGameOverPanel() const;
    Ref<StageClearPanel> GetStageClearPanel() const;
    Ref<ChestSkinGetPanel> GetChestSkinGetPanel() const;

    Ref<Canvas> UICanvas;
    Ref<PanelSwitcher> panelSwitcher;
    QuarryUtilities::MyUnityEvent<> showPhoneSkinWindowEvent;  ///< A window with a reward is about to open.
    QuarryUtilities::MyUnityEvent<> canvasResized;             ///< The canvas has been measured again.

    Vec2 CanvasSize{};                  ///< Scaled so that its height is the reference height.
    float ResolutionCoef = Unmeasured;  ///< The reference height over the canvas's.
    float ReferenceCoefX = Unmeasured;  ///< The width of CanvasSize over the reference width.

private:
    void Measure();
    /// Whether the windows that the player opens, the settings and the race's standings, are offered: only on the title
    /// and in play, and not while a challenge's result is up.
    static bool OffersPlayersWindows();

    Ref<LevelProgressGauge> progressGauge;
    Ref<CoinPresenter> coinPresenter;
    Ref<QuarryUtilities::ConfigMenu> configMenu;
    bool isOfferingPlayersWindows = true;
};

}  // namespace Cordial
