#pragma once

#include "engine/ui/WorldText.h"
#include "framework/core/SingletonMonoBehaviour.h"
#include "framework/user/StageScoreManager.h"
#include "utility/core/Singleton.h"

namespace Cordial::Zarodiva {

/// The puzzle's stage number, as its saved scores tell it.
class LevelManager : public QuarryUtilities::Singleton<LevelManager> {
public:
    int CurrentLevel() const { return SaturatingAdd(stageScoreManager.LastClearStageID(), 1); }
    int ShownCurrentLevel() const { return CurrentLevel(); }

private:
    RoverAvizuv::StageSystem::StageScoreManager& stageScoreManager =
        RoverAvizuv::StageSystem::StageScoreManager::Default();
};

/// Knows how many islands the puzzle has opened, and writes the way to the others on their signs.
class ZarodivaIslandManager : public RoverAvizuv::SingletonMonoBehaviour<ZarodivaIslandManager> {
public:
    void Describe(Fields& fields) override;

    static int MainGameLevel() { return LevelManager::Instance().CurrentLevel(); }
    int IslandRank() const;
    int IslandOpenLevel(int rank) const;
    void UpdateView() const;

private:
    std::vector<int> islandOpenLevelSetting;  ///< A stage number for each island; the first is always open.
    std::vector<Ref<WorldText>> bordObjects;
};

}  // namespace Cordial::Zarodiva
