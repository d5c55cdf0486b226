#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "game/race/LevelRace.h"
#include "utility/core/RegisterParameter.h"

#include <array>

namespace Cordial {

class Button;
class Image;
class Sprite;
namespace QuarryUtilities {
class AbstractUGUIText;
}

/// Shows the race: its gauge on the title, its standings, and the panels with which a race starts and ends, each of
/// which waits its turn among the windows. The standings, which the player opens, make way for any other window.
class RacePanel : public RoverAvizuv::SingletonMonoBehaviour<RacePanel> {
public:
    static constexpr int RivalCount = LevelRace::RivalCount;
    static constexpr int RacerCount = LevelRace::RacerCount;
    static constexpr int PrizeCount = LevelRace::PrizeCount;

    // What ShowOutcome answers.
    static constexpr int Started = 1;
    static constexpr int Unchanged = 0;
    static constexpr int Ended = -1;

    // What ButtonOnClick takes.
    enum ButtonIndex { CloseDescription, Go, AcceptLoss, CollectPrize };

    void Describe(Fields& fields) override;
    void Update() override;

    /// Starts or ends a race if one is due, and saves it with its prize.
    LevelRace::Outcome Decide(bool onEndLevel);
    /// Shows what Decide did: a panel in its turn among the windows, or the gauge's new places. After a level,
    /// `onClose` runs when that panel closes.
    int ShowOutcome(LevelRace::Outcome outcome, bool onEndLevel, Action<> onClose);
    /// Shows again, in its turn among the windows, a prize that an earlier run won and that a close kept from being
    /// collected; its coins were credited with the race's end.
    void OfferUncollectedPrize();
    /// The gauge only shows while a race runs.
    void SetActiveProgressUI(bool active);
    /// Whether the title shows the gauge: a race runs, and the race is switched on.
    bool IsGaugeDue() const;
    void GaugeOnClick();
    void ButtonOnClick(int idx);
    void HidePanel();
    /// At once, if they are open.
    void CloseStandings();

    float GetRacerPosX(int rank, float progress) const;
    void RefreshProgress(float timeProgress, bool immediate);

    const LevelRace& Race() const { return race; }

    bool Interactable = false;

protected:
    void AwakeValidly() override;

private:
    using Label = Ref<QuarryUtilities::AbstractUGUIText>;

    void AfterFetch();
    void WriteTexts();
    void ShowRacer(int racer, int rank, int steps, bool immediate);

    void ShowEnd(int place, bool onEndLevel, Action<> onClose);
    /// Presents a panel once the windows before it have closed, for the check that called for it.
    void ShowInTurn(bool onEndLevel, Action<> onClose, std::function<Routine()> present);
    Routine Open(Ref<SceneObject> panel);
    Routine Present(Ref<SceneObject> panel, Ref<Button> button);
    Routine PresentWin(int place);
    void PayPrize();
    void Close(bool tellsCaller);

    LevelRace race;
    float checkTimeInterval = 5;  ///< Seconds between refreshes.

    Ref<SceneObject> panelBG;
    Ref<SceneObject> tapGuard;
    Ref<Button> raceProgObj;
    std::array<Ref<Image>, RacerCount> racerImgs;  ///< The player's is moved by its parent.
    std::array<float, 2> minMaxPosX{};
    float startPosXSpace = 0;
    Ref<SceneObject> firstShine;
    std::array<AssetRef<Sprite>, RacerCount> rankSprites;

    Ref<SceneObject> descPanel;
    Ref<SceneObject> descYouArrowTf;
    Ref<SceneObject> descFirstShine;
    Ref<Button> descButton;
    Label descTimerText;
    Label descText;
    // By place.
    std::array<Ref<Image>, RacerCount> descGauges;
    std::array<Ref<SceneObject>, RacerCount> descMedalTfs;
    std::array<Label, RacerCount> descLevelTexts;
    std::array<Label, PrizeCount> descCoinTexts;

    Ref<SceneObject> startPanel;
    Ref<Button> startGoButton;
    Label startText;

    Ref<SceneObject> losePanel;
    Ref<Button> loseButton;
    std::array<Ref<SceneObject>, RacerCount - PrizeCount> medalObj4_5;

    Ref<SceneObject> winPanel;
    Ref<Button> winButton;
    Label winCoinText;
    Label winPlaceText;
    Ref<SceneObject> winTrophy;
    Ref<SceneObject> winCoin;
    std::array<Ref<SceneObject>, PrizeCount> winTrophies;
    std::array<Ref<SceneObject>, PrizeCount> winCoinObjs;

    static constexpr int NoPlace = -1;
    /// The place of a won race whose prize is not collected yet, saved with the race's end.
    QuarryUtilities::RegisterIntParameter uncollectedPlace{"RaceUncollectedPlace", NoPlace};
    bool isPrizeInTurn = false;  ///< A prize's panel stands or waits to.

    int getNum = 0;
    bool isShowingDesc = false;
    float checkTimeElapsed = 0;
    bool onEndLevelTmp = true;
    Action<> onCloseAction;
    std::array<Tween, RacerCount> racerMoves;
};

}  // namespace Cordial
