#pragma once

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "framework/core/SingletonMonoBehaviour.h"

#include <array>

namespace Cordial {

class Button;
class Image;
class Sprite;
namespace QuarryUtilities {
class AbstractUGUIText;
}

/// A race of some hours through the levels, against rivals whose progress is worked out from the player's and the
/// clock. Places count from 0, and racer 0 is the player.
class RacePanel : public RoverAvizuv::SingletonMonoBehaviour<RacePanel> {
public:
    static constexpr int RivalCount = 4;
    static constexpr int RacerCount = RivalCount + 1;
    static constexpr int PrizeCount = 3;

    // What CheckRace answers.
    static constexpr int Started = 1;
    static constexpr int Unchanged = 0;
    static constexpr int Ended = -1;

    // What ButtonOnClick takes.
    enum ButtonIndex { CloseDescription, Go, AcceptLoss, CollectPrize };

    void Describe(Fields& fields) override;
    void Update() override;

    /// Starts or ends a race if one is due, and shows its panel. After a level, `onClose` runs when that panel closes.
    int CheckRace(bool onEndLevel, Action<> onClose);
    /// The gauge only shows while a race runs.
    void SetActiveProgressUI(bool active);
    void GaugeOnClick();
    void ButtonOnClick(int idx);
    void HidePanel();

    std::string GetTimerStr() const;
    /// The steps that fill the gauge.
    static int GetStageNum(int levelNum);
    /// A rival keeps near its share of the player's steps, and closes that share of the rest as the time runs out.
    int GetNPCStageNum(float npcLevel, int playerStageNum, float timeProgress) const;
    /// The player's place; a tie goes to the player.
    int GetPlayerIdx(float timeProgress) const;
    float GetRacerPosX(int rank, float progress) const;
    void RefreshProgress(float timeProgress, bool immediate);

    bool RaceEnabled() const { return raceEnabled; }
    int RaceStartLevel() const { return raceStartLevel; }

    bool Interactable = false;

protected:
    void AwakeValidly() override;

private:
    using Label = Ref<QuarryUtilities::AbstractUGUIText>;
    using Steps = std::array<int, RacerCount>;

    void AfterFetch();
    void LoadRace();
    void WriteTexts();
    bool IsRunning() const { return startSec != 0 && startLevel != 0; }
    int PlayerSteps() const;
    double ElapsedSeconds() const;
    float TimeProgress() const;
    Steps StepsAt(float timeProgress) const;
    void ShowRacer(int racer, int rank, int steps, bool immediate);

    int StartRace();
    int EndRace(int place);
    Routine Open(Ref<SceneObject> panel);
    Routine Present(Ref<SceneObject> panel, Ref<Button> button);
    Routine PresentWin(int place);
    void PayPrize();
    void Close(bool tellsCaller);

    bool raceEnabled = true;
    int raceStartLevel = 13;
    int levelNum = 25;  ///< The goal, in steps of the saved level.
    int raceTimeSec = 21600;
    std::array<int, PrizeCount> rewardCoinNums{};
    std::array<float, RivalCount> NPCLevels{};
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

    std::int64_t startSec = 0;  ///< The latest race's start as yyyyMMddHHmmss; it outlasts the race.
    int startLevel = 0;         ///< 0 once the race has ended.
    int stageNum = 1;
    int getNum = 0;
    bool isShowingDesc = false;
    float checkTimeElapsed = 0;
    bool onEndLevelTmp = true;
    Action<> onCloseAction;
    std::array<Tween, RacerCount> racerMoves;
};

}  // namespace Cordial
